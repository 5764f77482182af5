#pragma once

#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/template.h"

namespace SurfingInPool {

/// Picks a few kinds of animal as the good ones and shows a copy of each.
class GoodAnimalsGenerator final : public engine::Component {
 public:
  static constexpr float kShownScale = 0.8f;

  void Describe(engine::Fields& fields) override;

  /// The tags of the kinds picked, in the order picked. The first call makes the pick.
  const std::vector<std::string>& GoodAnimalsList();

 private:
  void Start() override { GoodAnimalsList(); }
  void Generate();

  std::vector<engine::Asset<engine::Template>> animalsList;
  int32_t animalsCount = 0;
  std::vector<std::string> goodAnimalsList;
  bool _generated = false;
};

/// A trigger that spawn points pass through: as a spawner it may seat an animal on each, as a destroyer it takes the
/// animal off again.
class ObjectChekerBehaviour final : public engine::Component, public engine::ContactListener {
 public:
  enum class Status { destroyer = 0, spawner = 1 };

  void Describe(engine::Fields& fields) override;

  const std::vector<engine::Ref<engine::Object>>& GoodAnimals() const { return goodAnimals; }
  const std::vector<engine::Ref<engine::Object>>& BadAnimals() const { return badAnimals; }

 private:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Seat(engine::Object& spawnPoint);

  Status CheckerState = Status::spawner;
  engine::Ref<GoodAnimalsGenerator> goodAnimalExemple;
  float spawnChance = 1;
  float goodSpawnChance = 0.5f;
  std::vector<engine::Ref<engine::Object>> animalsForSpawn;
  std::vector<engine::Ref<engine::Object>> goodAnimals;
  std::vector<engine::Ref<engine::Object>> badAnimals;
};

/// An animal that bobs under the water and up again, and can only be met while it is up.
class AnimalScript final : public engine::Component {
 public:
  static constexpr float kBob = 1;
  static constexpr float kBobSeconds = 0.5f;

  void Describe(engine::Fields& fields) override;

  void HideShowAnimal();

 private:
  void Start() override;

  bool isHide = false;
  engine::Ref<engine::BoxCollider> animalCol;
};

/// One of a pool of obstacles: it waits out of sight until it is sent, and goes back once past.
class ObstacleScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Sends it from there.
  void Init(float x, float y);

 private:
  void Start() override;
  void Update() override;

  float m_HidePositionX = -12.5f;
};

/// Sends obstacles of its pool across, one every few seconds, and carries them along.
class ObstacleController final : public engine::Component {
 public:
  static constexpr float kSpeed = 10;

  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Start() override;
  void Update() override;
  engine::Routine Spawn();

  engine::Ref<engine::Object> m_ObstacleStartPosition;
  float m_MinSpawnTime = 1;
  float m_MaxSpawnTime = 4;
  std::vector<engine::Ref<ObstacleScript>> m_PoolObstacles;
};

}  // namespace SurfingInPool
