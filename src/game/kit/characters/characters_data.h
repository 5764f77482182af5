#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/kit/characters/choice.h"

namespace Game::Animations {

/// The skins and clips that a game's customers choose from. Where a list has nothing but what is excluded, that is
/// answered after all; an empty list answers an empty name.
class CharactersData final : public engine::Component {
 public:
  static constexpr int kAny = -1;

  void Describe(engine::Fields& fields) override;

  /// Any but that one.
  std::string GetRandomSkin(std::string_view excluded = {}) const { return RandomNameExcept(_skins, excluded); }
  std::string GetRandomIdle(std::string_view excluded = {}) const { return RandomNameExcept(_idle, excluded); }
  std::string GetRandomWalk(std::string_view excluded = {}) const { return RandomNameExcept(_walk, excluded); }

  /// The clip at that place in its list, or any if there is no such place.
  std::string GetIdleAnimation(int index) const { return At(_idle, index); }
  std::string GetWalkAnimation(int index = kAny) const { return At(_walk, index); }
  std::string GetHappyAnimation(int index = kAny) const { return At(_happy, index); }
  std::string GetSadAnimation(int index = kAny) const { return At(_sad, index); }

  /// The clip's place in its list, or -1.
  int IdleIndexOf(std::string_view clip) const { return IndexOfName(_idle, clip); }
  int WalkIndexOf(std::string_view clip) const { return IndexOfName(_walk, clip); }
  int HappyIndexOf(std::string_view clip) const { return IndexOfName(_happy, clip); }
  int SadIndexOf(std::string_view clip) const { return IndexOfName(_sad, clip); }

 private:
  using Names = std::vector<std::string>;

  void Validate() const override;

  static std::string At(const Names& names, int index);

  Names _skins;
  Names _idle;
  Names _walk;
  Names _happy;
  Names _sad;
};

}  // namespace Game::Animations
