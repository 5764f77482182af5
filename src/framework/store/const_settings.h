#pragma once

#include <string>
#include <string_view>

/// The application's version and its place in the stores.
namespace QEL::ConstSettings {

/// The framework's own version, which the developer menu shows.
inline constexpr char version[] = "7.9.9";

/// All the digits of a version read as one number: "1.2.3" is 123. It is 1 when there are none, or too many.
unsigned GetVersionNumber(std::string_view version);
/// That of the application's version.
unsigned GetVersionNumber();

/// The link to this application's store page; empty where it has none.
std::string GetApplicationMarketURL();

}  // namespace QEL::ConstSettings
