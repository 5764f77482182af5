#pragma once

namespace QEL {

/// The game's scenes. A member's name is its scene's name.
enum class Scenes {
  None = 0,
  MainMenu,
  RateMeScene,
  StartVideo,
  Map,
  SmallPoolScene,
  BigPoolScene,
  RollerCoasterScene,
  CafeScene,
  IceCreamScene,
  SandBoxScene,
  FishingScene,
  ResqueTowerScene,
  WaterGunScene,
  SiegeSandCastleScene,
  SurfingInPool = 18,
  SurfingInPoolBreak,
  SurfingInPoolFinish,
  JumpingFromSpringboardStart,
  JumpingFromSpringboardGame,
  WaterVolleyball,
  BeachFeeding,
  DownhillAlongTheRiver,
  WaterCrossing,
  InflateTheBoatCutSceneStart,
  InflateTheBoatGame,
  InflateTheBoatCutSceneEnd,
  DownhillAlongTheRiverCutScene,
  WaterCrossingCutScene,
  DressUp,
  BlowScaper,
  WaterSlide = 35,
  SplashScene,
};

}  // namespace QEL
