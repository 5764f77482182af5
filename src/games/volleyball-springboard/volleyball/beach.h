#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "games/volleyball-springboard/volleyball/kit.h"

namespace Volleyball {

enum class Local { ENG, ISP, ITAL, GER, POL, PORT, RUS, FRA, GRES, CHI, CHE, DAU, none };

/// The game's own language, kept apart from the rest of the app's, chosen once from the device.
struct Localization {
  static constexpr char Key[] = "PlayerLocalization";
  static Local Get();
  static void Set(Local local);
  /// The device's language as one of ours: Russian also for Belarusian and Ukrainian.
  static Local GetLanguage();
  static engine::Event<Local>& OnLocalizationChange();
};

/// The short names of languages by which sounds were once filed.
struct C_SoundController {
  static std::string& Lang();
  static void f_Init();
  static std::string f_LangSufix();
  static std::string f_ConvertEnumToString(std::string_view language);
  /// The language for the kept suffix.
  static std::string f_ConvertStringToEnum();
  /// Hooks for menu sounds, which the game leaves silent.
  static void f_PlaySound(std::string_view /*name*/) {}
  static void f_PlaySoundLang(std::string_view /*name*/) {}
};

/// Tells the shape of the screen, and brings a camera on a 4:3 one nearer.
class BaseView final : public engine::Component {
 private:
  void Start() override;
};

/// Puts a marker on an edge of the screen, or beyond it.
class Border final : public engine::Component {
 public:
  enum class BorderSide { Left, Right, Center, Top, LeftOffScene, RightOffScene };
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  BorderSide Side = BorderSide::Left;
  engine::Ref<engine::Object> Delta;
};

/// The waves along the shore, which come up one after another.
class C_WaveActivator final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("waves", _waves); }

 private:
  void Start() override;
  engine::Routine Activate();
  std::vector<engine::Ref<engine::Object>> _waves;
};

/// A boat that crosses the bay and back, for ever.
class C_Boat final : public engine::Component {
 public:
  enum class Side { Right, Left };
  void Describe(engine::Fields& fields) override;
  void f_Move();

 private:
  void Start() override;
  void f_Rotate();
  Side side = Side::Right;
  int minX = -10;
  int maxX = 10;
};

/// The crab that wanders on the sand and cheers at every point, four times over.
class C_Krab final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate() const override;
  void f_KrabMove();
  void f_KrabGol();
  /// The end of one cheer.
  void EndAnim();
  int Cheers() const { return i; }

 private:
  void Awake() override;
  void Start() override;
  engine::Ref<engine::Animator> _animator;
  engine::Tween _walk;
  int i = 0;
};

}  // namespace Volleyball
