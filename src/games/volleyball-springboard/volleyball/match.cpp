/*
 * Runs the match from serve to finish: it keeps the score, starts the next ball and closes the
 * game. The base GameController fixes the order of set-up, and VolleyballController fills in the
 * steps. OnBallFall leads to InitBall, which awards the point, and then either Win ends the match
 * or Serve sends the ball off again. Score changes reach Ui and VolleyBallScoreController by
 * event, while SceneValleyController polls for the win and brings on the finish. Feature's timed
 * calls and moves run on one host object that outlives the scene.
 */
#include "games/volleyball-springboard/volleyball/match.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/render/particles/particle_system.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/volleyball-springboard/volleyball/ball.h"
#include "games/volleyball-springboard/volleyball/beach.h"
#include "games/volleyball-springboard/volleyball/menu.h"
#include "games/volleyball-springboard/volleyball/panels.h"

namespace Volleyball {

using namespace engine;

namespace {

constexpr char kFirstHitKey[] = "firstHit";
constexpr char kSeaLoop[] = "sealoop";
constexpr char kWinLine[] = "count";
constexpr float kSeaVolume = 0.6f;
constexpr float kDolphinsCatchServe = 0.995f;
constexpr Vec3 kFirstServe{0, 7, 1};
constexpr Vec3 kServe{0, 0, 1};
constexpr float kToFinishPanel = 1;

// These values live outside any component, so they last through a scene change. Awake and the
// steps it calls must therefore set state, instance and isFirstStart again for a new match.
struct Statics {
  Ref<VolleyballController> instance;
  Ref<Player> whoSubmit;
  bool isFirstStart = true;
  int state = 0;
};

Statics& Shared() { return Global<Statics>(); }

/// The host of the game's delayed calls, which lasts from one scene to the next.
class FeatureHost final : public Component {
 public:
  static Ref<FeatureHost> Get() {
    auto& host = Global<Ref<FeatureHost>>();
    if (!host) {
      const auto object = Object::Create("Feature");
      object->KeepAcrossScenes();
      host = object->Add<FeatureHost>();
    }
    return host;
  }
};

Routine WaitAndCall(float seconds, Action action) {
  const float until = Time::Now() + seconds;
  co_await Until([until] { return Time::Now() >= until; });
  Guarded("A delayed call of the volleyball", [&] { action(); });
}

}  // namespace

void Score::SetFirstPlayer(int16_t points) {
  // The value is stored before the event, so listeners read the new score from the Score they are
  // handed.
  _firstPlayer = points;
  _onScoreChange.Raise(*this);
}

void Score::SetSecondPlayer(int16_t points) {
  _secondPlayer = points;
  _onScoreChange.Raise(*this);
}

std::string Score::ToString(Parameters /*parameters*/) const {
  return fmt::format("{} : {}", _firstPlayer, _secondPlayer);
}

void Feature::Invoke(float seconds, Action action) {
  // Zero or less runs the action before Invoke returns, with no frame in between; InitBall serves
  // by this path.
  if (seconds <= 0) {
    Guarded("A call of the volleyball", [&] { action(); });
    return;
  }
  FeatureHost::Get()->StartRoutine(WaitAndCall(seconds, std::move(action)));
}

void Feature::StopAllInvokes() {
  // Moves and turns run on the same host, so they stop along with the delayed calls, and their
  // closing actions are not called. The reference is read directly, since Get would create a host
  // just to stop it.
  if (auto& host = Global<Ref<FeatureHost>>()) host->StopAllRoutines();
}

namespace {

Routine Approach(Ref<Object> object, Vec2 position, float speed, bool local, Action action) {
  const auto where = [&] { return local ? object->LocalPosition() : object->Position(); };
  // The loop ends on exact equality, which works because MoveTowards lands on the target when a
  // step would pass it. The closing action is dropped if the object goes away on the way.
  while (object && where() != position) {
    const Vec2 step = MoveTowards(where(), position, speed * Time::Delta());
    local ? object->SetLocalPosition(step) : object->SetPosition(step);
    co_await NextFrame();
  }
  if (object) action();
}

Routine Close(Ref<Object> object, Vec2 position, float speed, float delta, Action action) {
  // delta is compared with the squared distance, so 0.01 ends the move within 0.1 of the target.
  // Each frame covers a share of what is left: speed 5 at 0.02 seconds closes a tenth, so the
  // object slows as it nears. Clamping the share to 1 prevents overshooting after a long frame.
  while (object && [&] {
    const Vec2 d = object->Position() - position;
    return glm::dot(d, d);
  }() > delta) {
    object->SetPosition(glm::mix(object->Position(), position, Clamp01(speed * Time::Delta())));
    co_await NextFrame();
  }
  if (object) action();
}

Routine Turn(Ref<Object> object, float angle, float speed) {
  while (object && object->LocalRotation() != angle) {
    const float left = angle - object->LocalRotation();
    const float step = speed * Time::Delta();
    // The last step sets the angle itself, so that the loop's equality test can succeed. The turn
    // follows the plain difference, not the shorter way round: 350 to 10 goes back through 340
    // degrees.
    object->SetLocalRotation(std::abs(left) <= step ? angle : object->LocalRotation() + std::copysign(step, left));
    co_await NextFrame();
  }
}

}  // namespace

void Feature::MoveTowardsTo(Ref<Object> object, Vec2 position, float speed, Action action) {
  FeatureHost::Get()->StartRoutine(Approach(object, position, speed, false, std::move(action)));
}

void Feature::LocalyMoveTowardsTo(Ref<Object> object, Vec2 position, float speed, Action action) {
  FeatureHost::Get()->StartRoutine(Approach(object, position, speed, true, std::move(action)));
}

void Feature::LerpTo(Ref<Object> object, Vec2 position, float speed, float delta, Action action) {
  FeatureHost::Get()->StartRoutine(Close(object, position, speed, delta, std::move(action)));
}

void Feature::Normolize(Ref<Object> object, float angle, float speed) {
  FeatureHost::Get()->StartRoutine(Turn(object, angle, speed));
}

void Feature::LookAt2D(Object& object, Vec2 position) {
  const Vec2 way = position - object.Position();
  object.SetRotation(Degrees(std::atan2(way.y, way.x)));
  // Taking the absolute value first keeps the mirrored scale negative when this is called again.
  if (way.x > 0) object.SetLocalScale({-std::abs(object.LocalScale().x), object.LocalScale().y});
}

void Feature::RecursiveColorSet(Object& object, Color color) {
  for (const auto& sprite : object.GetAllInChildren<SpriteRenderer>(Search::All)) sprite->SetColor(color);
}

void Feature::RecursivelyAction(Object& object, const std::function<void(Object&)>& action) {
  object.Walk(Search::All, [&](Object& each) { action(each); });
}

void InterfaceGame::Describe(Fields& fields) {
  fields.Required("dolphins", Dolphins);
  fields.Required("family", ZafisFamily);
  fields.Required("ball", ball);
  fields.Optional("pauseButton", PauseButton);
  fields.Required("pausePanel", pausePanel);
  fields.Required("winPanel", winPanel);
  fields.Required("scoreText", UiScoreText);
  fields.Optional("camera", MainCamera);
}

void InterfaceGame::Validate() const {
  if (Dolphins.size() < 2 || ZafisFamily.size() < 2) throw std::runtime_error("each team needs two members or more");
}

void GameController::Describe(Fields& fields) { fields.Optional("interface", _Interface); }

int& GameController::State() { return Shared().state; }

void GameController::Awake() {
  State() = 0;
  ButtonInitor();
  SelectebleInit();
  GameInitor();
}

void GameController::Start() {
  GameStart();
  // The game has already started here, so a standard exception from PlaginInitor is logged and
  // goes no further.
  try {
    PlaginInitor();
  } catch (const std::exception& failure) {
    Log::Error("GameController PlaginInitor Exception {}", failure.what());
  }
}

Ref<VolleyballController> VolleyballController::Instance() { return Shared().instance; }
Ref<Player>& VolleyballController::WhoSubmit() { return Shared().whoSubmit; }
bool& VolleyballController::IsFirstStart() { return Shared().isFirstStart; }

VolleyballController::~VolleyballController() = default;

void VolleyballController::Describe(Fields& fields) {
  GameController::Describe(fields);
  fields.Optional("krab", _krab);
  fields.Optional("effects", _effects);
  fields.Optional("tutor", _tutor);
  fields.Optional("isFirsHit", isFirsHit);
}

void VolleyballController::Validate() const {
  if (!_Interface || !_Interface->Get<InterfaceGame>()) throw std::runtime_error("'interface' needs an InterfaceGame");
}

InterfaceGame& VolleyballController::Interface() {
  // Looked up once and then kept. The dereference rests on Validate, which refuses a missing
  // _Interface or one without an InterfaceGame.
  if (!_interface) _interface = _Interface->Get<InterfaceGame>();
  return *_interface;
}

void VolleyballController::SelectebleInit() { _selecteble = std::make_unique<SelectSelecteble<Player>>(); }

void VolleyballController::GameInitor() {
  Preferences::SetInt(kFirstHitKey, 0);
  IsFirstStart() = true;
  Shared().instance = Ref<VolleyballController>(this);
  _score = Score();
  // The event belongs to Player's statics, not to this component, so OnDestroy must take the
  // handler off again.
  Player::Statics().OnBallFall.Add({this, &VolleyballController::InitBall});
  if (const auto panel = Interface().pausePanel) {
    panel->OnOpen().Add({this, &VolleyballController::PausePanelOpened});
    panel->OnHide().Add({this, &VolleyballController::PausePanelHidden});
  }
  auto sea = GetObject().Add<AudioSource>();
  sea->SetClip(QEL::AudioController::GetSound(kSeaLoop));
  sea->SetLoop(true);
  sea->SetVolume(kSeaVolume);
  sea->Play();
}

void VolleyballController::PausePanelOpened() {
  if (const auto menu = MenuController::Instance(); menu && menu->Countdown()) menu->Countdown()->SetPause(true);
}

void VolleyballController::PausePanelHidden() {
  // This lets go of the panel's hold alone; a ball also held by the hand stays still.
  GameEnable(true);
  if (const auto menu = MenuController::Instance(); menu && menu->Countdown()) menu->Countdown()->SetPause(false);
}

void VolleyballController::GameStart() {
  if (const auto store = Game::DataScript::Instance()) store->ChangeBackgroundMusic();
  // Only single play sets the dolphins Active here; otherwise this method leaves their state as it
  // was.
  if (!CrossSetings::MenuSetings::IsSingle) return;
  for (const auto& dolphin : Interface().Dolphins) {
    if (dolphin) dolphin->State = PlayerState::Active;
  }
}

void VolleyballController::GameEnable(bool enable) {
  const auto ball = Interface().ball;
  if (!ball) return;
  if (enable) {
    ball->Restore(Ball::Hold::Panel);
  } else {
    ball->Pause(Ball::Hold::Panel);
  }
}

void VolleyballController::InitBall(Ref<Player> sender) {
  DolphinsFamilyMember::Probability() = kDolphinsCatchServe;
  WhoSubmit() = nullptr;
  // The point goes to the side opposite the sender: at 3 : 5 a family sender makes it 3 : 6. A
  // null sender changes no score, so a call with one can simply bring on a serve.
  if (sender) {
    if (sender->IsFamily()) {
      _score.SetSecondPlayer(static_cast<int16_t>(_score.SecondPlayer() + 1));
    } else {
      _score.SetFirstPlayer(static_cast<int16_t>(_score.FirstPlayer() + 1));
    }
    if (_krab) _krab->f_KrabGol();
  }
  // The win is tested before the ball is placed, so no serve follows the deciding point.
  if (_score.IsWin()) {
    Win();
    return;
  }
  const auto ball = Interface().ball;
  if (!ball) return;
  if (IsFirstStart()) {
    ball->SetPosition(kFirstServe);
    IsFirstStart() = false;
  } else {
    ball->SetPosition(kServe);
  }
  // A flight sets the scale from the depth; back at depth 1, the ball needs scale 1 to match.
  ball->GetObject().SetLocalScale(1);
  Feature::Invoke(0, {this, &VolleyballController::Serve});
}

void VolleyballController::Serve() {
  std::vector<Ref<DolphinsFamilyMember>> dolphins;
  // Only members outside the family can receive the serve, and without a target no flight starts.
  // The empty effect list means that no dots are drawn ahead of it.
  for (const auto& each : Player::Statics().Players) {
    if (each && !each->IsFamily()) dolphins.push_back(each->GetObject().Get<DolphinsFamilyMember>());
  }
  if (const auto target = Feature::Some(dolphins); target && Interface().ball) {
    Interface().ball->Flight(target, {});
  }
}

void VolleyballController::Win() {
  // The particles play only when the first player is ahead; the steps after them run whoever has
  // won.
  if (_score.FirstPlayer() > _score.SecondPlayer() && _effects) {
    for (const auto& child : _effects->Children()) {
      if (const auto particles = child->Get<ParticleSystem>()) particles->Play();
    }
  }
  DoGameOVER();
  if (Interface().winPanel) Interface().winPanel->ShowPanel();
  SoundEffectsController::Play_By_Name(kWinLine);
}

void VolleyballController::DoGameOVER() {
  // Nobody waits for a ball any more.
  for (const auto& member : ZafisFamilyMember::Members()) {
    if (member) member->Unready();
  }
  const auto ball = Interface().ball;
  if (!ball) return;
  // The ball's flight ends here too: nobody catches, splashes or cheers behind the stars.
  ball->Stop();
  ball->GetObject().SetActive(false);
  if (ball->Shadow()) ball->Shadow()->SetEnabled(false);
}

// Undoes the hiding in DoGameOVER but starts no flight: Stop has ended the old one, so the ball
// waits for the next Flight or Fall.
void VolleyballController::ShowBall() {
  const auto ball = Interface().ball;
  if (!ball) return;
  ball->GetObject().SetActive(true);
  if (ball->Shadow()) ball->Shadow()->SetEnabled(true);
}

void VolleyballController::StopEffects() {
  if (!_effects) return;
  for (const auto& child : _effects->Children()) {
    if (const auto particles = child->Get<ParticleSystem>()) particles->Stop();
  }
}

void VolleyballController::Update() {
  // Selection needs an active ball, so hiding the ball in DoGameOVER also stops the calls to
  // Select.
  if (Interface().ball && Interface().ball->GetObject().IsActiveInHierarchy() && _selecteble) _selecteble->Select();
  if (Input::IsHeld(Key::Escape) && State() == 1 && !_leaving &&
      !QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel()) {
    // Escape is tested as held, which can be true for many frames; this flag makes the scene
    // switch happen once.
    _leaving = true;
    QEL::SceneLoader::SwitchToScene(QEL::Scenes::Map, -1);
  }
}

void VolleyballController::OnDestroy() {
  // A newer controller may have registered itself already, so the shared instance is cleared only
  // if it is still this one.
  if (Shared().instance.Get() == this) Shared().instance = nullptr;
  _score = Score();
  Player::Statics().OnBallFall.Remove({this, &VolleyballController::InitBall});
}

void SceneValleyController::Describe(Fields& fields) {
  fields.Optional("clouds", _clouds);
  fields.Optional("text", _text);
}

void SceneValleyController::Start() {
  if (const auto menu = Get<MenuController>()) menu->PlayButton_Click5();
}

void SceneValleyController::Update() {
  const auto controller = VolleyballController::Instance();
  if (!controller) return;
  auto& score = controller->GetScore();
  if (Input::WentDown(Key::F)) score.AddQuietlyToFirst();
  // The score is polled each frame, and the flag lets the finish start only once. After a win
  // through InitBall, DoGameOVER has already run; calling it again repeats the same steps to the
  // same end.
  if (gameoverReached || !score.IsWin()) return;
  gameoverReached = true;
  controller->DoGameOVER();
  StartRoutine(GameOverFinish());
}

Routine SceneValleyController::GameOverFinish() {
  // The panels are looked for among the hidden too, and one that is missing is passed over: the stars come regardless.
  // The pause is over at once: its button answers no more, and a panel on its way in goes away again.
  const auto controller = VolleyballController::Instance();
  if (controller && controller->Interface().PauseButton) {
    for (const auto& collider : controller->Interface().PauseButton->GetAll<Collider>()) collider->SetEnabled(false);
  }
  // Called both before the wait and at the end, so a panel that opened or was still moving during
  // that second is closed as well.
  const auto closePause = [] {
    if (const auto pause = Helpers::Find("PausePanel")) {
      if (const auto panel = pause->Get<PausePanel>()) panel->HideAtOnce();
      pause->SetActive(false);
    }
  };
  closePause();
  co_await Seconds(kToFinishPanel);
  if (const auto inGame = Helpers::Find("PanelInGame")) inGame->SetActive(false);
  if (const auto now = VolleyballController::Instance(); now && now->Interface().pausePanel) {
    now->Interface().pausePanel->HidePanel();
  }
  closePause();
  if (const auto finish = Game::FinishController::Instance()) finish->Stars3();
}

void Ui::Describe(Fields& fields) { fields.Optional("dolphinSkills", DolphinSkisl); }

void Ui::Start() {
  const auto controller = VolleyballController::Instance();
  if (!controller) return;
  // The score is shown once by hand, because the event is raised only on later changes.
  ScoreUpdate(controller->GetScore());
  controller->GetScore().OnScoreChange().Add({this, &Ui::ScoreUpdate});
  if (DolphinSkisl) DolphinSkisl->SetActive(!CrossSetings::MenuSetings::IsSingle);
}

void Ui::ScoreUpdate(const Score& score) {
  const auto controller = VolleyballController::Instance();
  if (!controller || !controller->Interface().UiScoreText) return;
  controller->Interface().UiScoreText->SetText(
      score.ToString(CrossSetings::MenuSetings::IsSingle ? Score::Parameters::Single : Score::Parameters::Multiple));
}

void VolleyBallScoreController::Start() {
  _controller = VolleyballController::Instance();
  if (_controller) _controller->GetScore().OnScoreChange().Add({this, &VolleyBallScoreController::Score_OnScoreChange});
  constexpr float kDim = 0.4f;
  // Objects are found by names such as "BallNombo (1)", in rising order, so list index n - 1
  // belongs to point n as long as none is missing.
  for (int n = 1; n <= Score::MaxScore; ++n) {
    for (auto [prefix, list] :
         {std::pair{"BallNombo (", &list_NomboBalls}, std::pair{"BallDolphin (", &list_DolphinBalls}}) {
      const auto image = Helpers::Find<SpriteRenderer>(fmt::format("{}{})", prefix, n));
      if (!image) continue;
      image->SetAlpha(kDim);
      list->push_back(image);
    }
  }
}

void VolleyBallScoreController::OnDisable() {
  if (_controller)
    _controller->GetScore().OnScoreChange().Remove({this, &VolleyBallScoreController::Score_OnScoreChange});
}

void VolleyBallScoreController::Score_OnScoreChange(const Score& score) {
  QEL::Debug::Log(QEL::QELDebug::Game, "{}   {}", score.FirstPlayer(), score.SecondPlayer());
  RebuildBalls();
}

void VolleyBallScoreController::RebuildBalls() {
  if (!_controller) return;
  const auto& score = _controller->GetScore();
  const auto light = [](const std::vector<Ref<SpriteRenderer>>& balls, int points) {
    // Three points light indices 0, 1 and 2, and those already lit are skipped. The smaller of
    // points and list size keeps the index in range, and nothing here dims a ball again.
    for (int n = 0; n < std::min<int>(points, static_cast<int>(balls.size())); ++n) {
      if (!balls[n] || balls[n]->GetColor().a >= 1) continue;
      balls[n]->SetAlpha(1);
    }
  };
  light(list_NomboBalls, score.FirstPlayer());
  light(list_DolphinBalls, score.SecondPlayer());
}

}  // namespace Volleyball
