#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "games/volleyball-springboard/springboard/kit.h"

namespace JumpingFromSpringboard {

enum class EntityPart { Head, Body, Leg, Hand };
enum class EntityGenderType { unisex, male, female };

/// A piece of an outfit made of sprites: which slot it goes to, how it fits each member of the family, and how it sits
/// in a thought cloud.
class Entity final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  float GetTargetScaleKoef(PlayerType jumper) const;
  engine::Vec2 GetTargetDeltaPos(PlayerType jumper) const;
  engine::Vec3 GetTargetDeltaRotation(PlayerType jumper) const;
  bool IsFor(PlayerType jumper) const;
  void TurnONBloom();
  void TurnOFFBloom();
  void LegOrderWorker() {}

  EntityPart currentPart = EntityPart::Body;
  bool reserved = false;
  bool isWantedEntityGotten = false;
  std::string entityName;
  engine::Ref<engine::Object> leg1;
  engine::Ref<engine::Object> leg2;
  float scaleForCloud = 1;
  engine::Vec2 deltaPosCloud{0};
  float angleRotationCloud = 0;

 private:
  void Start() override;

  std::array<bool, 4> _for{};
  std::array<float, 4> _scale{1, 1, 1, 1};
  std::array<engine::Vec2, 4> _offset{};
  std::array<engine::Vec3, 4> _rotation{};
  engine::Ref<engine::Animator> EntityBloom;
};

/// A jumper's four slots: where each piece goes, what it shows by default, and the piece that it wears now.
struct EntityPlayerPartParams {
  engine::Ref<Entity> currentEntityPart;
  engine::Ref<engine::Object> curParentPosition;
  engine::Ref<engine::Object> curParentPosition2;
  engine::Ref<engine::Object> curBodyNaked;
  engine::Ref<engine::Object> DefaultDress;
  engine::Ref<engine::Object> DefaultDress2;
  int defaultOrderInLayer = 0;
  std::string defaultOrderName;
  int defaultOrderInLayer2 = 0;
  std::string defaultOrderName2;
  float targetScale = 1;
};

/// Dresses a jumper in the pieces whose names are stored for it, one key a slot ("mamaBody"). A slot that the jumper's
/// picture has no place for is left as it is.
class EntityPlayer final : public engine::Component {
 public:
  /// Where the pieces of a slot are kept.
  static std::string ResourcePath(EntityPart part);
  /// The stored key of that jumper's slot.
  static std::string KeyOf(PlayerType jumper, EntityPart part);

  void LoadPlayerEntity(bool body, bool head, bool hands, bool legs);
  /// Fits the piece with eased moves and stores it.
  void PlaceCorrectEntity(engine::Ref<Entity> entity);
  /// Fits it quickly, without storing it.
  void PlaceCorrectEntityWithoutSave(engine::Ref<Entity> entity);
  /// Fits it as a load does, at once.
  void PlaceCorrectEntityCLOUD(engine::Ref<Entity> entity);
  void SaveEntity(const Entity& entity) const;

  void AddWantedEntedEntity(engine::Ref<Entity> entity);
  bool CheckAmIWanThisEntity(const Entity& entity) const;
  engine::Ref<Entity> WhatIsNextEntity() const;
  void SetNextEntity();
  const std::vector<engine::Ref<Entity>>& WantedEntities() const { return list_MyWantedEntities; }
  void SetCloud() {}
  void LoadExistanceEntity() {}

  /// Puts every renderer of the item at `order + delta` over its own order, on that layer.
  static void SetOrderInLayer(engine::Object& item, int order, int delta, std::string_view layer);

  PlayerType Type() const;
  EntityPlayerPartParams& Slot(EntityPart part) { return _slots.at(static_cast<size_t>(part)); }

 private:
  enum class Fit { Load, Save, Quick };

  void Awake() override;
  void Start() override;
  void Update() override;
  void FindAnchors();
  void LoadDefEntityParams();
  bool HasPlace(EntityPart part) const;
  void Place(engine::Ref<Entity> entity, Fit fit);
  engine::Routine DropLoadedEntity(engine::Ref<engine::Object> instance);
  engine::Routine HideDefaultBodyWhenThere(engine::Ref<Entity> entity);

  std::array<EntityPlayerPartParams, 4> _slots;
  std::vector<engine::Ref<Entity>> list_MyWantedEntities;
  std::array<engine::Ref<Entity>, 4> _wanted;
  engine::Ref<Entity> currentWantedEntity;
};

/// Hands each jumper pieces to wish for, and shows them in a thought cloud.
class EntityController final : public engine::Component {
 public:
  static engine::Ref<EntityController> instance();

  void Describe(engine::Fields& fields) override;

  void CloudSetWantedEntity(engine::Ref<engine::Object> goEntityResource, float scaleFactor);
  void CloudSetWantedEntity(const std::vector<engine::Ref<Entity>>& list_entities);
  void CloudSetWantedEntity(engine::Ref<EntityPlayer> pc);
  void CloudTimeToShowEntity();
  void CloudHide();

 private:
  void Awake() override;
  void OnDestroy() override;
  engine::Ref<Entity> Pick(EntityPart part, PlayerType jumper);
  void PutInCloud(engine::Object& copy, engine::Ref<engine::Object> place, float scale, engine::Vec2 offset,
                  float angle);
  engine::Routine Wear(engine::Ref<EntityPlayer> original);

  std::vector<engine::Ref<Entity>> list_allEntities;
  std::vector<engine::Ref<EntityPlayer>> list_players;
  std::array<std::vector<engine::Ref<Entity>>, 4> _bySlot;
  std::array<std::vector<int>, 4> _order;
  engine::Ref<engine::Object> goCloud;
  engine::Ref<engine::Animator> animCloud;
  engine::Ref<engine::Object> gocloud_base;
  engine::Ref<engine::Object> CloudEntityPos;
  engine::Ref<engine::Object> currentCloudEntity;
  std::vector<engine::Ref<engine::Object>> list_currentCloudEntities;
};

}  // namespace JumpingFromSpringboard
