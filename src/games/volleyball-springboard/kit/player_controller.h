#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "games/volleyball-springboard/kit/sound_effects.h"

namespace TwinKit {

enum class PlayerType { zAfi, orvik, mama, pApa, other, nonNomboCharacter };
enum class WalkDirection { left, right, none, inverse };
enum class WalkAnimType { Walk, SpecRun, Run, BagWalk };

/// A member of the family: walks to named points with its steps heard, turns, and moves its mouth while its voice
/// plays. The two kits animate it differently, and give it their own voice queue; see the subclasses.
class PlayerController : public engine::Component {
 public:
  enum class WalkSoundType { walkFloor, WalkSand, walkBefJump };
  struct WalkQueue {
    engine::Vec2 targetPosition{0};
    std::string pointName;
  };

  void Describe(engine::Fields& fields) override;

  /// Walks to the active object of that name. With `targetScale`, grows or shrinks to that share of its size on the
  /// way.
  void Walk(std::string_view pointName);
  void Walk(std::string_view pointName, float targetScale);
  /// Walks to a point in the world.
  void Walk(engine::Vec2 point);
  /// Walks so far from where it stands.
  void Walk(float dx, float dy = 0);
  /// Walks on to that object once it has arrived where it goes.
  void WalkAddQueue(std::string_view pointName);
  void WalkStop(WalkDirection direction);
  bool WalkCheck() const { return walkNow; }
  void WalkSetWalkAnimType(WalkAnimType type) { currentWalkAnimType = type; }
  /// Faces the point.
  void AutoSetDirection(float x, float y);
  void SetDirection(WalkDirection direction);
  /// Whether it faces left.
  bool FacesLeft() const;

  /// Polled once a frame: says the line and answers true until it has been said, then false once.
  bool Talk(std::string_view clipName, bool isStrongNameEqual);
  /// The same with one line of the list, drawn by chance.
  bool TalkDelayed_RandomPhrase(const std::vector<std::string>& clipName, bool isStrongNameEqual);
  void StopTalking();
  void Sit() { SitPose(); }
  /// The mouth moves, or stops, with no sound.
  void SimulateIdleTalking(bool isTalk) { Mouth(isTalk); }
  /// For animation events: tells whoever listens that a motion has ended.
  void CallAnimEnded() { AnimationEnded().Raise(); }
  virtual bool CheckAnim(std::string_view name) = 0;

  PlayerType playerType = PlayerType::other;
  float walkSpeed = 4.5f;
  float points = 0;
  WalkAnimType currentWalkAnimType = WalkAnimType::Walk;
  bool isWalkSound = false;
  WalkSoundType curWalkSoundType = WalkSoundType::walkFloor;

 protected:
  void Start() override;
  void Update() override;

  // What the two kits do differently.
  virtual engine::Event<>& AnimationEnded() = 0;
  virtual void OnWalkStart() {}
  virtual void OnWalkFrame() {}
  virtual void OnArrive() {}
  virtual void OnWalkStop() = 0;
  virtual void Mouth(bool on) = 0;
  virtual void SitPose() = 0;
  virtual float ArrivalDistance() const = 0;
  virtual void StopVoices() = 0;
  virtual int PlayAtOnce(std::string_view clip) = 0;
  virtual int PlayRandomAtOnce(const std::vector<std::string>& clips) = 0;
  virtual bool IsVoiceOn(int hash) = 0;

  /// Answers the poll of a line that has begun, whose hash is in `soundHash`.
  bool PollVoice();

  int soundHash = 0;
  bool amITalkingSomethingNow = false;
  bool walkNow = false;

 private:
  void Head(engine::Vec2 point, engine::Vec2 size, float distanceForScale);
  engine::Vec2 defaultPlayerSize{1};
  std::vector<WalkQueue> list_WalkQueue;
  engine::Ref<engine::AudioSource> walkSrc;
  engine::Vec2 targetPosition{0};
  engine::Vec2 targetPlayerSize{1};
  float distanseForScale = 0;
};

/// The character's voice through one kit's queue.
template <class Track>
class KitPlayerController : public PlayerController {
 public:
  using Queue = SoundEffectsController<Track>;
  /// Raised by `CallAnimEnded` of any character of this kit.
  static engine::Event<>& OnAnimationEnded() { return engine::Global<Ended>().event; }

 protected:
  engine::Event<>& AnimationEnded() override { return OnAnimationEnded(); }
  void StopVoices() override { Queue::StopAll(); }
  int PlayAtOnce(std::string_view clip) override { return Queue::StopAnd_Play_By_Name_Once(clip); }
  int PlayRandomAtOnce(const std::vector<std::string>& clips) override {
    return Queue::StopAnd_Play_By_Name_Random(clips, false);
  }
  bool IsVoiceOn(int hash) override { return Queue::IsThisClipEnded(hash); }

 private:
  struct Ended {
    engine::Event<> event;
  };
};

}  // namespace TwinKit
