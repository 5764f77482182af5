/*
 * Keeps the hand's template, the hands made from it and the listed hints in one global state.
 * `Init` has to come first, because it stores the template from which hands are made and measures
 * the clips for the gestures' timing. A hint then claims a free hand or has a new one made, and a
 * hand becomes free again by its own `Release`.
 */
#include "game/kit/finger_hints/finger_manager.h"

#include "engine/engine.h"
#include "game/kit/finger_hints/finger_tutorial.h"
#include "game/kit/finger_hints/finger_utils.h"

using namespace engine;

namespace QEL_Tutorials::FingerManager {
namespace {

constexpr std::string_view kTemplate = "FingerTutorial/Prefabs/FingerPrefab";

struct State {
  /// Read at start-up, so that the first hint does not build the hand in the frame that shows it.
  Asset<Template> readAhead;
  Asset<Template> fingerTemplate;
  std::vector<Ref<Finger>> fingerList;
  std::vector<Ref<FingerTutorial>> allTutorials;
  bool initialized = false;
};

}  // namespace

void ReadAhead() { Global<State>().readAhead = Resources::Find<Template>(kTemplate); }

void Init() {
  State& state = Global<State>();
  // The flag is set before anything can fail, so a missing template is reported once and not
  // looked up again.
  if (std::exchange(state.initialized, true)) return;
  const Asset<Template> found = Resources::Find<Template>(kTemplate);
  const Ref<Finger> hand = found ? found->Original().Get<Finger>() : nullptr;
  if (!hand) return Log::Error("There will be no hints: '{}' is not the template of a hand", kTemplate);
  state.fingerTemplate = found;
  FingerUtils::Init(hand->Skeleton());
}

Ref<Finger> GetAvaliableFinger() {
  auto& pool = Global<State>().fingerList;
  // Hands destroyed with their scene leave empty references, which the search below would
  // otherwise follow.
  std::erase_if(pool, [](const Ref<Finger>& finger) { return !finger; });
  const auto free = std::ranges::find_if(pool, [](const Ref<Finger>& finger) { return finger->IsAvaliable(); });
  if (free == pool.end()) return CreateNewFinger();
  (*free)->Ocupy();
  return *free;
}

Ref<Finger> CreateNewFinger() {
  State& state = Global<State>();
  if (!state.fingerTemplate) return nullptr;
  const Ref<Finger> finger = Instantiate(state.fingerTemplate, {.active = false})->Get<Finger>();
  state.fingerList.push_back(finger);
  finger->Ocupy();
  return finger;
}

void Add(Ref<FingerTutorial> tutorial) {
  State& state = Global<State>();
  if (state.initialized) state.allTutorials.push_back(tutorial);
}

void KillAll() {
  // The shared list is emptied before the first `Stop`, so the loop walks over a list of its own.
  for (const Ref<FingerTutorial>& tutorial : std::exchange(Global<State>().allTutorials, {})) {
    if (tutorial) tutorial->Stop();
  }
}

}  // namespace QEL_Tutorials::FingerManager
