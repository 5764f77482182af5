#include "games/slide-river/rescue-tower/zaffi_script.h"

#include "engine/core/random.h"
#include "game/kit/helpers/skeleton_utils.h"

namespace ResqueTower {

using namespace engine;

namespace {

constexpr char kThrow[] = "throw";
/// The ring is in the air the moment the child taps, so there is no time to wind up.
constexpr float kWindUpSeconds = 0.5f;

}  // namespace

void ZaffiScript::Describe(Fields& fields) {
  fields.Required("skeleton", m_SkeletonAnimation);
  fields.Optional("animations", m_Animations);
  fields.Action("Throw", this, &ZaffiScript::Throw);
}

void ZaffiScript::Validate() const {
  if (m_Animations.empty()) throw std::runtime_error("the girl needs an idle animation");
  m_SkeletonAnimation->RequireClips(m_Animations);
  m_SkeletonAnimation->RequireClips({kThrow});
}

void ZaffiScript::Start() {
  m_SkeletonAnimation->OnComplete().Add({this, [this](std::string_view /*clip*/) { PlayIdle(); }});
  PlayIdle();
}

void ZaffiScript::PlayIdle() { m_SkeletonAnimation->SetAnimation(0, Random().Pick(m_Animations), false); }

void ZaffiScript::Throw() {
  ProjectExtension::SetAnimationAtFrame(*m_SkeletonAnimation, 0, kThrow, false, kWindUpSeconds);
}

}  // namespace ResqueTower
