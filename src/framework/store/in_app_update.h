#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "framework/scenes/loadable.h"

namespace QEL::InAppUpdate {

/// The plug-in's class and its listener.
inline constexpr char kBridgeClass[] = "com.rerozavuzo.appupdate.AppUpdateBridge";
inline constexpr char kListener[] = "com.rerozavuzo.appupdate.AppUpdateListener";

/// Asks the store, behind the first fade, whether a newer version is out, and shows its download. A platform without
/// the plug-in ends the check at once. The plug-in may report from any thread.
class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  /// The identifier that the loading screen shows.
  std::string Identifier() const override { return "Update application version"; }
  bool IsDone() const override { return !_isUpdateInProgress.load(); }
  /// 0 until the size of the download is known.
  float Progress() const override;
  std::string GetProgressBytesString() const override;
  engine::Routine GetEnumerator() override;
  void Dispose() override { _isUpdateInProgress = false; }

  // What the plug-in reports.
  void OnSkipped() { _isUpdateInProgress = false; }
  void OnBeginLoadUpdate(int64_t totalBytes);
  void OnLoadProgressChanged(int64_t loadedBytes);

 private:
  void Check();

  std::atomic<bool> _isUpdateInProgress = true;
  mutable std::mutex _mutex;
  int64_t _totalBytes = 0;
  int64_t _loadedBytes = 0;
  std::string _progressString = "...";
};

/// The start-up hook: the first transition waits for the check.
void Init();

}  // namespace QEL::InAppUpdate
