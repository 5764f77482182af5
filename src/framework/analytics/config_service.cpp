/*
 * Reads typed values out of the texts that the remote-values service holds. Start-up is a chain of
 * callbacks: the constructor activates the stored values, `Fetch` then asks for fresh ones, and
 * `Finish` marks the end and releases the waiting listeners. The getters do not look at `_isDone`,
 * so before the end they answer from whatever values are present.
 */
#include "framework/analytics/config_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/services/remote_values.h"
#include "framework/core/next_frame_call.h"

namespace QEL::CloudServices {

using namespace engine;
using Services::RemoteConfig::Dictionary;

namespace {

std::string Text(const std::string& key) {
  auto text = Service<RemoteValues>().Find(key);
  if (!text) throw std::out_of_range("no remote value " + key);
  return *text;
}

}  // namespace

ConfigService::ConfigService() { Service<RemoteValues>().ActivateStored({this, &ConfigService::Fetch}); }

void ConfigService::Fetch() { Service<RemoteValues>().FetchAndActivate({this, &ConfigService::Finish}); }

void ConfigService::Finish() {
  _isDone = true;
  // The exchange empties the member, so each listener is queued once. The flag is already set, so
  // a later `OnUpdated` queues its callback itself instead of adding to a list that nobody would
  // read again.
  for (Action& listener : std::exchange(_onUpdated, {})) NextFrameCall::Add(std::move(listener));
}

Routine ConfigService::GetEnumerator() {
  co_await Until([this] { return _isDone; });
}

void ConfigService::OnUpdated(Action callback) {
  if (_isDone) return NextFrameCall::Add(std::move(callback));
  _onUpdated.push_back(std::move(callback));
}

std::string ConfigService::GetString(const std::string& key) const { return Text(key); }

int ConfigService::GetInt(const std::string& key) const {
  const std::string text = Text(key);
  const int64_t wide = std::stoll(text);
  // The text is read at 64 bits first, so that 3000000000 is refused here instead of being
  // narrowed to a wrong number.
  if (wide < INT32_MIN || wide > INT32_MAX) throw std::out_of_range(key + " does not fit 32 bits");
  return static_cast<int>(wide);
}

bool ConfigService::GetBool(const std::string& key) const {
  // Case and outer blanks do not count: " TRUE " reads as true.
  const std::string text = ToLower(Trimmed(Text(key)));
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw std::invalid_argument(key + " is not a boolean");
}

Dictionary ConfigService::GetDictionary(const std::string& key) const {
  const auto json = nlohmann::json::parse(Text(key));
  if (!json.is_object()) throw std::invalid_argument(key + " is not a JSON object");
  Dictionary values;
  for (const auto& [name, value] : json.items()) {
    // The JSON spelling picks the type: 3 is stored as `int64_t`, 3.0 as `double`. A null, an
    // array or a nested object matches none of the tests, and its name is left out.
    if (value.is_boolean()) values[name] = value.get<bool>();
    if (value.is_number_integer()) values[name] = value.get<int64_t>();
    if (value.is_number_float()) values[name] = value.get<double>();
    if (value.is_string()) values[name] = value.get<std::string>();
  }
  return values;
}

}  // namespace QEL::CloudServices
