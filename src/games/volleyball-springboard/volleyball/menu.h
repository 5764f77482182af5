#pragma once

#include <string>
#include <vector>

#include "engine/render/world_text.h"
#include "engine/tween/tween.h"
#include "games/volleyball-springboard/volleyball/match.h"
#include "games/volleyball-springboard/volleyball/panels.h"

namespace Volleyball {

/// The curtain of clouds that parts before the first serve.
class C_CloudEffect final : public engine::Component {
 public:
  void f_Start();
  /// Puts every cloud back where the last start found it; nothing before a start.
  void f_ReturnToStartPos();
  engine::Event<>& OnComplete() { return _onComplete; }

 private:
  engine::Event<> _onComplete;
  std::vector<engine::Vec2> _startPos;
};

/// The count before the first serve: each word swells and shrinks away in a second.
class C_TextEffect final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate() const override;

  void f_Start(int time);
  void SetPause(bool pause);
  bool IsPause() const { return isPause; }
  engine::Event<>& OnComplete() { return _onComplete; }

 private:
  void Start() override;
  engine::Routine f_StartTimer(int time);
  void Show(int index);

  engine::Ref<engine::WorldText> _textMesh;
  std::vector<std::string> _phrazes;
  engine::Vec2 _startScale{1};
  bool isPause = false;
  bool _counting = false;
  engine::Tween _shrink;
  engine::Event<> _onComplete;
};

/// The scene's menu: the start of play, with the camera's glide, the clouds and the count, and the way out.
class MenuController final : public GameController {
 public:
  static engine::Ref<MenuController> Instance();
  static bool& IsGame();
  static bool& IsEasy();

  void Describe(engine::Fields& fields) override;

  void PlayButton_Click5();
  void PlayButton_Click2();
  void ExitButton_Click();
  void EnabledButtons(bool enable);
  /// The publisher's other games in the store, its web site, and this game's page to rate it.
  void SiteButton_Click();
  void f_Site();
  void f_Rate();
  void RateButton_Click() {}
  void f_Exit() {}
  engine::Ref<C_CloudEffect> Clouds() const { return _clouds; }
  engine::Ref<C_TextEffect> Countdown() const { return _text; }

 private:
  void GameStart() override;
  void ButtonInitor() override {}
  void SelectebleInit() override {}
  void GameInitor() override;
  void PlaginInitor() override {}
  void CameraArrived();
  void CountdownDone();

  std::vector<engine::Ref<Button>> Buttons;
  engine::Ref<ExitPanel> exitPanel;
  engine::Ref<C_CloudEffect> _clouds;
  engine::Ref<C_TextEffect> _text;
  std::string URL;
};

}  // namespace Volleyball
