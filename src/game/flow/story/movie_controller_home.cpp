// The sub-scenes at home: the morning, and the two talks after a day at the park.

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/flow/story/movie_controller.h"

namespace StartVideo {

using namespace engine;
using namespace QEL;

namespace {

constexpr Vec2 kHomeCameraPosition{0, 1};

constexpr float kBeforeNarration = 0.15f;
constexpr float kBeforeTalk = 0.1f;
constexpr float kBreath = 0.2f;
constexpr float kEntranceCue = 0.2f;  // the father's steps are heard so long before the narrator ends
constexpr float kUnseenSeconds = 0.1f;
constexpr float kWalkInSeconds = 4;
constexpr float kAfterWalkIn = 1.2f;
constexpr float kBeforeDeparture = 0.3f;

constexpr char kStand[] = "cutSc_room_idle1";
constexpr char kTalk[] = "cutSc_room_idle1Talk";
constexpr char kAnnounce[] = "cutSc_room_idle3Talk";
constexpr char kWalkIn[] = "cutSc_room_walkIN";
constexpr char kSit[] = "cutSc_room_sitt_idle1";
constexpr char kCheer[] = "Joyful_OK";

/// The children finish what they are doing, and listen.
void SettleChildren(const Family& family) {
  for (const Actor& child : {family.OrvikSkeleton, family.NomboSkeleton}) child->AddAnimation(0, kSit, true);
}

}  // namespace

// Checks the clips that the home routines play by name. The walk-in is asked of s1 alone, since
// FatherWalksIn works on that family. Mother animations are demanded for s1 and s5, whose routines
// call SetMomAnimation; the s5_2 talk never touches its mother, so it may go without.
void MovieController::ValidateHome() const {
  for (const HomeFamily* family : {&s1, &s5, &s5_2}) {
    family->FatherSkeleton->RequireClips({kStand, kTalk, kAnnounce});
    family->NomboSkeleton->RequireClips({kSit, kCheer});
    family->OrvikSkeleton->RequireClips({kSit, kCheer});
  }
  s1.FatherSkeleton->RequireClips({kWalkIn});
  s1.MotherSkeleton->RequireClips({kStand, kTalk});
  if (!s1.MotherAnimations || !s5.MotherAnimations) throw std::invalid_argument("s1 and s5 need motherAnimations");
}

void MovieController::Scene1_Config() {
  Game::DataScript::Instance()->m_isNewMap = true;
  ViewScene(SubScene::Morning);
  StartRoutine(Scene1_Start());
  // With the flag at false, the next Scene5_Config shows SecondHomeTalk and turns it to true, and
  // the one after that shows HomeTalk.
  Remembered()._isScene5First = false;
}

Routine MovieController::Scene1_Start() {
  const Actor father = s1.FatherSkeleton;
  const Actor mother = s1.MotherSkeleton;
  // Scene5_Config puts this size back later, because the outdoor sub-scenes set camera sizes of
  // their own.
  Remembered()._startCameraSize = m_MainCamera->Size();
  Init(m_Scene1_StartPosition);
  s1.SetKidsAnimation();
  s1.SetMomAnimation();
  LoopAtRandomFrame(father, kStand);
  co_await Seconds(kBeforeNarration);

  co_await Seconds(Say("n-47").TimeLeft() - kEntranceCue);
  // The steps begin 0.2 s before the narration ends. The whole entrance takes 0.1 + 4 + 1.2 = 5.3
  // s, so the father speaks about 5.1 s after the narrator falls silent.
  co_await FatherWalksIn();

  LoopAtRandomFrame(father, kTalk);
  Say("dv-8");
  SettleChildren(s1);
  co_await Seconds(AudioController::GetSoundLength(audio) + kBreath);
  LoopAtRandomFrame(father, kStand);

  co_await Cheer(s1.OrvikSkeleton, "ow-6");
  co_await Cheer(s1.NomboSkeleton, "vk-6");

  Loop(mother, kTalk);
  co_await Seconds(Say("mv-1").TimeLeft() + kBreath);
  Loop(mother, kStand);

  LoopAtRandomFrame(father, kAnnounce);
  co_await Seconds(Say("dv-10").TimeLeft() + kBreath);
  father->SetEmptyAnimation(1);
  co_await Seconds(kBeforeDeparture);

  PutBallAway();
  // Killed before Scene2_Config and not after it, so that tweens started for the drive are not
  // caught as well.
  Tweens::All().Kill();
  Scene2_Config();
}

Routine MovieController::FatherWalksIn() {
  const Actor father = s1.FatherSkeleton;
  AudioController::PlaySound("fx-11", StreamGroup::FX, 1, true);
  // The clip brings him from outside to where he is put, so he is hidden until it has taken hold.
  father->GetObject().SetPosition(m_FatherFinishPosition->Position());
  father->SetAnimation(0, kWalkIn, false);
  father->SetEnabled(false);
  co_await Seconds(kUnseenSeconds);
  father->SetEnabled(true);
  // This time is not read from the clip. The standing loop takes over after 4 s, whatever frame
  // the walk-in has reached, so a longer or shorter clip needs a new kWalkInSeconds.
  co_await Seconds(kWalkInSeconds);

  LoopAtRandomFrame(father, kStand);
  AudioController::StopSound("fx-11");
  co_await Seconds(kAfterWalkIn);
}

// The child cheers for as long as the line is heard, not for the length of the clip, and then sits
// again. Both arguments are taken by value: the child is needed after the wait, when a reference
// might no longer hold.
Routine MovieController::Cheer(Actor child, std::string line) {
  child->SetAnimation(0, kCheer, false);
  co_await Seconds(Say(line).TimeLeft());
  LoopAtRandomFrame(child, kSit);
}

void MovieController::Scene5_Config() {
  Config({this, [this] {
            Memory& memory = Remembered();
            m_MainCamera->SetSize(memory._startCameraSize);
            SetCameraPosition(kHomeCameraPosition);
            // The flag is read and flipped inside the callback, so the two talks take turns with
            // each run of it.
            const bool first = memory._isScene5First;
            memory._isScene5First = !first;
            ViewScene(first ? SubScene::HomeTalk : SubScene::SecondHomeTalk);
            StartRoutine(first ? Scene5_Dialog() : Scene5_2_Dialog());
          }});
}

Routine MovieController::Scene5_Dialog() {
  // Takes the second marker, so the list needs at least two. Rotation and tilt are copied from it,
  // but not the position.
  const Ref<Object> mothersPlace = m_Scene5_StartPosition[1];
  s5.MotherSkeleton->GetObject().SetRotation(mothersPlace->Rotation());
  s5.MotherSkeleton->GetObject().SetLocalTilt(mothersPlace->LocalTilt());
  s5.SetMomAnimation();
  co_await TalkOfGoingAgain(s5);
  PutBallAway();
  EndHomeTalk();
}

Routine MovieController::Scene5_2_Dialog() {
  co_await TalkOfGoingAgain(s5_2);
  EndHomeTalk();
}

// The part that both talks share. The family comes by value because the routine goes on using it
// after each wait. The caller is left to end the sub-scene.
Routine MovieController::TalkOfGoingAgain(HomeFamily family) {
  const Actor father = family.FatherSkeleton;
  family.SetKidsAnimation();
  co_await Seconds(kBeforeTalk);

  SettleChildren(family);
  // The talk runs at normal speed, whatever scale was in force before.
  Time::SetScale(1);
  Loop(father, kTalk);
  co_await Seconds(Say(Random().Pick(m_ThierdPhrase)).TimeLeft() + kBreath);
  LoopAtRandomFrame(father, kStand);

  co_await Cheer(family.NomboSkeleton, "vk-6");
  co_await Cheer(family.OrvikSkeleton, "ow-6");

  Loop(father, kAnnounce);
  co_await Seconds(Say("dv-10").TimeLeft() + kBreath);
}

// Tweens go first, so that none begun by Scene3_Config is killed, and the flag is set before that
// call so that what follows already sees it.
void MovieController::EndHomeTalk() {
  Tweens::All().Kill();
  Remembered()._isFastCutScene = true;
  Scene3_Config();
}

}  // namespace StartVideo
