#pragma once

#include "game/kit/ambience/passers_by.h"
#include "game/kit/helpers/bag.h"

namespace Game::Ambience {

/// Sends idle passers-by on their way, from the left and from the right, with a pause after each.
class PassersByManager : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  virtual std::string NextSkin() = 0;
  /// Whether the crowd may wear that skin at all.
  virtual bool Allows(std::string_view /*skin*/) const { return true; }

  Skins _skins{"CatDaughter", "DogSon",     "Orvik",         "Nombo",   "PandaDaughter",
               "PandaSon",    "RaccoonSon", "RhinoDaughter", "RhinoSon"};

 private:
  using Group = std::vector<engine::Ref<PasserBy>>;

  void Validate() const override;
  void Start() override;
  engine::Routine Spawn(Group group);
  std::string UnwornSkin();

  Group _leftPeoples;
  Group _rightPeoples;
  float _minTimer = 4;
  float _maxTimer = 7.5f;
};

/// Uses every skin once before any comes again.
class PeopleManager final : public PassersByManager {
 public:
  /// The scene's; may be empty.
  static engine::Ref<PeopleManager> Instance();

  std::string GetRandomSkin();

 private:
  void Awake() override;
  std::string NextSkin() override { return GetRandomSkin(); }

  Bag<std::string> _bag;
};

/// Keeps one skin out of the crowd, such as that of the customer in the foreground.
class ManagerPeople final : public PassersByManager {
 public:
  /// The scene's; may be empty.
  static engine::Ref<ManagerPeople> Instance();

  const std::string& ExcludedSkin() const { return _excludedSkin; }
  void SetExcludedSkin(std::string skin) { _excludedSkin = std::move(skin); }
  /// Any but the excluded one, unless that is the only one.
  std::string GetSkin() const;

 private:
  void Awake() override;
  std::string NextSkin() override { return GetSkin(); }
  bool Allows(std::string_view skin) const override { return skin != _excludedSkin; }

  std::string _excludedSkin;
};

}  // namespace Game::Ambience
