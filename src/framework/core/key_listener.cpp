/*
 * Polls a shared list of keys each update and raises one event for those that went down. The list
 * and the event live in one `Global`, so the static methods work on the same state as the agent.
 */
#include "framework/core/key_listener.h"

#include "engine/input/input.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {

using namespace engine;

namespace {

struct Watch {
  std::vector<Key> keys = {Key::Escape};
  SafeEvent<Key> pressed;
};

}  // namespace

SafeEvent<Key>& KeyListener::OnKeyPressed() {
  CheckAgent();
  return Global<Watch>().pressed;
}

void KeyListener::AddKey(Key key, Callback<Key> callback) {
  std::vector<Key>& keys = Global<Watch>().keys;
  // A key held twice would raise the event twice for one press.
  if (std::ranges::count(keys, key) == 0) keys.push_back(key);
  if (callback) OnKeyPressed().Add(std::move(callback));
}

void KeyListener::RemoveKey(Key key) { std::erase(Global<Watch>().keys, key); }

void KeyListener::Update() {
  // Presses during a transition are dropped, not kept for later.
  if (SceneLoaderBase::IsLoadingLevel()) return;
  const Watch& watch = Global<Watch>();
  // By index, since a subscriber may add or remove keys.
  for (size_t i = 0; i < watch.keys.size(); ++i) {
    if (Input::WentDown(watch.keys[i])) watch.pressed.Invoke(watch.keys[i]);
  }
}

}  // namespace QEL
