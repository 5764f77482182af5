#include "game/kit/ambience/people_managers.h"

#include "engine/engine.h"
#include "game/kit/characters/choice.h"

using namespace engine;

namespace Game::Ambience {
namespace {

constexpr float kRightGroupDelay = 4.5f;
constexpr float kRetrySeconds = 0.3f;

}  // namespace

void PassersByManager::Describe(Fields& fields) {
  fields.Optional("leftPeoples", _leftPeoples);
  fields.Optional("rightPeoples", _rightPeoples);
  fields.Optional("minTimer", _minTimer);
  fields.Optional("maxTimer", _maxTimer);
  fields.Optional("skins", _skins);
}

void PassersByManager::Validate() const {
  for (const Group& group : {_leftPeoples, _rightPeoples}) {
    for (const Ref<PasserBy>& visitor : group) CheckSkins(visitor->Skeleton(), _skins);
  }
}

// The looks are loaded as the crowd first comes out, not with the scene: one that is put away until late in a scene
// takes no memory for them before then. Every visitor sets off from off stage, so its pages are decoded before it is
// seen.
void PassersByManager::Start() {
  for (const Group& group : {_leftPeoples, _rightPeoples}) {
    for (const Ref<PasserBy>& visitor : group) RequireSkins(visitor->Skeleton(), _skins);
  }
  StartRoutine(Spawn(_leftPeoples));
  CallAfter(kRightGroupDelay, {this, [this] { StartRoutine(Spawn(_rightPeoples)); }}, Clock::Real);
}

Routine PassersByManager::Spawn(Group group) {
  while (true) {
    Group idle = group;
    std::erase_if(idle, [](const Ref<PasserBy>& visitor) { return !visitor || !visitor->IsCanRestart(); });
    if (idle.empty()) {
      co_await Seconds(kRetrySeconds);
    } else {
      Random().Pick(idle)->GenerateInStartPosition(UnwornSkin());
      co_await Seconds(Random().Range(_minTimer, _maxTimer));
    }
  }
}

// Two visitors in the same clothes at once look like one twice over: a draw that falls on the skin of someone already
// walking gives way to one that nobody wears, while there is one.
std::string PassersByManager::UnwornSkin() {
  const auto worn = [this](std::string_view skin) {
    for (const auto* group : {&_leftPeoples, &_rightPeoples}) {
      for (const Ref<PasserBy>& visitor : *group) {
        if (visitor && !visitor->IsCanRestart() && visitor->Skeleton().SkinName() == skin) return true;
      }
    }
    return false;
  };
  std::string skin = NextSkin();
  if (!worn(skin)) return skin;
  std::vector<std::string> free;
  for (const auto& each : _skins) {
    if (!worn(each) && Allows(each)) free.push_back(each);
  }
  return free.empty() ? skin : Random().Pick(free);
}

Ref<PeopleManager> PeopleManager::Instance() { return Global<Ref<PeopleManager>>(); }

void PeopleManager::Awake() { Global<Ref<PeopleManager>>() = this; }

std::string PeopleManager::GetRandomSkin() { return _bag.Draw(_skins); }

Ref<ManagerPeople> ManagerPeople::Instance() { return Global<Ref<ManagerPeople>>(); }

void ManagerPeople::Awake() { Global<Ref<ManagerPeople>>() = this; }

std::string ManagerPeople::GetSkin() const { return RandomNameExcept(_skins, _excludedSkin); }

}  // namespace Game::Ambience
