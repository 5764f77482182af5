#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "framework/analytics/remote_config.h"

namespace QEL::CloudServices {

/// The remote values of the remote-values service: those of an earlier run first, then fresh ones. Its back end
/// answers on the main thread, and its listeners hear of the end in the frame after.
class ConfigService final : public engine::Owner, public Services::RemoteConfig::IService {
 public:
  ConfigService();

  std::string Identifier() const override { return "Remote Config update"; }
  bool IsDone() const override { return _isDone; }
  float Progress() const override { return _isDone ? 1.f : 0.f; }
  engine::Routine GetEnumerator() override;
  void OnUpdated(engine::Action callback) override;

  std::string GetString(const std::string& key) const override;
  /// A value beyond 32 bits is a failure.
  int GetInt(const std::string& key) const override;
  bool GetBool(const std::string& key) const override;
  /// The text read as a JSON object; any other text is a failure.
  Services::RemoteConfig::Dictionary GetDictionary(const std::string& key) const override;

 private:
  void Fetch();
  void Finish();

  bool _isDone = false;
  std::vector<engine::Action> _onUpdated;
};

}  // namespace QEL::CloudServices
