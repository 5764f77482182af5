/*
 * Dresses jumpers in clothing pieces and shows in a cloud what they want. On waking, the
 * controller groups the stage's pieces by slot, shuffles them and reserves a body and a head piece
 * for each jumper while fitting ones last. A jumper keeps the anchors, default dress and default
 * sorting of each slot, and Place fits a piece in one of three ways: saved, quick or loaded.
 * Saving and loading meet in Preferences, where both must use the same key and the piece's
 * template name. For the cloud, either copies of pieces or a dressed copy of the whole jumper is
 * made.
 */
#include "games/volleyball-springboard/springboard/entity.h"

#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"

namespace JumpingFromSpringboard {

using namespace engine;

namespace {

constexpr float kQuickFit = 50;
constexpr float kEasedFit = 5;
constexpr float kScaleSpeed = 3;
constexpr float kArrived = 0.005f;
constexpr float kBodyThere = 0.007f;
constexpr float kBodyFade = 3;
constexpr int kHeadDelta = 6;
constexpr Vec2 kOffstage{-20, -20};

/// The four family members have a fit of their own; anyone else gets none.
std::optional<size_t> Member(PlayerType type) {
  // The value doubles as the index into the arrays that Describe fills, so the first four types
  // must stand in the order Zafi, Orvik, Mama, PApa. A negative value would become a huge index
  // and get no fit either.
  const auto index = static_cast<size_t>(type);
  return index < 4 ? std::optional(index) : std::nullopt;
}

/// A stored name names a piece in its folder, and nothing outside it.
bool IsPieceName(std::string_view name) {
  // The name is appended to a path that ends in a slash. An empty one would leave the bare folder,
  // and one like "a/b" or ".." would point to another place, so these are refused.
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

void DisableCollider(Object& object) {
  if (const auto box = object.Get<BoxCollider>()) box->SetEnabled(false);
}

Routine Scaled(Ref<Object> object, float to, float speed) {
  // Each step covers a share of the rest, so the loop stops within 0.005 of the goal. Only x is
  // read, as one number serves for the whole scale.
  while (object && std::abs(object->LocalScale().x - to) > kArrived) {
    object->SetLocalScale(Lerp(object->LocalScale().x, to, Time::Delta() * speed));
    co_await EndOfFrame();
  }
}

Routine Turned(Ref<Object> object, float degrees) {
  // The wait lets Place finish first: it may still give the item another rotation and a new
  // parent, which would undo a turn set right away.
  co_await EndOfFrame();
  if (object) object->SetLocalRotation(degrees);
}

struct Published {
  Ref<EntityController> instance;
};

}  // namespace

// A piece

void Entity::Describe(Fields& fields) {
  // The indices follow Member: 0 Zafi, 1 Orvik, 2 Mama, 3 PApa. The names are keys into the
  // described data, so their uneven capitals have to stay as they are.
  fields.Optional("forZafi", _for[0]);
  fields.Optional("forOrvik", _for[1]);
  fields.Optional("forMama", _for[2]);
  fields.Optional("forPApa", _for[3]);
  fields.Required("currentPart", currentPart);
  fields.Optional("scaleZafi", _scale[0]);
  fields.Optional("scaleOrvik", _scale[1]);
  fields.Optional("scaleMama", _scale[2]);
  fields.Optional("scalePApa", _scale[3]);
  fields.Optional("delta_Zafi_BodyClothPos", _offset[0]);
  fields.Optional("delta_Orvik_BodyClothPos", _offset[1]);
  fields.Optional("delta_Mama_BodyClothPos", _offset[2]);
  fields.Optional("delta_PApa_BodyClothPos", _offset[3]);
  fields.Optional("delta_Zafi_BodyRot", _rotation[0]);
  fields.Optional("delta_Orvik_BodyRot", _rotation[1]);
  fields.Optional("delta_Mama_BodyRot", _rotation[2]);
  fields.Optional("delta_PApa_BodyRot", _rotation[3]);
  fields.Optional("scaleForCloud", scaleForCloud);
  fields.Optional("deltaPosCloud", deltaPosCloud);
  fields.Optional("angleRotationCloud", angleRotationCloud);
}

void Entity::Start() {
  entityName = GetObject().Name();
  // A leg piece is a pair of objects. Either may stay null if its child is not found, and Place
  // tests for that.
  if (currentPart == EntityPart::Leg) {
    leg1 = GetObject().Find("Leg_r");
    leg2 = GetObject().Find("Leg_l");
  }
  if (const auto bloom = GetObject().Find("EntityBloom")) EntityBloom = bloom->Get<Animator>();
}

// Anyone outside the four gets a neutral fit: scale 1, no offset and no turn. IsFor is false for
// them, so Pick reserves nothing for such a jumper.
float Entity::GetTargetScaleKoef(PlayerType jumper) const {
  const auto member = Member(jumper);
  return member ? _scale[*member] : 1;
}
Vec2 Entity::GetTargetDeltaPos(PlayerType jumper) const {
  const auto member = Member(jumper);
  return member ? _offset[*member] : Vec2(0);
}
Vec3 Entity::GetTargetDeltaRotation(PlayerType jumper) const {
  const auto member = Member(jumper);
  return member ? _rotation[*member] : Vec3(0);
}
bool Entity::IsFor(PlayerType jumper) const {
  const auto member = Member(jumper);
  return member && _for[*member];
}

void Entity::TurnONBloom() {
  if (EntityBloom) EntityBloom->SetBool("bloom", true);
}
void Entity::TurnOFFBloom() {
  if (!EntityBloom) return;
  EntityBloom->SetBool("bloom", false);
  EntityBloom->GetObject().SetActive(false);
}

// A jumper's slots

std::string EntityPlayer::ResourcePath(EntityPart part) { return "Scene7/" + EnumName(part) + "/"; }

// Joins the two names without a separator, as in "otherHead". Saved pieces are found by this key,
// so renaming an enumerator would lose them.
std::string EntityPlayer::KeyOf(PlayerType jumper, EntityPart part) { return EnumName(jumper) + EnumName(part); }

PlayerType EntityPlayer::Type() const {
  const auto player = Get<PlayerController>();
  return player ? player->playerType : PlayerType::other;
}

void EntityPlayer::Awake() { FindAnchors(); }

// One walk over the children, inactive ones included, fills the fields by name. If two children
// share a name, the one visited last wins; a name that is missing leaves its field null, which
// HasPlace then reports.
void EntityPlayer::FindAnchors() {
  auto& head = Slot(EntityPart::Head);
  auto& body = Slot(EntityPart::Body);
  auto& leg = Slot(EntityPart::Leg);
  auto& hand = Slot(EntityPart::Hand);
  const std::pair<std::string_view, Ref<Object>*> anchors[] = {
      {"Entity_hand", &hand.curParentPosition}, {"a_0013", &hand.DefaultDress},
      {"Entity_body", &body.curParentPosition}, {"a_0006", &body.DefaultDress},
      {"BodyNaked", &body.curBodyNaked},        {"Entity_head", &head.curParentPosition},
      {"head_sprite", &head.DefaultDress},      {"Entity_leg1", &leg.curParentPosition},
      {"Entity_leg2", &leg.curParentPosition2}, {"a_0001", &leg.DefaultDress},
      {"a_0003", &leg.DefaultDress2},
  };
  GetObject().Walk(Search::All, [&](Object& each) {
    for (const auto& [name, field] : anchors) {
      if (each.Name() == name) *field = &each;
    }
  });
}

void EntityPlayer::Start() { LoadDefEntityParams(); }

// Notes the order and layer of the default dress, on which SetOrderInLayer builds.
// LoadPlayerEntity calls it again, so it does not depend on Start having run. A dress without a
// renderer leaves the earlier values.
void EntityPlayer::LoadDefEntityParams() {
  const auto record = [](const Ref<Object>& dress, int& order, std::string& layer) {
    const auto renderer = dress ? dress->Get<Renderer>() : nullptr;
    if (!renderer) return;
    order = renderer->Order();
    layer = renderer->GetSortingLayer().Name();
  };
  for (auto& slot : _slots) record(slot.DefaultDress, slot.defaultOrderInLayer, slot.defaultOrderName);
  auto& leg = Slot(EntityPart::Leg);
  record(leg.DefaultDress2, leg.defaultOrderInLayer2, leg.defaultOrderName2);
}

// Place uses these anchors and dresses without testing them again, so whatever it needs for a part
// has to be checked here.
bool EntityPlayer::HasPlace(EntityPart part) const {
  const auto& slot = _slots.at(static_cast<size_t>(part));
  switch (part) {
    case EntityPart::Body:
      return slot.curParentPosition && slot.DefaultDress && slot.curBodyNaked;
    case EntityPart::Leg:
      return slot.curParentPosition && slot.curParentPosition2 && slot.DefaultDress;
    default:
      return static_cast<bool>(slot.curParentPosition);
  }
}

void EntityPlayer::Update() {
  if (Input::WentDown(Key::A)) LoadPlayerEntity(true, true, true, true);
}

void EntityPlayer::LoadPlayerEntity(bool body, bool head, bool hands, bool legs) {
  LoadDefEntityParams();
  const std::pair<bool, EntityPart> wanted[] = {
      {body, EntityPart::Body}, {head, EntityPart::Head}, {hands, EntityPart::Hand}, {legs, EntityPart::Leg}};
  for (const auto& [flagged, part] : wanted) {
    if (!flagged) continue;
    const std::string name = Preferences::GetString(KeyOf(Type(), part));
    if (part == EntityPart::Head) Log::Info("name   {}", name);
    // A part with no usable name or no template is skipped, and the remaining parts still load.
    const auto piece = IsPieceName(name) ? Resources::Find<Template>(ResourcePath(part) + name) : nullptr;
    if (!piece) {
      Log::Info("CANT LOAD ENTITY");
      continue;
    }
    if (!HasPlace(part)) {
      Log::Info("{} has no place for a {} piece", GetObject().Name(), EnumName(part));
      continue;
    }
    const auto instance = Instantiate(piece, {.position = GetObject().Position()});
    instance->SetLocalRotation(0);
    // SaveEntity stores the object's name, and a later load looks the template up by it, so the
    // copy has to carry the plain template name.
    instance->SetName(name);
    StartRoutine(DropLoadedEntity(instance));
  }
}

Routine EntityPlayer::DropLoadedEntity(Ref<Object> instance) {
  // A leg piece can be fitted only once Entity::Start has found leg1 and leg2, because Place
  // passes over them while they are null.
  co_await EndOfFrame();
  if (!instance) co_return;
  PlaceCorrectEntityCLOUD(instance->Get<Entity>());
  DisableCollider(*instance);
}

void EntityPlayer::PlaceCorrectEntity(Ref<Entity> entity) { Place(entity, Fit::Save); }
void EntityPlayer::PlaceCorrectEntityWithoutSave(Ref<Entity> entity) { Place(entity, Fit::Quick); }
void EntityPlayer::PlaceCorrectEntityCLOUD(Ref<Entity> entity) { Place(entity, Fit::Load); }

void EntityPlayer::SetOrderInLayer(Object& item, int order, int delta, std::string_view layer) {
  for (const auto& each : item.GetAllInChildren<Renderer>(Search::All)) {
    // With default order 10, delta 6 and an own order of 2 the result is 18. The own order is part
    // of the sum, so the layers of one piece keep their sequence, but a second call raises them
    // again.
    each->SetOrder(order + delta + each->Order());
    each->SetSortingLayer(layer);
  }
}

// Sets sorting and scale for the part first, then the new parent, then the final position. Save
// keeps the world pose, glides the piece to its anchor and stores its name. Quick and Load put it
// onto the anchor at once; Quick still eases the scale at high speed, except for legs, while Load
// sets that of a head or body directly.
void EntityPlayer::Place(Ref<Entity> entity, Fit fit) {
  if (!entity) return;
  const EntityPart part = entity->currentPart;
  if (!HasPlace(part)) {
    Log::Info("{} has no place for a {} piece", GetObject().Name(), EnumName(part));
    return;
  }
  GetObject().SetActive(true);
  auto& slot = Slot(part);
  slot.currentEntityPart = entity;
  Object& item = entity->GetObject();
  const PlayerType type = Type();
  // Used as a divisor below, so a scale of 0 is replaced by 1.
  const float s = GetObject().LocalScale().x == 0 ? 1 : GetObject().LocalScale().x;
  const float scale = entity->GetTargetScaleKoef(type);
  // Goes to the slot's anchor, not to the piece: whatever is then moved onto the anchor gets the
  // offset with it. Legs do not use it.
  const Vec2 offset = entity->GetTargetDeltaPos(type);
  const float turn = entity->GetTargetDeltaRotation(type).z;
  // In a frame of 0.02 seconds, 50 gives a share of 1 and arrives in one step, while 3 covers 6
  // percent of the rest.
  const float speed = fit == Fit::Quick ? kQuickFit : kScaleSpeed;
  const int limbDelta = 1;
  slot.targetScale = scale;
  // Grows and turns into its fit over the next frames.
  const auto ease = [&] {
    StartRoutine(Scaled(item, scale, speed));
    StartRoutine(Turned(item, turn));
  };

  switch (part) {
    case EntityPart::Head:
      SetOrderInLayer(item, slot.defaultOrderInLayer, kHeadDelta, slot.defaultOrderName);
      if (fit == Fit::Load) {
        item.SetLocalRotation(turn);
      } else {
        ease();
        slot.curParentPosition->SetLocalPosition(offset);
      }
      break;
    case EntityPart::Body:
      SetOrderInLayer(item, slot.defaultOrderInLayer, limbDelta, slot.defaultOrderName);
      // A saved piece still has to travel, so the default body stays visible until it arrives. The
      // other two fits are in place at once and swap the bodies here.
      if (fit == Fit::Save) {
        StartRoutine(HideDefaultBodyWhenThere(entity));
        ease();
      } else {
        slot.DefaultDress->SetActive(false);
        slot.curBodyNaked->SetActive(true);
        if (fit == Fit::Load) {
          item.SetLocalScale(scale);
          item.SetLocalRotation(turn);
        } else {
          ease();
        }
      }
      slot.curParentPosition->SetLocalPosition(offset);
      break;
    case EntityPart::Leg:
      for (const auto& piece : {entity->leg1, entity->leg2}) {
        if (!piece) continue;
        if (const auto qq = piece->Find("qq")) qq->SetActive(false);
        StartRoutine(Scaled(piece, scale, kScaleSpeed));
        piece->SetLocalRotation(0);
      }
      // Each half builds on the default order of its own leg, as the two may lie in front of and
      // behind the body.
      if (entity->leg1) SetOrderInLayer(*entity->leg1, slot.defaultOrderInLayer, limbDelta, slot.defaultOrderName);
      if (entity->leg2) SetOrderInLayer(*entity->leg2, slot.defaultOrderInLayer2, limbDelta, slot.defaultOrderName2);
      break;
    case EntityPart::Hand:
      SetOrderInLayer(item, slot.defaultOrderInLayer, fit == Fit::Quick ? -3 : 0, slot.defaultOrderName);
      ease();
      slot.curParentPosition->SetLocalPosition(offset);
      break;
  }

  // Read after the switch, so that a scale set there counts. Dividing by the jumper's scale
  // cancels what the new parent brings in: 0.5 under a jumper of scale 2 becomes 0.25.
  const float k = item.LocalScale().x;
  if (fit == Fit::Save && item.Parent() && item.Parent()->Parent())
    item.SetLocalRotation(item.Parent()->Parent()->LocalRotation());
  item.SetParent(slot.curParentPosition, fit == Fit::Save ? Keep::WorldPose : Keep::LocalPose);
  if (fit != Fit::Save) item.SetLocalScale(k / s);

  // Replaces the divided scale from just above: a loaded head or body takes its fit as the local
  // scale, and so grows and shrinks with the jumper.
  if (fit == Fit::Load) {
    if (part == EntityPart::Head) {
      Log::Info("paramHead.targetScale {}", slot.targetScale);
      item.SetLocalScale(slot.targetScale);
      slot.curParentPosition->SetLocalPosition(offset);
    } else if (part == EntityPart::Body) {
      item.SetLocalScale(slot.targetScale);
    }
  }

  if (part == EntityPart::Leg) {
    // The halves leave the piece for anchors of their own. They keep their world pose at first, so
    // that they glide in from where they stand.
    const float factor = fit == Fit::Quick ? kQuickFit : kEasedFit;
    if (entity->leg1) {
      entity->leg1->SetParent(slot.curParentPosition, Keep::WorldPose);
      entity->leg1->SetLocalScale(1 / s);
      StartRoutine(StaticParams::MoveToCorrectPlace(entity->leg1, slot.curParentPosition, factor));
    }
    if (entity->leg2) {
      entity->leg2->SetParent(slot.curParentPosition2, Keep::WorldPose);
      StartRoutine(StaticParams::MoveToCorrectPlace(entity->leg2, slot.curParentPosition2, factor));
    }
  }

  if (fit == Fit::Save) {
    StartRoutine(StaticParams::MoveToCorrectPlace(item, slot.curParentPosition, kEasedFit));
    // Stored at once and not on arrival, so the choice is kept even if the glide is cut short.
    SaveEntity(*entity);
  } else {
    item.SetLocalPosition({0, 0});
    item.SetPosition(slot.curParentPosition->Position());
  }
}

Routine EntityPlayer::HideDefaultBodyWhenThere(Ref<Entity> entity) {
  auto& slot = Slot(EntityPart::Body);
  // MoveToCorrectPlace stops within 0.005, so this limit of 0.007 must stay above it, or the wait
  // might not end. It also ends when the piece or the anchor is gone, and the dress is faded then
  // too.
  while (entity && slot.curParentPosition &&
         glm::distance(entity->GetObject().Position(), slot.curParentPosition->Position()) > kBodyThere)
    co_await NextFrame();
  if (!slot.DefaultDress) co_return;
  // From full alpha this takes a third of a second, with the bare body already showing beneath.
  StartRoutine(StaticParams::LerpColor(slot.DefaultDress, 0, kBodyFade));
  if (slot.curBodyNaked) slot.curBodyNaked->SetActive(true);
}

void EntityPlayer::SaveEntity(const Entity& entity) const {
  Preferences::SetString(KeyOf(Type(), entity.currentPart), entity.GetObject().Name());
}

void EntityPlayer::AddWantedEntedEntity(Ref<Entity> entity) {
  if (!entity) return;
  list_MyWantedEntities.push_back(entity);
  _wanted.at(static_cast<size_t>(entity->currentPart)) = entity;
}

bool EntityPlayer::CheckAmIWanThisEntity(const Entity& entity) const {
  // Compares the objects themselves, so a copy with the same name is not a wanted piece.
  return std::ranges::any_of(list_MyWantedEntities, [&](const auto& each) { return each.Get() == &entity; });
}

Ref<Entity> EntityPlayer::WhatIsNextEntity() const {
  for (const auto& each : list_MyWantedEntities) {
    if (each && !each->isWantedEntityGotten) return each;
  }
  return nullptr;
}

// Ticks the current wish off before looking for the next, or the search would return the same
// piece. The first call has nothing to tick off and takes the first wish; once all are gotten, the
// current one is null.
void EntityPlayer::SetNextEntity() {
  if (currentWantedEntity) currentWantedEntity->isWantedEntityGotten = true;
  currentWantedEntity = WhatIsNextEntity();
}

// The wishes and the cloud

Ref<EntityController> EntityController::instance() { return Global<Published>().instance; }

void EntityController::Describe(Fields& fields) { fields.Optional("cloud", goCloud); }

void EntityController::Awake() {
  gocloud_base = Helpers::Find("cloud_base");
  animCloud = Helpers::Find<Animator>("cloud1_ctrlr_");
  CloudEntityPos = Helpers::Find("CloudEntityPos");
  Global<Published>().instance = this;

  list_players = Stage::FindAll<EntityPlayer>(Search::All);
  list_allEntities = Stage::FindAll<Entity>(Search::All);
  for (const auto& each : list_allEntities) _bySlot.at(static_cast<size_t>(each->currentPart)).push_back(each);
  // Shuffles indices and leaves the pieces where they are: three pieces may give 2, 0, 1. Each
  // list must stay as long as its slot's, since Pick uses the indices unchecked.
  for (size_t i = 0; i < _bySlot.size(); ++i)
    _order[i] = StaticParams::GenerateRandomMas(static_cast<int>(_bySlot[i].size()));

  for (const auto& jumper : list_players) {
    for (const EntityPart part : {EntityPart::Body, EntityPart::Head}) {
      if (const auto piece = Pick(part, jumper->Type())) {
        jumper->AddWantedEntedEntity(piece);
      } else {
        Log::Info("NO ONE RANDOM THING FOUND");
      }
    }
  }
}

void EntityController::OnDestroy() {
  // Another controller may have put itself here since, and its entry must not be cleared.
  if (Global<Published>().instance.Get() == this) Global<Published>().instance = nullptr;
}

// Takes the first piece in shuffled order that is free and meant for this jumper. The reservation
// keeps two jumpers from wanting the same piece, so those listed earlier choose first.
Ref<Entity> EntityController::Pick(EntityPart part, PlayerType jumper) {
  const auto slot = static_cast<size_t>(part);
  for (const int index : _order[slot]) {
    const auto& piece = _bySlot[slot][static_cast<size_t>(index)];
    if (!piece || piece->reserved || !piece->IsFor(jumper)) continue;
    piece->reserved = true;
    return piece;
  }
  return nullptr;
}

void EntityController::PutInCloud(Object& copy, Ref<Object> place, float scale, Vec2 offset, float angle) {
  DisableCollider(copy);
  // The parent comes first, because the scale, position and rotation set next are relative to it.
  copy.SetParent(place, Keep::WorldPose);
  copy.SetLocalScale(scale);
  copy.SetLocalPosition(offset);
  copy.SetLocalRotation(angle);
  StaticParams::SetLayer(copy, "Default");
  StaticParams::SetOrderInLayer(copy, 1);
  // A copy made while the cloud is hidden is switched off itself. Showing the cloud does not bring
  // it back; it has to be activated on its own, as CloudTimeToShowEntity does.
  if (goCloud && !goCloud->IsActiveInHierarchy()) copy.SetActive(false);
}

void EntityController::CloudSetWantedEntity(Ref<Object> goEntityResource, float scaleFactor) {
  if (!goEntityResource || !CloudEntityPos) {
    Log::Warning("The cloud has nothing to show, or no place for it");
    return;
  }
  // Only reached with a new piece and a place for it, so a failed call leaves the present one in
  // the cloud.
  if (currentCloudEntity) Destroy(currentCloudEntity);
  currentCloudEntity = Instantiate(goEntityResource, {.position = CloudEntityPos->Position()});
  const auto entity = currentCloudEntity->Get<Entity>();
  PutInCloud(*currentCloudEntity, CloudEntityPos, scaleFactor, entity ? entity->deltaPosCloud : Vec2(0),
             entity ? entity->angleRotationCloud : 0);
  if (goCloud) goCloud->SetActive(true);
}

void EntityController::CloudSetWantedEntity(const std::vector<Ref<Entity>>& list_entities) {
  for (const auto& each : std::exchange(list_currentCloudEntities, {})) Destroy(each);
  if (currentCloudEntity) Destroy(currentCloudEntity);
  if (!goCloud) return;
  // Shows the first four entries at most; a null among them uses up its turn.
  for (size_t i = 0; i < std::min<size_t>(4, list_entities.size()); ++i) {
    const auto& piece = list_entities[i];
    if (!piece) continue;
    Ref<Object> place;
    goCloud->Walk(Search::All, [&](Object& each) {
      // The part's name may stand anywhere in the child's name, so "Pos_Head" would serve for a
      // head. The last match wins.
      if (each.Name().find(EnumName(piece->currentPart)) != std::string::npos) place = &each;
    });
    if (!place) {
      Log::Warning("The cloud has no place for a {} piece", EnumName(piece->currentPart));
      continue;
    }
    Log::Info("posInCloud ({}, {})", place->Position().x, place->Position().y);
    const auto copy = Instantiate(piece->GetObject(), {.position = place->Position()});
    PutInCloud(*copy, place, piece->scaleForCloud, Vec2(0), piece->angleRotationCloud);
    list_currentCloudEntities.push_back(copy);
    Log::Info("{}", copy->Name());
  }
  goCloud->SetActive(true);
}

void EntityController::CloudSetWantedEntity(Ref<EntityPlayer> pc) {
  if (currentCloudEntity) Destroy(currentCloudEntity);
  if (pc) StartRoutine(Wear(pc));
}

Routine EntityController::Wear(Ref<EntityPlayer> original) {
  // The copy is dressed out of sight and comes to the cloud in CloudTimeToShowEntity.
  currentCloudEntity = Instantiate(original->GetObject(), {.position = kOffstage});
  const auto copy = currentCloudEntity->Get<EntityPlayer>();
  for (const auto& piece : original->WantedEntities()) {
    if (!piece || !copy) continue;
    // Dresses the copy from templates, so the wanted pieces themselves stay where they are on the
    // stage.
    const auto resource =
        Resources::Find<Template>(EntityPlayer::ResourcePath(piece->currentPart) + piece->GetObject().Name());
    if (!resource) {
      Log::Info("CANT LOAD ENTITY");
      continue;
    }
    const auto instance = Instantiate(resource, {.position = currentCloudEntity->Position()});
    // The copy's anchors must have been found in its Awake by now, or HasPlace turns each piece
    // down.
    copy->PlaceCorrectEntityCLOUD(instance->Get<Entity>());
    DisableCollider(*instance);
  }
  co_await Seconds(0.1f);
  // Another wish may have destroyed the copy during the wait.
  if (!currentCloudEntity) co_return;
  if (goCloud && !goCloud->IsActiveInHierarchy()) currentCloudEntity->SetActive(false);
  DisableCollider(*currentCloudEntity);
  StaticParams::SetLayer(currentCloudEntity, "Default");
  StaticParams::SetOrderInLayer(currentCloudEntity, 1);
  if (goCloud) goCloud->SetActive(true);
  co_await Seconds(0.1f);
  if (currentCloudEntity) currentCloudEntity->SetLocalScale(0.8f * currentCloudEntity->LocalScale().x);
}

void EntityController::CloudTimeToShowEntity() {
  if (!currentCloudEntity || !CloudEntityPos) return;
  currentCloudEntity->SetActive(true);
  for (const auto& each : list_currentCloudEntities) {
    if (each) each->SetActive(true);
  }
  currentCloudEntity->SetPosition(CloudEntityPos->Position());
  currentCloudEntity->SetParent(CloudEntityPos);
}

void EntityController::CloudHide() {
  // Only starts the animation; the copies are neither destroyed nor switched off here.
  if (animCloud) animCloud->Play("cloud_finish");
}

}  // namespace JumpingFromSpringboard
