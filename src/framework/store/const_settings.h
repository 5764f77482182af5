#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app_options.h"

/// The application's version and its place in the stores: the links by which the app points at a store page.
namespace QEL::ConstSettings {

/// The framework's own version, which the developer menu shows.
inline constexpr char version[] = "7.9.9";
inline constexpr char cacheIconsFolder[] = "QELPromo";

/// All the digits of a version read as one number: "1.2.3" is 123. It is 1 when there are none, or too many.
unsigned GetVersionNumber(std::string_view version);
/// That of the application's version.
unsigned GetVersionNumber();

/// Ids that come from store pages or caches go into links, so only their plain forms are taken: a track id is digits,
/// an app id letters, digits, dots and underscores (and hyphens on iOS).
bool IsValidTrackId(std::string_view id);
bool IsValidAppId(std::string_view id, engine::Platform platform);
/// An Android developer page as the store's app page links it, "store/apps/dev?id=" and digits, or
/// "store/apps/developer?id=" and a name of letters, digits, "+", ".", "_" and "-", and nothing else.
bool IsValidDeveloperPage(std::string_view page);

/// How store links name this app: its track id on iOS (from its store record), else its identifier. Empty when unknown.
std::string GetApplicationAlias();
std::string GetApplicationAlias(engine::Platform platform);
/// The store page of an app on the running platform; empty on a desktop or for an alias of fewer than 2 characters.
std::string GetMarketURL(std::string_view alias);
/// The same with tracking parameters; the market link as it is when there is no source.
std::string GetUTMLink(std::string_view alias, std::string_view source, std::string_view medium = {},
                       std::string_view campaign = {}, std::string_view bundleName = {});
/// The link to this application's store page, tracked as our own referral; empty where it has none.
std::string GetApplicationMarketURL();

/// Where a promotional icon of the app is cached; none for an empty alias or when the folder cannot be made.
std::optional<std::filesystem::path> GetStorageIconPath(std::string_view alias);

}  // namespace QEL::ConstSettings
