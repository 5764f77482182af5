#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "games/volleyball-springboard/volleyball/kit.h"

namespace Volleyball {

class Ball;
class Player;
class DolphinsFamilyMember;
class ZafisFamilyMember;
class PausePanel;
class WinPanel;
class C_Krab;
class C_Tuturial;
template <class T>
class SelectSelecteble;

/// How the match is played. One child plays against the computer's dolphins, under the rules for the youngest.
struct CrossSetings {
  struct MenuSetings {
    /// One player: the dolphins play by themselves and their skill buttons are hidden.
    static inline const bool IsSingle = true;
    /// A ready family member always sends the ball straight back, and a team passes at most twice.
    static inline const bool UnderFour = true;
  };
};

/// The points of the two sides. The first to five wins.
class Score {
 public:
  enum class Parameters { Single, Multiple };
  static constexpr int16_t MaxScore = 5;

  int16_t FirstPlayer() const { return _firstPlayer; }
  void SetFirstPlayer(int16_t points);
  int16_t SecondPlayer() const { return _secondPlayer; }
  void SetSecondPlayer(int16_t points);
  /// Adds a point to the family without telling anyone, as a key of the developer's does.
  void AddQuietlyToFirst() { ++_firstPlayer; }

  bool IsWin() const { return _firstPlayer > MaxScore - 1 || _secondPlayer > MaxScore - 1; }
  /// "3 : 5": the family's points, then the dolphins'.
  std::string ToString(Parameters parameters = Parameters::Single) const;

  engine::Event<const Score&>& OnScoreChange() { return _onScoreChange; }

 private:
  int16_t _firstPlayer = 0;
  int16_t _secondPlayer = 0;
  engine::Event<const Score&> _onScoreChange;
};

/// Delayed calls and random picks for the whole game. The calls run on a host that outlives the scene, and each is
/// tied to its callback's owner, so one whose owner has gone with its scene does nothing.
struct Feature {
  /// Calls the action once the game clock has moved on by that many seconds; at once, within the call, for none.
  static void Invoke(float seconds, engine::Action action);
  /// Stops every call still waiting.
  static void StopAllInvokes();

  /// Moves the object straight to the point at that speed, in the world or in its parent, then calls the action.
  static void MoveTowardsTo(engine::Ref<engine::Object> object, engine::Vec2 position, float speed,
                            engine::Action action = {});
  static void LocalyMoveTowardsTo(engine::Ref<engine::Object> object, engine::Vec2 position, float speed,
                                  engine::Action action = {});
  /// Closes on the point by a share of the way each frame until nearer than the root of `delta`.
  static void LerpTo(engine::Ref<engine::Object> object, engine::Vec2 position, float speed, float delta,
                     engine::Action action = {});
  /// Turns the object to that angle at so many degrees a second.
  static void Normolize(engine::Ref<engine::Object> object, float angle, float speed);
  /// Points the object at a place on the screen's plane, mirrored when the place is on its right.
  static void LookAt2D(engine::Object& object, engine::Vec2 position);
  static void RecursiveColorSet(engine::Object& object, engine::Color color);
  static void RecursivelyAction(engine::Object& object, const std::function<void(engine::Object&)>& action);

  template <class T>
  static T Some(const std::vector<T>& list) {
    return list.empty() ? T{} : list[engine::Random().Range(0, static_cast<int>(list.size()))];
  }
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
      std::swap(list[i], list[engine::Random().Range(0, i + 1)]);
  }
};

/// The scene's wiring: the two teams, the ball, the panels and the score's text.
class InterfaceGame final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate() const override;

  std::vector<engine::Ref<DolphinsFamilyMember>> Dolphins;
  std::vector<engine::Ref<ZafisFamilyMember>> ZafisFamily;
  engine::Ref<Ball> ball;
  engine::Ref<engine::Object> PauseButton;
  engine::Ref<PausePanel> pausePanel;
  engine::Ref<WinPanel> winPanel;
  engine::Ref<engine::WorldText> UiScoreText;
  engine::Ref<engine::Camera> MainCamera;
};

/// What the match and the menu have in common: the order in which they set themselves up.
class GameController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// 1 once play has begun; 0 before, and again after leaving for the main menu.
  static int& State();

 protected:
  void Awake() override;
  void Start() override;

  virtual void GameStart() = 0;
  virtual void ButtonInitor() = 0;
  virtual void SelectebleInit() = 0;
  virtual void GameInitor() = 0;
  virtual void PlaginInitor() = 0;

  engine::Ref<engine::Object> _Interface;
};

/// The match: the serve, the points, the win, and Escape to the map.
class VolleyballController final : public GameController {
 public:
  static engine::Ref<VolleyballController> Instance();
  /// The member that last touched the ball; empty at every serve and once it is gone.
  static engine::Ref<Player>& WhoSubmit();
  /// Whether the next serve is the first of a match, thrown from high above.
  static bool& IsFirstStart();

  ~VolleyballController() override;
  void Describe(engine::Fields& fields) override;

  InterfaceGame& Interface();
  Score& GetScore() { return _score; }

  /// Holds or lets go of the ball's flight for the pause panel.
  void GameEnable(bool enable);
  /// Scores for the side that did not drop the ball at the sender's feet, then serves again, or ends the match.
  void InitBall(engine::Ref<Player> sender);
  void Win();
  void DoGameOVER();
  void ShowBall();
  /// Starts every win effect again, or stops them.
  void StopEffects();

  engine::Ref<C_Tuturial> Tutor() const { return _tutor; }
  SelectSelecteble<Player>& Selector() { return *_selecteble; }
  bool isFirsHit = true;

 private:
  void Validate() const override;
  void GameStart() override;
  void ButtonInitor() override {}
  void SelectebleInit() override;
  void GameInitor() override;
  void PlaginInitor() override {}
  void Update() override;
  void OnDestroy() override;
  void PausePanelOpened();
  void PausePanelHidden();
  void Serve();

  Score _score;
  std::unique_ptr<SelectSelecteble<Player>> _selecteble;
  engine::Ref<InterfaceGame> _interface;
  engine::Ref<C_Krab> _krab;
  engine::Ref<engine::Object> _effects;
  engine::Ref<C_Tuturial> _tutor;
  bool _leaving = false;
};

/// Starts the match as the scene opens, and hands over to the finish panel once a side has five points.
class SceneValleyController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  engine::Routine GameOverFinish();

  engine::Ref<engine::Object> _clouds;
  engine::Ref<engine::Object> _text;
  bool gameoverReached = false;
};

/// The running score's text, and the dolphins' skill buttons, which only a second player would use.
class Ui final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void ScoreUpdate(const Score& score);

 private:
  void Start() override;
  engine::Ref<engine::Object> DolphinSkisl;
};

/// Five balls for each side, which light up one by one as its points come.
class VolleyBallScoreController final : public engine::Component {
 public:
  void RebuildBalls();

 private:
  void Start() override;
  void OnDisable() override;
  void Score_OnScoreChange(const Score& score);

  std::vector<engine::Ref<engine::SpriteRenderer>> list_NomboBalls;
  std::vector<engine::Ref<engine::SpriteRenderer>> list_DolphinBalls;
  engine::Ref<VolleyballController> _controller;
};

}  // namespace Volleyball
