#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "games/slide-river/water-crossing/water_line.h"

namespace WaterCrossing {

/// Drives the family's animators in a cut-scene: walking ("IsRun") and talking ("IsTalk"). The scene may call any
/// of these, from a timeline or an animation event.
class CutsceneCore : public engine::Component {
 public:
  // The places of the family in `family`.
  static constexpr int Nombo = 0;
  static constexpr int Orvik = 1;
  static constexpr int Mama = 2;
  static constexpr int Papa = 3;

  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::Animator> nomboAnim() const { return family.at(Nombo); }
  engine::Ref<engine::Animator> orvikAnim() const { return family.at(Orvik); }
  engine::Ref<engine::Animator> mamaAnim() const { return family.at(Mama); }
  engine::Ref<engine::Animator> papaAnim() const { return family.at(Papa); }

  void SetWalk(int familyId, bool isWalk);
  void NomboWalk() { SetWalk(Nombo, true); }
  void OrvikWalk() { SetWalk(Orvik, true); }
  void MamaWalk() { SetWalk(Mama, true); }
  void PapaWalk() { SetWalk(Papa, true); }
  void NomboStopWalk() { SetWalk(Nombo, false); }
  void OrvikStopWalk() { SetWalk(Orvik, false); }
  void MamaStopWalk() { SetWalk(Mama, false); }
  void PapaStopWalk() { SetWalk(Papa, false); }

  void SetTalk(int familyId, bool isTalk);
  void SetTalkNombo(bool isTalk) { SetTalk(Nombo, isTalk); }
  void SetTalkOrvik(bool isTalk) { SetTalk(Orvik, isTalk); }
  void SetTalkMama(bool isTalk) { SetTalk(Mama, isTalk); }
  void SetTalkPapa(bool isTalk) { SetTalk(Papa, isTalk); }

  /// All set off, one after another.
  void WalkAll();
  /// All stop, one after another.
  void StopAll();

 protected:
  void Validate() const override;

 private:
  engine::Routine SetWalkInTurn(bool isWalk, float between);

  std::vector<engine::Ref<engine::Animator>> family;
};

/// The way in to the water crossing: the family walk up to the river while logs come down the waterfall, the father
/// says what they will do and hops clumsily on to the first block, and the crossing begins.
class MG4CutsceneStart final : public CutsceneCore {
 public:
  static constexpr float kFirstLog = 0.5f;
  static constexpr float kLogEvery = 10.5f;
  static constexpr float kLogEveryFivePlus = 7;
  /// From the father's landing to the crossing.
  static constexpr float kBeforeTheGame = 4;

  void Describe(engine::Fields& fields) override;

  /// Begins the dialogue, once the family have walked up. The scene calls it.
  void StartDialog();
  void InitNewWood();

 private:
  void Validate() const override;
  void Awake() override;
  void Start() override;
  engine::Routine DialogAction();

  engine::Ref<engine::Object> endJumpPos;
  WaterLine waterLine;
  engine::Asset<engine::Template> woodTemplate;
  std::vector<engine::Asset<engine::Picture>> woodSprites;
  engine::Ref<engine::Animator> mainAmimator;
  bool _isDialogStarted = false;
};

}  // namespace WaterCrossing
