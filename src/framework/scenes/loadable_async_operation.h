#pragma once

#include <optional>

#include "engine/scene/stage.h"
#include "framework/scenes/loadable.h"

namespace QEL {

/// An operation of the engine as a loadable; make one with `std::make_shared`.
class LoadableAsyncOperation final : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using Completion = engine::Callback<const engine::SceneOperation&>;

  /// Without an operation it is done from the start.
  explicit LoadableAsyncOperation(const std::optional<engine::SceneOperation>& operation);

  /// Calls back when the operation has ended, or at once when this is disposed of. Throws for an empty callback.
  LoadableAsyncOperation& OnComplete(Completion onComplete);
  /// Has the next transition wait for it.
  LoadableAsyncOperation& LoadForNextScene();

  std::string Identifier() const override { return _identifier; }
  bool IsDone() const override { return _disposed || _operation.IsDone(); }
  float Progress() const override { return _operation.Progress(); }
  engine::Routine GetEnumerator() override;
  void Dispose() override { _disposed = true; }

 private:
  engine::SceneOperation _operation;
  bool _disposed;
  std::string _identifier;
};

namespace LoadableExtensions {

/// Wraps the operation and attaches the callback.
std::shared_ptr<LoadableAsyncOperation> OnComplete(engine::SceneOperation operation,
                                                   LoadableAsyncOperation::Completion onComplete);

}  // namespace LoadableExtensions
}  // namespace QEL
