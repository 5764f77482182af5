/*
 * Lets a transition wait for an engine operation and tells a callback when it ends. The wrapper
 * shares its own ownership with the transition's list and with the waiting routine, so it must
 * already be held by a shared_ptr when LoadForNextScene or GetEnumerator is called.
 */
#include "framework/scenes/loadable_async_operation.h"

#include "framework/core/coroutine_handler.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {

using namespace engine;

namespace {

struct Numbering {
  int last = 0;
};

// The arguments are taken by value because the routine keeps them in its own frame, after the
// caller has returned.
Routine CallWhenDone(SceneOperation operation, LoadableAsyncOperation::Completion onComplete) {
  co_await operation;
  onComplete(operation);
}

}  // namespace

LoadableAsyncOperation::LoadableAsyncOperation(const std::optional<SceneOperation>& operation)
    : _operation(operation.value_or(SceneOperation())),
      _disposed(!operation),
      _identifier(operation ? std::to_string(++Global<Numbering>().last) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Completion onComplete) {
  if (onComplete == Completion()) throw std::invalid_argument("onComplete cannot be empty");
  if (_disposed) {
    // The callback runs here, before OnComplete returns.
    onComplete(_operation);
  } else {
    CoroutineHandler::Start(CallWhenDone(_operation, std::move(onComplete)));
  }
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

Routine LoadableAsyncOperation::GetEnumerator() { return WaitUntilDone(shared_from_this()); }

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(SceneOperation operation,
                                                                       LoadableAsyncOperation::Completion onComplete) {
  auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
  loadable->OnComplete(std::move(onComplete));
  return loadable;
}

}  // namespace QEL
