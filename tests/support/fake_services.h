/*
 * Stands in for device and online services with plain structs whose public fields are both the
 * controls and the record. A test sets fields such as the language or the known classes before the
 * code under test asks for them, and afterwards reads what was counted or listed. Nothing is
 * cleared between calls, so the records grow in call order.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/device/machine.h"
#include "engine/services/analytics.h"
#include "engine/services/link_opener.h"
#include "engine/services/native_bridge.h"
#include "engine/services/remote_values.h"

// Back ends that a test can set and read: `auto& machine = ReplaceService<Machine, test::FakeMachine>();`

namespace test {

struct FakeMachine final : engine::Machine {
  std::string language = "en";
  engine::Reachability reachability = engine::Reachability::LocalNetwork;
  engine::Insets insets;
  int vibrations = 0;

  std::string Language() const override { return language; }
  engine::Reachability GetReachability() override { return reachability; }
  engine::Insets SafeInsets() const override { return insets; }
  void Vibrate() override { ++vibrations; }
};

struct FakeLinkOpener final : engine::LinkOpener {
  // Holds each address in the order of the calls, repeats included; nothing is really opened.
  std::vector<std::string> opened;

  void Open(const std::string& url) override { opened.push_back(url); }
};

struct FakeNativeBridge final : engine::NativeBridge {
  struct Call {
    std::string className;
    std::string method;
    std::vector<engine::NativeArgument> arguments;
  };

  // Empty at first, so HasClass answers no until the test adds a name.
  std::set<std::string> classes;
  std::vector<Call> calls;

  bool HasClass(const std::string& className) const override { return classes.contains(className); }
  void CallStatic(const std::string& className, const std::string& method,
                  const std::vector<engine::NativeArgument>& arguments) override {
    // An unknown class is handed to the base class first, so that its own handling of the call
    // applies. The call is recorded only if that returns without throwing.
    if (!HasClass(className)) NativeBridge::CallStatic(className, method, arguments);
    calls.push_back({className, method, arguments});
  }
};

struct FakeAnalytics final : engine::Analytics {
  struct Logged {
    std::string name;
    std::vector<engine::AnalyticsParameter> parameters;
  };

  // One entry for each LogEvent call, with the parameters in the order given.
  std::vector<Logged> events;

  void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override {
    events.push_back({name, parameters});
  }
};

struct FakeRemoteValues final : engine::RemoteValues {
  std::map<std::string, std::string> values;

  std::optional<std::string> Find(const std::string& key) const override {
    // A key that is missing gives nullopt, while a key set to an empty string gives that empty
    // string, so a test can tell the two cases apart.
    return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
  }
};

}  // namespace test
