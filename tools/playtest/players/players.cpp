/*
 * Ties each scene to the routine that plays it and to the scene whose opening proves it was played
 * through. The exits link the rows into ways: SplashScene, MainMenu, StartVideo, DressUp and Map
 * follow one another, and IceCreamScene leads back to Map, which is the second visit that ends a
 * day. A run of a single scene stops at that row's exit, while a round of games goes on through
 * the linked rows until the map is back.
 */
#include "playtest/players/players.h"

namespace playtest {

// A row may leave its exit empty only if its routine returns, as those of Pool and RateMeScene do;
// one that loops for ever would never go idle, and the run would last until its time limit. In a
// story of several scenes the flag belongs on the row where a round should enter:
// InflateTheBoatCutSceneStart has it, and the four scenes after it are reached by playing on.
const std::vector<Player>& Players() {
  // Built at the first call and never changed, so references to a row stay good while a run's end
  // condition holds them. The order here is the order in which the games are played.
  static const std::vector<Player> players = {
      {.scene = "SplashScene", .play = PlaySplashScene, .exit = "MainMenu"},
      {.scene = "MainMenu", .play = PlayMainMenu, .exit = "StartVideo"},
      {.scene = "Map", .play = PlayMap, .exit = "IceCreamScene"},
      {.scene = "IceCreamScene", .play = PlayIceCream, .exit = "Map", .isGame = true},
      {.scene = "DressUp", .play = PlayDressUp, .exit = "Map"},
      {.scene = "Pool", .play = PlayPool},
      {.scene = "StartVideo", .play = PlayStartVideo, .exit = "DressUp"},
      {.scene = "SmallPoolScene", .play = PlaySmallPool, .exit = "Map", .isGame = true},
      {.scene = "ResqueTowerScene", .play = PlayRescueTower, .exit = "Map", .isGame = true},
      {.scene = "FishingScene", .play = PlayFishing, .exit = "Map", .isGame = true},
      {.scene = "WaterGunScene", .play = PlayWaterGun, .exit = "Map", .isGame = true},
      {.scene = "BeachFeeding", .play = PlaySnackBar, .exit = "Map", .isGame = true},
      {.scene = "SiegeSandCastleScene", .play = PlaySandCastle, .exit = "Map", .isGame = true},
      {.scene = "CafeScene", .play = PlayDrops, .exit = "Map", .isGame = true},
      {.scene = "SandBoxScene", .play = PlaySandBox, .exit = "Map", .isGame = true},
      {.scene = "BlowScaper", .play = PlayBlowRing, .exit = "Map", .isGame = true},
      {.scene = "RollerCoasterScene", .play = PlayTubeRide, .exit = "Map", .isGame = true},
      {.scene = "BigPoolScene", .play = PlayBigPool, .exit = "Map", .isGame = true},
      {.scene = "ThreeLaneCoaster", .play = PlayCoaster, .exit = "Map", .isGame = true},
      {.scene = "LaneSlide", .play = PlayLaneSlide, .exit = "Map", .isGame = true},
      {.scene = "WaterSlide", .play = PlaySlideRace, .exit = "Map", .isGame = true},
      {.scene = "JumpingFromSpringboardStart", .play = WatchSpringboardArrival, .exit = "JumpingFromSpringboardGame"},
      {.scene = "JumpingFromSpringboardGame", .play = PlaySpringboard, .exit = "Map", .isGame = true},
      {.scene = "BeachVolleyball", .play = PlayBeachVolleyball, .exit = "Map", .isGame = true},
      {.scene = "WaterVolleyball", .play = PlayWaterVolleyball, .exit = "Map", .isGame = true},
      {.scene = "WaterCrossingCutScene", .play = WatchWaterCrossingIntro, .exit = "WaterCrossing", .isGame = true},
      {.scene = "WaterCrossing", .play = PlayWaterCrossing, .exit = "Map"},
      {.scene = "InflateTheBoatCutSceneStart", .play = WatchRiverStory, .exit = "InflateTheBoatGame", .isGame = true},
      {.scene = "InflateTheBoatGame", .play = PlayBoatPumping, .exit = "InflateTheBoatCutSceneEnd"},
      {.scene = "InflateTheBoatCutSceneEnd", .play = WatchRiverStory, .exit = "DownhillAlongTheRiverCutScene"},
      {.scene = "DownhillAlongTheRiverCutScene", .play = WatchRiverStory, .exit = "DownhillAlongTheRiver"},
      {.scene = "DownhillAlongTheRiver", .play = PlayRafting, .exit = "Map"},
      {.scene = "SurfingInPool", .play = PlaySurfing, .exit = "Map", .isGame = true},
      {.scene = "SurfingInPoolBreak", .play = PlaySurfingBreak, .exit = "SurfingInPool"},
      {.scene = "SurfingInPoolFinish", .play = WatchSurfingFinish, .exit = "Map"},
      {.scene = "RateMeScene", .play = DeclineRating},
  };
  return players;
}

}  // namespace playtest
