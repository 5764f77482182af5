#pragma once

#include <string_view>
#include <vector>

#include "playtest/child.h"

namespace playtest {

/// How a child plays one scene. It may read the scene, but acts only through the child's hands.
struct Player {
  std::string_view scene;
  /// Started when the scene opens, and stopped when it closes.
  engine::Routine (*play)(Child&);
  /// The scene whose opening means that this one was played to its end. With none, the routine's own end does.
  std::string_view exit;
  /// Whether `playtest play all` begins a run here.
  bool isGame = false;
};

const std::vector<Player>& Players();

engine::Routine PlayMainMenu(Child& child);
engine::Routine PlayMap(Child& child);
engine::Routine PlayIceCream(Child& child);
engine::Routine PlayDressUp(Child& child);
engine::Routine PlaySplashScene(Child& child);
engine::Routine PlayPool(Child& child);
engine::Routine PlayStartVideo(Child& child);
engine::Routine PlaySmallPool(Child& child);
engine::Routine PlayRescueTower(Child& child);
engine::Routine PlayFishing(Child& child);
engine::Routine PlayWaterGun(Child& child);
engine::Routine PlaySnackBar(Child& child);
engine::Routine PlaySandCastle(Child& child);
engine::Routine PlayDrops(Child& child);
engine::Routine PlaySandBox(Child& child);
engine::Routine PlayBlowRing(Child& child);
engine::Routine PlayTubeRide(Child& child);
engine::Routine PlayBigPool(Child& child);
engine::Routine PlayCoaster(Child& child);
engine::Routine PlayLaneSlide(Child& child);
engine::Routine PlaySlideRace(Child& child);
engine::Routine PlaySpringboard(Child& child);
engine::Routine PlayWaterVolleyball(Child& child);
engine::Routine WatchSpringboardArrival(Child& child);
engine::Routine PlayBeachVolleyball(Child& child);
engine::Routine WatchWaterCrossingIntro(Child& child);
engine::Routine PlayWaterCrossing(Child& child);
engine::Routine WatchRiverStory(Child& child);
engine::Routine PlayBoatPumping(Child& child);
engine::Routine PlayRafting(Child& child);
engine::Routine PlaySurfing(Child& child);
engine::Routine PlaySurfingBreak(Child& child);
engine::Routine WatchSurfingFinish(Child& child);
engine::Routine DeclineRating(Child& child);

}  // namespace playtest
