/*
 * Hands the component types of two mini-games to the engine's registry, one function for each
 * namespace. Both lists name kit types such as SoundTrack and DragGame_Child, since each game
 * registers the kit under its own namespace.
 */
#include "games/volleyball-springboard/module.h"

#include "engine/registry.h"
#include "games/volleyball-springboard/springboard/entity.h"
#include "games/volleyball-springboard/springboard/panels.h"
#include "games/volleyball-springboard/springboard/scene10.h"
#include "games/volleyball-springboard/springboard/scene10_text.h"
#include "games/volleyball-springboard/springboard/scene9.h"
#include "games/volleyball-springboard/volleyball/ball.h"
#include "games/volleyball-springboard/volleyball/beach.h"
#include "games/volleyball-springboard/volleyball/kit.h"
#include "games/volleyball-springboard/volleyball/match.h"
#include "games/volleyball-springboard/volleyball/members.h"
#include "games/volleyball-springboard/volleyball/menu.h"
#include "games/volleyball-springboard/volleyball/panels.h"
#include "games/volleyball-springboard/volleyball/skills.h"

namespace JumpingFromSpringboard {

void Register(engine::Registry& registry) {
  // The names are looked up from JumpingFromSpringboard outward. Scene10_Text is the exception:
  // its leading colons take it straight from the global namespace.
  registry
      .Components<SoundTrack, SFX, DragGame_Child, DragGame_Parent, PlayerController, Scene9, Scene10, ::Scene10_Text,
                  JumperInfo, Panel, Funn_elements, WaterEntry, Entity, EntityPlayer, EntityController>();
}

}  // namespace JumpingFromSpringboard

namespace Volleyball {

void Register(engine::Registry& registry) {
  // The lookup starts in Volleyball here, so SFX or PlayerController mean what this namespace
  // calls by those names, whatever they mean in the list above.
  registry.Components<SoundTrack, SFX, DragGame_Child, DragGame_Parent, PlayerController, InterfaceGame,
                      VolleyballController, SceneValleyController, Ui, VolleyBallScoreController, ZafisFamilyMember,
                      DolphinsFamilyMember, C_Tuturial, Ball, UiSkillButton, C_CloudEffect, C_TextEffect,
                      MenuController, PausePanel, ExitPanel, WinPanel, Button, ScaleButton, BaseView, Border,
                      C_WaveActivator, C_Boat, C_Krab>();
}

}  // namespace Volleyball
