#pragma once

#include <functional>

#include "engine/net/download.h"
#include "framework/bundles/load_asset_bundle.h"

namespace QEL::AssetBundles {

/// One run of a loader, with all that it does about failure: waiting for a network, the watchdog, the attempts,
/// the alternative server and the request to update the game.
class BundleFetch {
 public:
  explicit BundleFetch(LoadAssetBundle& loader);
  BundleFetch(const BundleFetch&) = delete;
  BundleFetch& operator=(const BundleFetch&) = delete;
  ~BundleFetch();

  /// Does a frame's work, and answers whether there is more.
  bool Step();
  /// Aborts what is under way, and takes its messages off the screen.
  void Stop();
  /// The bundle; none when it gave up.
  const engine::Asset<AssetBundle>& Result() const { return _result; }

 private:
  engine::Routine LoadLocal();
  engine::Routine LoadRemote();
  engine::Routine ReadCache();
  engine::Routine Request();
  engine::Routine Watch(engine::Download download);
  engine::Routine Receive(engine::Download download);
  engine::Routine HandleNotFound(std::string address);
  engine::Routine HandlePartial(engine::Download download);
  engine::Routine HandleError(std::string error);
  /// Runs the job off the frame. What it opens is the result; why it could not is logged at that level.
  engine::Routine Open(std::function<engine::Asset<AssetBundle>()> job, engine::LogLevel level);

  bool StillWaitReachable() const { return _loader._allowWaitConnection && !_ended; }
  bool StillShowDialog() const;
  void HandleNotReachableMessage();
  void HideNetworkPanel();
  bool IsBreakOnError(std::string error);
  void BreakLoad();

  LoadAssetBundle& _loader;
  int _attemptsLeft;
  int _partialsInARow = 0;
  bool _ended = false;
  engine::Asset<AssetBundle> _result;
  engine::Ref<WarningPanel> _networkPanel;
  engine::Routine _work;
};

}  // namespace QEL::AssetBundles
