#include "games/volleyball-springboard/module.h"

#include "engine/registry.h"
#include "games/volleyball-springboard/springboard/entity.h"
#include "games/volleyball-springboard/springboard/panels.h"
#include "games/volleyball-springboard/springboard/scene10.h"
#include "games/volleyball-springboard/springboard/scene10_text.h"
#include "games/volleyball-springboard/springboard/scene9.h"
#include "games/volleyball-springboard/volleyball/kit.h"

namespace JumpingFromSpringboard {

void Register(engine::Registry& registry) {
  registry
      .Components<SoundTrack, SFX, DragGame_Child, DragGame_Parent, PlayerController, Scene9, Scene10, ::Scene10_Text,
                  JumperInfo, Panel, Funn_elements, WaterEntry, Entity, EntityPlayer, EntityController>();
}

}  // namespace JumpingFromSpringboard

namespace Volleyball {

void Register(engine::Registry& registry) {
  registry.Components<SoundTrack, SFX, DragGame_Child, DragGame_Parent, PlayerController>();
}

}  // namespace Volleyball
