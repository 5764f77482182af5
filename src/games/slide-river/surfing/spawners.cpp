/*
 * Fills the surfing pool with animals and obstacles. The generator draws its good kinds once, and
 * a checker set as spawner asks for their tags at its start to split its own animals into good and
 * other ones. Spawn points that then enter the spawner's trigger may get a clone from either list,
 * and a destroyer's trigger clears them again. A seated clone bobs on its own timer. The obstacles
 * work apart from this: the controller re-sends inactive members of a fixed pool, and each
 * switches itself off at the left.
 */
#include "games/slide-river/surfing/spawners.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween/tweens.h"

namespace SurfingInPool {

using namespace engine;

namespace {

constexpr float kFirstBob = 1;
constexpr float kShortestBobPeriod = 2.5f;
constexpr float kLongestBobPeriod = 4;
constexpr Vec2 kSeat{0, 0.5f};
constexpr std::string_view kCloneMark = "(Clone)";

/// A copy is named as its original.
void NameAsOriginal(Object& copy) {
  std::string name = copy.Name();
  // Only the first mark is cut, so "Duck(Clone)" becomes "Duck"; a name without one is set back
  // unchanged.
  if (const size_t mark = name.find(kCloneMark); mark != std::string::npos) name.erase(mark, kCloneMark.size());
  copy.SetName(name);
}

}  // namespace

// The good animals

void GoodAnimalsGenerator::Describe(Fields& fields) {
  fields.Required("animalsList", animalsList);
  fields.Required("animalsCount", animalsCount);
}

const std::vector<std::string>& GoodAnimalsGenerator::GoodAnimalsList() {
  // The flag is set before the pick, so whichever comes first, this component's Start or a
  // checker's, makes the only pick. A short or empty result is not drawn again.
  if (!std::exchange(_generated, true)) Generate();
  return goodAnimalsList;
}

// Draws without repeats by erasing each picked kind: 3 out of 5 kinds are drawn from 5, then 4,
// then 3. If the kinds run out, those already picked stay good.
void GoodAnimalsGenerator::Generate() {
  goodAnimalsList.clear();
  for (int picked = 0; picked < animalsCount; ++picked) {
    if (animalsList.empty()) {
      Log::Warning("{} has only {} kinds of animal to pick {} from", GetObject().Name(), picked, animalsCount);
      return;
    }
    const int index = Random().Range(0, static_cast<int>(animalsList.size()));
    const Asset<Template> kind = animalsList[index];
    const Ref<Object> shown = Instantiate(kind, {.parent = GetObject()});
    NameAsOriginal(*shown);
    shown->SetLocalPosition({0, 0});
    shown->SetLocalScale({kShownScale, kShownScale});
    // The checker finds its own animals by this tag, so the tags must agree between the two lists.
    goodAnimalsList.push_back(kind->Original().Tag());
    animalsList.erase(animalsList.begin() + index);
  }
}

// The checker

void ObjectChekerBehaviour::Describe(Fields& fields) {
  fields.Optional("CheckerState", CheckerState);
  fields.Optional("goodAnimalExemple", goodAnimalExemple);
  fields.Optional("spawnChance", spawnChance);
  fields.Optional("goodSpawnChance", goodSpawnChance);
  fields.Optional("animalsForSpawn", animalsForSpawn);
}

void ObjectChekerBehaviour::Start() {
  goodAnimals.clear();
  badAnimals.clear();
  // A destroyer keeps both lists empty, since it only takes animals off.
  if (CheckerState != Status::spawner) return;
  for (const Ref<Object>& animal : animalsForSpawn) {
    if (animal) animal->SetActive(true);
  }
  if (goodAnimalExemple) {
    for (const std::string& tag : goodAnimalExemple->GoodAnimalsList()) {
      const auto match = std::ranges::find_if(
          animalsForSpawn, [&](const Ref<Object>& animal) { return animal && animal->Tag() == tag; });
      // A matched animal moves out of animalsForSpawn, so what is left after the loop is the bad
      // list. A tag with no match is skipped.
      if (match == animalsForSpawn.end()) continue;
      goodAnimals.push_back(*match);
      animalsForSpawn.erase(match);
    }
  } else {
    Log::Warning("{} has no generator of good animals", GetObject().Name());
  }
  for (const Ref<Object>& animal : animalsForSpawn) {
    if (animal) badAnimals.push_back(animal);
  }
  animalsForSpawn.clear();
}

void ObjectChekerBehaviour::OnTriggerEnter(Collider& other) {
  Object& spawnPoint = other.GetObject();
  if (spawnPoint.Tag() != "spawnPoint") return;
  if (CheckerState == Status::destroyer) {
    // Seat fills only childless points, so the first child is the one to take off.
    if (spawnPoint.ChildCount() > 0) Destroy(spawnPoint.Child(0));
    return;
  }
  Seat(spawnPoint);
}

void ObjectChekerBehaviour::Seat(Object& spawnPoint) {
  // With a spawnChance of 0.25, a roll of 0.3 leaves the point empty. Without good animals nothing
  // is seated, not even a bad one.
  if (Random().Value() > spawnChance || goodAnimals.empty()) return;
  const bool good = Random().Value() <= goodSpawnChance;
  const std::vector<Ref<Object>>& kinds = good ? goodAnimals : badAnimals;
  if (kinds.empty()) {
    Log::Warning("{} has no {} animals to seat", GetObject().Name(), good ? "good" : "other");
    return;
  }
  const Ref<Object> picked = Random().Pick(kinds);
  if (spawnPoint.ChildCount() > 0 || !picked) return;
  // The clone stays inactive until its name, script and seat are set, so it is never active at an
  // unset position.
  const Ref<Object> animal = Instantiate(picked, {.parent = spawnPoint, .active = false});
  NameAsOriginal(*animal);
  if (const auto bobbing = animal->Get<AnimalScript>()) bobbing->SetEnabled(true);
  animal->SetLocalPosition(kSeat);
  animal->SetActive(true);
}

// Bobbing

void AnimalScript::Describe(Fields& fields) { fields.Action("HideShowAnimal", this, &AnimalScript::HideShowAnimal); }

void AnimalScript::Start() {
  animalCol = Get<BoxCollider>();
  // The period is drawn once per animal, between 2.5 and 4 seconds, so neighbours fall out of
  // step.
  CallEvery(kFirstBob, Random().Range(kShortestBobPeriod, kLongestBobPeriod), {this, &AnimalScript::HideShowAnimal});
}

void AnimalScript::HideShowAnimal() {
  isHide = !isHide;
  Object& self = GetObject();
  // The move is relative: from 0.5 down to -0.5, then back. It takes 0.5 seconds, well under the
  // shortest period, so the timer's next call reads a settled height; a call in mid-move would
  // shift the resting level.
  LocalMoveYTo(self, self.LocalPosition().y + (isHide ? -kBob : kBob), kBobSeconds);
  if (animalCol) animalCol->SetEnabled(!isHide);
}

// Pooled obstacles

void ObstacleScript::Describe(Fields& fields) { fields.Optional("m_HidePositionX", m_HidePositionX); }

void ObstacleScript::Init(float x, float y) {
  // The position comes before the activation, or Update could find the old place past the hiding
  // line and switch it off again.
  GetObject().SetPosition({x, y});
  GetObject().SetActive(true);
}

void ObstacleScript::Start() { GetObject().SetActive(false); }

void ObstacleScript::Update() {
  // Being inactive is what marks an obstacle as free for Spawn to send again.
  if (GetObject().Position().x <= m_HidePositionX) GetObject().SetActive(false);
}

void ObstacleController::Describe(Fields& fields) {
  fields.Required("m_ObstacleStartPosition", m_ObstacleStartPosition);
  fields.Optional("m_MinSpawnTime", m_MinSpawnTime);
  fields.Optional("m_MaxSpawnTime", m_MaxSpawnTime);
  fields.Required("m_PoolObstacles", m_PoolObstacles);
}

void ObstacleController::Validate() const {
  // Equal bounds pass; a minimum of zero does not, as Spawn relies on these pauses between its
  // rounds.
  if (m_MinSpawnTime <= 0 || m_MaxSpawnTime < m_MinSpawnTime) {
    throw std::runtime_error("the pause between obstacles needs a range above 0");
  }
}

void ObstacleController::Start() { StartRoutine(Spawn()); }

void ObstacleController::Update() { GetObject().Translate({-kSpeed * Time::Delta(), 0}); }

Routine ObstacleController::Spawn() {
  co_await Seconds(m_MinSpawnTime);
  while (true) {
    // Rebuilt every round, because obstacles return to rest by themselves. With none resting, the
    // round is skipped but its pause still runs.
    std::vector<Ref<ObstacleScript>> resting;
    for (const Ref<ObstacleScript>& obstacle : m_PoolObstacles) {
      if (obstacle && !obstacle->GetObject().IsActiveSelf()) resting.push_back(obstacle);
    }
    if (resting.empty()) {
      Log::Warning("{} has every obstacle out, and sends none", GetObject().Name());
    } else {
      const Vec2 start = m_ObstacleStartPosition->Position();
      Random().Pick(resting)->Init(start.x, start.y);
    }
    co_await Seconds(Random().Range(m_MinSpawnTime, m_MaxSpawnTime));
  }
}

}  // namespace SurfingInPool
