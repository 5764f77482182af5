/*
 * Makes the race's components known to the engine's registry, group by group. The list takes
 * component classes; helpers such as JumpCondition, Layers and the enemy's tree nodes are called
 * or built by code and have no place in it. Each class is named as a template argument, so its
 * header has to be included above.
 */
#include "games/slide-river/slide-race/module.h"

#include "engine/registry.h"
#include "games/slide-river/slide-race/diamond.h"
#include "games/slide-river/slide-race/enemy.h"
#include "games/slide-river/slide-race/jump.h"
#include "games/slide-river/slide-race/magnet.h"
#include "games/slide-river/slide-race/obstacles.h"
#include "games/slide-river/slide-race/player.h"
#include "games/slide-river/slide-race/race.h"
#include "games/slide-river/slide-race/track_tools.h"
#include "games/slide-river/slide-race/zones.h"

namespace Game::ZoverOzura2::Scripts {

void Register(engine::Registry& registry) {
  // Game here is the race's class in this namespace, which hides the outer namespace of that name;
  // reaching that one takes a leading ::.
  registry.Components<SceneInitializer, GameFactory, Game, FinishChecker, CameraFollower, EntityIdentifier, Track, UI,
                      ProgressIndicationSystem, ProgressIndicator, InputController, Player, CharacterReaction, Enemy,
                      JumpToMovementMediator, PushableObject, CollisionForce, CollisionSettingsAllowed,
                      TriggerEnterCollisionSettings>();
  // Two sources behind one interface; Enemy, registered above, is a third.
  registry.Components<InputSystem::UIInputSystem, InputSystem::KeyboardInputSystem>();
  // Two different classes are called Path; the namespace tells them apart.
  registry.Components<Movement::Rigidbody2DVelocityMovement, Movement::MovementMultiplierModifier,
                      Movement::MovementDirectionSetter, Movement::ConstantSetMovementDirectionCalculation,
                      Movement::SpeedModifierTrigger, Movement::Path, Movement::BasedOnCollider::Path,
                      Movement::BasedOnCollider::PathSetMovementDirectionCalculation>();
  registry.Components<JumpSystem::Jump>();
  registry.Components<MagnetBonus::Magnet, MagnetBonus::FlyableMagnetizableObject, MagnetBonus::MagnetActivator,
                      MagnetBonus::MagnetUIProgress, CollectSystem::Collector>();
  // Quoddle is found through the enclosing Game namespace, so it needs no prefix.
  registry.Components<Quoddle::Zuzed::Scripts::Diamond, Quoddle::Zuzed::Scripts::CollectorCounterView>();
  registry.Components<Obstacles::Fountain, Obstacles::WhirlPool, Obstacles::PhysicsObstacle, FlipSystem::CharacterFlip,
                      FlipSystem::TriggerEnterFlip>();
  registry.Components<ParentSetter::ComponentParentSettable, ParentSetter::TriggerEnterSetParent,
                      SortingLayers::SortingGroupLayerSortable, SortingLayers::PositionSortingRule,
                      SortingLayers::LayersSorting, SortingLayers::TriggerSwitchLayerSortable,
                      SortingLayers::TriggerEnterSetOrderInLayer>();
  // The leading :: matters: without it ZoverOzura2 would mean the enclosing Game::ZoverOzura2.
  registry.Components<::ZoverOzura2::Track::AlongShapeParticleSetter, ::ZoverOzura2::Track::WaveParticle,
                      ::ZoverOzura2::Track::Pool, ::ZoverOzura2::Track::AlongShapeObjectSetter,
                      ::ZoverOzura2::Track::ComponentCopier>();
}

}  // namespace Game::ZoverOzura2::Scripts
