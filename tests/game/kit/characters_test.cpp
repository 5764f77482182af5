/*
 * Opens small scenes built from cast prefabs or inline YAML and checks what the characters wear,
 * which clips and skins they pick, and how settings act. Preferences are written before the scene
 * opens, so the characters find them as they load. A frame or two must then run before the outfit
 * is read. The settings tests restart the app between steps, which shows what comes from storage
 * and not from memory.
 */
#include "engine/device/screen.h"
#include "engine/storage/preferences.h"
#include "game/game_test.h"
#include "game/kit/characters/character_appearence_loader.h"
#include "game/kit/characters/skeleton_animation_initializer.h"
#include "game/kit/settings/game_settings.h"

namespace Game {
namespace {

using namespace engine;
using namespace ZoverOzura2::Scripts::CharactersModule;

class Characters : public test::GameTest {
 protected:
  // Joins the four slots with ";", so an empty slot still leaves its mark: "cap1;Body1;;;" means
  // that both sneaker slots are bare.
  static std::string Outfit(std::string_view name) {
    const auto skeleton = Named(name)->Get<SkeletonAnimation>();
    std::string pieces;
    for (const char* slot : {"cap", "Body", "sneakers", "sneakers2"}) pieces += skeleton->AttachmentIn(slot) + ";";
    return pieces;
  }
};

TEST_F(Characters, TheFamilyWearsWhatIsStoredAndIgnoresNonsense) {
  Preferences::SetString("Nombocap", "cap3");
  Preferences::SetString("Nombosneakers", "sneakerR5");
  // "head" and "Body99" are no wearable pieces, so Father below keeps cap1 and Body1.
  Preferences::SetString("NomboPapacap", "head");
  Preferences::SetString("NomboPapaBody", "Body99");
  Preferences::SetString("Orviksneakers", "sneakerR2");
  Preferences::SetString("NomboMamasneakers", "sneakerR2");
  OpenScene("[{use: cast/nombo}, {use: cast/father}, {use: cast/mother}, {use: cast/orvik, with: {barefoot: true}}]");
  // Called before the first step, and the sneakers stay off even though a pair is stored for her.
  Named("Mother")->Get<CharacterAppearenceLoader>()->HideBoots();
  Step(2);
  EXPECT_EQ(Outfit("Nombo"), "cap3;Body1;sneakerR5;sneakerR5;");
  EXPECT_EQ(Outfit("Father"), "cap1;Body1;sneakerR1;sneakerR1;");
  EXPECT_EQ(Outfit("Orvik"), "cap1;Body1;;;");
  EXPECT_EQ(Outfit("Mother"), "cap1;Body1;;;");
}

TEST_F(Characters, TheSelectorAvoidsARepeatWhenItCan) {
  OpenScene(R"(
  - name: Rider
    SkeletonAnimation: {rig: cast/walker, skin: Nombo}
    Game.ZoverOzura2.Scripts.CharactersModule.SpineAnimationSelector:
      sets: {Idle: [idle, idle-look], Sad: sad, Win: []}
    Game.ZoverOzura2.Scripts.CharactersModule.SpineSkinSelector: {skins: DogBoy}
    Game.ZoverOzura2.Scripts.CharactersModule.SkeletonAnimationInitializer:
      {skeletonAnimation: ., animationSelector: ., skins: .}
)");
  const auto selector = Named("Rider")->Get<SpineAnimationSelector>();
  // The pick is random, so one draw would prove little. With two idle clips, leaving one out by
  // name or by index 1 forces the other.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(selector->GetRandomAnimation(AnimationType::Idle, "idle"), "idle-look");
    EXPECT_EQ(selector->GetRandomAnimation(AnimationType::Idle, 1), "idle");
  }
  // A single clip has no alternative, so it comes back although it was to be avoided.
  EXPECT_EQ(selector->GetRandomAnimation(AnimationType::Sad, "sad"), "sad");
  // Win has an empty list and Run has none; both give an empty name and report an error.
  for (const AnimationType type : {AnimationType::Win, AnimationType::Run}) {
    EXPECT_EQ(selector->GetRandomAnimation(type), "");
    EXPECT_TRUE(TookError("no animation of the kind " + EnumName(type)));
  }

  Named("Rider")->Get<SkeletonAnimationInitializer>()->Initialize();
  EXPECT_EQ(Named("Rider")->Get<SkeletonAnimation>()->SkinName(), "DogBoy");
  EXPECT_THAT(Named("Rider")->Get<SkeletonAnimation>()->AnimationName(), testing::StartsWith("idle"));
}

using Settings = test::GameTest;

TEST_F(Settings, ObjectsArePlacedByTheShapeOfTheScreen) {
  const std::vector<std::pair<Vec2, float>> screens{
      {{1920, 1080}, 1}, {{2400, 1080}, 2}, {{2220, 1080}, 3}, {{1280, 1024}, 2}, {{1024, 768}, 9}};
  for (const auto& [size, x] : screens) {
    Restart();
    Screen::SetSize(size);
    OpenScene(R"(
  - name: Sign
    at: [9, 0]
    Game.Configuration.ConfigureObject:
      data:
        - {aspectRatio: _16x9, position: [1, 0]}
        - {aspectRatio: _20x9, position: [2, 0]}
        - {aspectRatio: _37x18, position: [3, 0]}
)");
    EXPECT_EQ(Named("Sign")->Position().x, x) << size.x;
  }
}

TEST_F(Settings, MusicAndSoundsAreOneStoredSwitch) {
  // Switching music off reads back as sounds off, yet the volumes stay apart: 0.25 for music, 1
  // for sounds.
  GameSettings::EnableMusic(false);
  GameSettings::SetMusicVol(0.25f);
  Step(2);
  Restart();
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
  EXPECT_EQ(GameSettings::GetMusicVol(), 0.25f);
  EXPECT_EQ(GameSettings::GetSoundsVol(), 1);
}

}  // namespace
}  // namespace Game
