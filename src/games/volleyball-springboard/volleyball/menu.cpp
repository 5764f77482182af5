/*
 * Leads from the play button to the first serve. PlayButton_Click5 glides the camera over the
 * beach, the camera's arrival parts the clouds, the clouds' end starts the count, and the count's
 * end asks the VolleyballController for the ball. Each step starts the next through a tween
 * callback or an event joined in GameStart. The game flag lives in a shared record, which the
 * panels read and reset. The other handlers open links and the exit panel, whose events switch the
 * menu buttons off and on.
 */
#include "games/volleyball-springboard/volleyball/menu.h"

#include "engine/device/device.h"
#include "engine/physics/colliders.h"
#include "engine/services/link_opener.h"
#include "engine/tween/tweens.h"
#include "framework/core/settings.h"
#include "games/volleyball-springboard/volleyball/beach.h"

namespace Volleyball {

using namespace engine;

namespace {

constexpr float kCloudsAway = 15;
constexpr float kCloudSeconds = 2;
constexpr float kCameraY = -0.4f;
constexpr float kCameraSeconds = 0.5f;
// Serves both as the length of the count and as the fewest words Validate accepts, so raising it
// to 4 would also refuse a scene with three phrases.
constexpr int kCount = 3;
constexpr float kWordSeconds = 1;
constexpr float kShrunk = 1.0f / 15;
constexpr char kCountLine[] = "rstg";

struct Statics {
  Ref<MenuController> instance;
  bool isGame = false;
  bool isEasy = false;
};

Statics& Shared() { return Global<Statics>(); }

}  // namespace

// Records where the clouds stand before it moves them, so a second start must come after
// f_ReturnToStartPos; otherwise the parted places would be kept as the start. Clouds 0, 2, 4 go to
// x = -15, clouds 1, 3, 5 to x = 15.
void C_CloudEffect::f_Start() {
  _startPos.clear();
  const auto clouds = GetObject().Children();
  for (size_t i = 0; i < clouds.size(); ++i) {
    const auto& cloud = clouds[i];
    _startPos.push_back(cloud->LocalPosition());
    auto move = LocalMoveXTo(cloud, i % 2 == 1 ? kCloudsAway : -kCloudsAway, kCloudSeconds).SetEase(Ease::Linear);
    // All clouds travel for the same two seconds, so the end of the first stands for the end of
    // all and the event is raised once per start.
    if (i == 0) move.OnComplete({this, [this] { _onComplete.Raise(); }});
  }
}

void C_CloudEffect::f_ReturnToStartPos() {
  const auto clouds = GetObject().Children();
  if (_startPos.size() < clouds.size())
    Log::Error("The clouds have no start to go back to for {} of {}", clouds.size() - _startPos.size(), clouds.size());
  for (size_t i = 0; i < clouds.size() && i < _startPos.size(); ++i) {
    // A tween still running would go on moving the cloud after it was put back.
    Tweens::Of(clouds[i]).Kill();
    clouds[i]->SetLocalPosition(_startPos[i]);
  }
}

void C_TextEffect::Describe(Fields& fields) {
  fields.Required("text", _textMesh);
  fields.Required("phrazes", _phrazes);
}

void C_TextEffect::Validate() const {
  if (_phrazes.size() < kCount) throw std::runtime_error("the count needs three words or more");
}

void C_TextEffect::Start() {
  _textMesh->SetSortingLayer("UI");
  _startScale = _textMesh->GetObject().LocalScale();
}

// Puts up the word for a step counted from 0; -1 blanks the text between words. The size is cast
// to int because -1 compared with an unsigned size would become huge and be logged as a missing
// word.
void C_TextEffect::Show(int index) {
  // A count longer than its words shows nothing for the steps that have none.
  if (index >= static_cast<int>(_phrazes.size())) {
    Log::Error("The count has no word for step {} of its {}", index + 1, _phrazes.size());
    index = -1;
  }
  _textMesh->SetText(index >= 0 ? _phrazes[index] : "");
}

// Call it between counts: the scale read here is the one each word is restored to, and during a
// count it would be a partly shrunk one.
void C_TextEffect::f_Start(int time) {
  _startScale = _textMesh->GetObject().LocalScale();
  StartRoutine(f_StartTimer(time));
  Show(0);
}

void C_TextEffect::SetPause(bool pause) {
  isPause = pause;
  if (pause) {
    _shrink.Pause();
  } else {
    _shrink.Play();
  }
}

// Shows, shrinks and blanks one word per step, then raises the completion event. With kCount = 3
// that takes about three seconds, plus the time spent paused.
Routine C_TextEffect::f_StartTimer(int time) {
  _counting = true;
  SoundEffectsController::Play_By_Name(kCountLine);
  for (int i = 0; i < time; ++i) {
    Show(i);
    co_await While([this] { return isPause; });
    const auto text = Ref<Object>(_textMesh->GetObject());
    _shrink = ScaleTo(text, kShrunk, kWordSeconds).SetEase(Ease::Linear);
    // SetPause reaches only the tween held at that moment, so a new one has to be stopped here if
    // the count is already paused.
    if (isPause) _shrink.Pause();
    co_await _shrink;
    co_await While([this] { return isPause; });
    // The shrink leaves the text at a fifteenth of its size; the next word has to start from full
    // scale.
    text->SetLocalScale(_startScale);
    Show(-1);
  }
  _counting = false;
  _onComplete.Raise();
}

Ref<MenuController> MenuController::Instance() { return Shared().instance; }
bool& MenuController::IsGame() { return Shared().isGame; }
bool& MenuController::IsEasy() { return Shared().isEasy; }

void MenuController::Describe(Fields& fields) {
  GameController::Describe(fields);
  fields.Optional("buttons", Buttons);
  fields.Optional("exitPanel", exitPanel);
  fields.Required("clouds", _clouds);
  fields.Required("text", _text);
  // The settings' site goes in first, as the default for the optional field below it.
  URL = QEL::QELSettings::Settings().publisher_site_url;
  fields.Optional("URL", URL);
  fields.Action("SiteButton_Click", this, &MenuController::SiteButton_Click);
  fields.Action("f_Site", this, &MenuController::f_Site);
  fields.Action("f_Rate", this, &MenuController::f_Rate);
  fields.Action("PlayButton_Click2", this, &MenuController::PlayButton_Click2);
  fields.Action("ExitButton_Click", this, &MenuController::ExitButton_Click);
}

void MenuController::GameInitor() {
  if (!exitPanel) return;
  exitPanel->OnOpen().Add({this, [this] { EnabledButtons(false); }});
  exitPanel->OnHide().Add({this, [this] { EnabledButtons(true); }});
}

void MenuController::GameStart() {
  Shared().instance = Ref<MenuController>(this);
  _clouds->OnComplete().Add({this, [this] { _text->f_Start(kCount); }});
  _text->OnComplete().Add({this, &MenuController::CountdownDone});
}

// Last link of the chain; without a controller in the scene no ball is asked for.
void MenuController::CountdownDone() {
  if (const auto controller = VolleyballController::Instance()) controller->InitBall(nullptr);
}

void MenuController::PlayButton_Click5() {
  IsEasy() = false;
  State() = 1;
  IsGame() = true;
  const auto camera = Camera::Main();
  if (!camera) {
    // With no camera to move, the chain goes on at once instead of waiting for a glide that never
    // ends.
    CameraArrived();
    return;
  }
  // To the middle of the beach, a little low; the camera keeps its own depth.
  MoveTo(camera->GetObject(), Vec2(0, kCameraY), kCameraSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, &MenuController::CameraArrived});
}

// Clouds and count belong to a first start only; at any other start the chain ends here. A first
// start takes about 0.5 s of glide, 2 s of clouds and 3 s of words.
void MenuController::CameraArrived() {
  if (VolleyballController::IsFirstStart()) _clouds->f_Start();
}

void MenuController::PlayButton_Click2() {
  IsEasy() = true;
  State() = 1;
  IsGame() = true;
}

void MenuController::ExitButton_Click() {
  if (exitPanel) exitPanel->ShowPanel();
}

void MenuController::SiteButton_Click() {
  OpenLink("market://search?q=pub:" + QEL::QELSettings::Settings().publisher_name);
}

void MenuController::f_Site() {
  if (!URL.empty()) OpenLink(URL);
}

void MenuController::f_Rate() { OpenLink("market://details?id=" + Device::AppIdentifier()); }

// Switches only the colliders, so the buttons stay in view but cannot be hit. Empty entries in the
// list are skipped.
void MenuController::EnabledButtons(bool enable) {
  for (const auto& button : Buttons) {
    if (!button) continue;
    for (const auto& collider : button->GetObject().GetAll<Collider>()) collider->SetEnabled(enable);
  }
}

}  // namespace Volleyball
