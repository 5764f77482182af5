#pragma once

#include <array>

#include "framework/scenes/scenes.h"
#include "game/flow/data_script.h"

namespace Game::Map {

/// The scene in which each game begins, in the order of the strip.
inline constexpr std::array<QEL::Scenes, DataScript::COUNT_LEVELS> kGameScenes = {
    QEL::Scenes::BlowScaper,
    QEL::Scenes::SmallPoolScene,
    QEL::Scenes::WaterSlide,
    QEL::Scenes::CafeScene,
    QEL::Scenes::IceCreamScene,
    QEL::Scenes::BeachFeeding,
    QEL::Scenes::FishingScene,
    QEL::Scenes::ResqueTowerScene,
    QEL::Scenes::WaterGunScene,
    QEL::Scenes::SiegeSandCastleScene,
    QEL::Scenes::SurfingInPool,
    QEL::Scenes::JumpingFromSpringboardGame,
    QEL::Scenes::WaterVolleyball,
    QEL::Scenes::SandBoxScene,
    QEL::Scenes::InflateTheBoatCutSceneStart,
    QEL::Scenes::WaterCrossingCutScene,
};

/// Games are numbered from 1.
constexpr bool IsGame(int number) { return number >= 1 && number <= DataScript::COUNT_LEVELS; }
constexpr QEL::Scenes SceneOfGame(int number) { return kGameScenes.at(number - 1); }
/// Every second game asks for a gold ticket.
constexpr bool IsGoldGame(int number) { return number % 2 == 0; }

}  // namespace Game::Map
