/*
 * Slides panels over the scene and back, and gives the world's buttons their press effect. A panel
 * moves in a routine that ends by raising its open or hide event, and those events keep the flags
 * that decide whether it may be hidden; derived panels and the menu hang their own reactions on
 * them. The pause panel also stops the game and either resumes a match or starts a new one through
 * the menu's clouds. The win panel skips the slide and fades its text instead.
 */
#include "games/volleyball-springboard/volleyball/panels.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "games/volleyball-springboard/volleyball/ball.h"
#include "games/volleyball-springboard/volleyball/beach.h"
#include "games/volleyball-springboard/volleyball/menu.h"

namespace Volleyball {

using namespace engine;

namespace {

// Each step covers only a share of the way left, so a slide may never land exactly; within this
// distance it stops and is set on the target.
constexpr float kNear = 0.1f;
constexpr Vec2 kShownInGame{0, 0};
constexpr Vec2 kShownInMenu{0, 8};
constexpr float kTextShows = 1;
constexpr float kTextFades = 1;

// The share of the remaining way to cover in this frame. Speed 5 and a frame of 0.02 s give 0.1; a
// frame of 0.5 s would give 2.5, and the clamp to 1 keeps the panel from flying past its target.
float Step(float speed) { return Clamp01(speed * Time::Delta()); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Sliding panels

void Panel::Describe(Fields& fields) {
  fields.Optional("effect", effect);
  fields.Optional("speed", Speed);
}

// Runs its body once, whoever calls first. ShowPanel and HideAtOnce call it themselves, because
// StartPos has to be read before the panel first moves; read later, it would be a place on the
// way, and the panel would hide there.
void Panel::Start() {
  if (_started) return;
  _started = true;
  _canShow = true;
  StartPos = GetObject().Position();
  _onOpen.Add({this, [this] {
                 _canHide = true;
                 _canShow = false;
               }});
  _onHide.Add({this, [this] {
                 _canHide = false;
                 _canShow = true;
               }});
}

// May interrupt a hide: the old slide is stopped, and the new one sets off from wherever the panel
// stands.
void Panel::ShowPanel() {
  Start();
  _canShow = true;
  GetObject().SetActive(true);
  _slide.Stop();
  _slide = StartRoutine(_ShowPanel());
}

// Does nothing until the panel has fully opened, since _canHide is set by the open event. A hide
// asked for during the opening slide is therefore dropped, not kept for later.
void Panel::HidePanel() {
  if (!_canHide) return;
  _canShow = false;
  _slide.Stop();
  _slide = StartRoutine(_HidePanel());
}

// Unlike HidePanel, works in the middle of an opening too. The hide event is still raised, so
// listeners restore what they changed, but a panel that is already inactive raises nothing.
void Panel::HideAtOnce() {
  Start();
  _slide.Stop();
  if (!GetObject().IsActiveSelf()) return;
  _canShow = false;
  GetObject().SetPosition(StartPos);
  GetObject().SetActive(false);
  _onHide.Raise();
}

// The target is chosen once, as the slide begins: the origin during a game, 8 units higher in the
// menu. A later change of IsGame does not redirect it.
Routine Panel::_ShowPanel() {
  // Both effects slide the same way.
  const Vec2 target = MenuController::IsGame() ? kShownInGame : kShownInMenu;
  while (glm::distance(GetObject().Position(), target) > kNear) {
    GetObject().SetPosition(glm::mix(GetObject().Position(), target, Step(Speed)));
    co_await NextFrame();
  }
  GetObject().SetPosition(target);
  _onOpen.Raise();
}

Routine Panel::_HidePanel() {
  while (glm::distance(GetObject().Position(), StartPos) > kNear) {
    // A show has taken over, so this slide gives way without deactivating the panel or raising the
    // hide event.
    if (_canShow) {
      _canHide = false;
      co_return;
    }
    GetObject().SetPosition(glm::mix(GetObject().Position(), StartPos, Step(Speed)));
    co_await NextFrame();
  }
  GetObject().SetPosition(StartPos);
  GetObject().SetActive(false);
  _onHide.Raise();
}

void PausePanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Required("scoreText", ScoreText);
  fields.Optional("playRestartButton", PlayRestartButton);
  fields.Optional("buttonSprites", ButtonSprites);
  fields.Optional("pauseButton", _pauseButton);
  fields.Action("Show", this, &PausePanel::ShowPanel);
  fields.Action("Pause", this, &PausePanel::PauseButtonClick);
  fields.Action("PlayRestart", this, &PausePanel::OnPlayRestart_ButtonClick);
  fields.Action("Menu", this, &PausePanel::OnMenu_ButtonClick);
}

// Clearing _sender matters as well: a later ShowPanel without a sender would otherwise bring back
// an old one when it hides.
void PausePanel::Awake() {
  // Whatever opened the panel comes back as it goes.
  _onHide.Add({this, [this] {
                 if (_sender) _sender->SetActive(true);
                 _sender = nullptr;
               }});
}

// Fills in the score before sliding in. The first sprite stands for a won match, the second for
// one still open; with fewer than two the button keeps its picture.
void PausePanel::ShowPanel() {
  const auto controller = VolleyballController::Instance();
  if (!controller) return;
  const bool won = controller->GetScore().IsWin();
  ScoreText->SetText(controller->GetScore().ToString());
  if (PlayRestartButton && ButtonSprites.size() >= 2) PlayRestartButton->SetPicture(ButtonSprites[won ? 0 : 1]);
  controller->GameEnable(false);
  Panel::ShowPanel();
}

void PausePanel::ShowPanelFrom(Ref<Object> sender) {
  if (sender) sender->SetActive(false);
  _sender = sender;
  ShowPanel();
}

void PausePanel::PauseButtonClick() {
  // The object stays active until the end of a hide, so a tap while the panel slides away is
  // ignored too.
  if (GetObject().IsActiveSelf()) return;
  ShowPanelFrom(_pauseButton);
}

// One button with two meanings: in an open match it only hides the panel, after a win it sets up a
// new match. The win is tested before the scores are zeroed, as it is read from the same score.
void PausePanel::OnPlayRestart_ButtonClick() {
  const auto controller = VolleyballController::Instance();
  if (!controller) return;
  if (!controller->GetScore().IsWin()) {
    HidePanel();
    return;
  }
  // Marks the coming match as a first start again.
  VolleyballController::IsFirstStart() = true;
  HidePanel();
  GameController::State() = 1;
  controller->GetScore().SetFirstPlayer(0);
  controller->GetScore().SetSecondPlayer(0);
  if (const auto menu = MenuController::Instance(); menu && menu->Clouds()) {
    // Has to come before f_Start, which takes the clouds' present places as their start. The
    // clouds' end then leads to the count and the serve.
    menu->Clouds()->f_ReturnToStartPos();
    menu->Clouds()->f_Start();
  }
  controller->StopEffects();
  controller->ShowBall();
}

void PausePanel::OnMenu_ButtonClick() {
  // The flags are reset even if a level is already loading; only the request for the scene is held
  // back then.
  GameController::State() = 0;
  MenuController::IsGame() = false;
  if (!QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel())
    QEL::SceneLoader::SwitchToScene(QEL::Scenes::MainMenu, -1);
}

void ExitPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Required("text", Text);
}

void ExitPanel::Awake() {
  TextInit(static_cast<int>(Localization::Get()));
  Localization::OnLocalizationChange().Add({this, [this](Local local) { TextInit(static_cast<int>(local)); }});
}

// Languages without a case of their own keep "Exit". The question mark is added for all of them,
// so PORT gives "Saída?".
void ExitPanel::TextInit(int local) {
  const char* word = "Exit";
  switch (static_cast<Local>(local)) {
    case Local::ISP:
      word = "Salida";
      break;
    case Local::PORT:
      word = "Saída";
      break;
    case Local::RUS:
      word = "Выйти";
      break;
    case Local::FRA:
      word = "Sortie";
      break;
    default:
      break;
  }
  Text->SetText(std::string(word) + "?");
}

void WinPanel::Describe(Fields& fields) {
  Panel::Describe(fields);
  fields.Required("text", Text);
}

// Goes round Panel::ShowPanel, so nothing slides and no open event is raised. The score stays for
// one second and fades over another.
void WinPanel::ShowPanel() {
  const auto controller = VolleyballController::Instance();
  if (!controller) return;
  GetObject().SetActive(true);
  Text->SetEnabled(true);
  Text->SetAlpha(1);  // the last show faded it out
  Text->SetText(controller->GetScore().ToString());
  StartRoutine(FadeText());
}

Routine WinPanel::FadeText() {
  co_await Seconds(kTextShows);
  co_await FadeTo(Text, 0, kTextFades);
  // The text may have gone during the waits above.
  if (Text) Text->SetEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------------------
// Buttons of the world

void Button::Describe(Fields& fields) { fields.Optional("onClick", ClickedEvent); }

void Button::Awake() {
  _onClick.Add({this, [this] { ClickedEvent.RaiseAs("OnClick Error"); }});
}

// The lock lets one press start one effect: a touch that enters and then presses arrives here
// twice, and the second call returns.
void Button::OnPointerEnter(const Touch& /*touch*/) {
  if (MouseOverLock) return;
  MouseOverLock = true;
  StartRoutine(_OnMouseOver());
}

void Button::OnPointerLeave(const Touch& /*touch*/) {
  if (!MouseOverLock) return;
  MouseOverLock = false;
  StartRoutine(_OnMouseExit());
}

void Button::OnPress(const Touch& touch) { OnPointerEnter(touch); }

void Button::OnClick(const Touch& touch) {
  // The press effect is released before the handlers run, whatever they do.
  OnPointerLeave(touch);
  if (!_onClick.HasListeners()) {
    Log::Error("OnClick not Set {}", GetObject().Name());
    return;
  }
  // A handler that fails is logged, and the button keeps working.
  _onClick.RaiseAs("OnClick Error", Ref<Object>(GetObject()));
}

void ScaleButton::Start() {
  _startScale = GetObject().LocalScale();
  _scleOffset = _startScale * 0.1f;
}

// A start scale of 1 gives an offset of 0.1, so a press shrinks towards 0.9 and a release grows
// towards 1.1. Each loop also watches the lock, so the two never pull against each other for long.
// They run on the real clock, apart from the game's time.
Routine ScaleButton::_OnMouseOver() {
  const Vec2 target = _startScale - _scleOffset;
  while (glm::distance(GetObject().LocalScale(), target) > 0.01f && MouseOverLock) {
    GetObject().SetLocalScale(glm::mix(GetObject().LocalScale(), target, Clamp01(Time::Delta(Clock::Real) * 3)));
    co_await NextFrame();
  }
}

Routine ScaleButton::_OnMouseExit() {
  const Vec2 target = _startScale + _scleOffset;
  while (glm::distance(GetObject().LocalScale(), target) > 0.01f && !MouseOverLock) {
    GetObject().SetLocalScale(glm::mix(GetObject().LocalScale(), target, Clamp01(Time::Delta(Clock::Real) * 3)));
    co_await NextFrame();
  }
}

}  // namespace Volleyball
