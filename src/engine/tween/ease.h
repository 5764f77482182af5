#pragma once

namespace engine {

/// How a change gathers and loses speed. Content writes these as `outBack`, `inOutSine`, and so on.
enum class Ease {
  Linear,
  Step,  ///< stays at the start, and jumps at the very end
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// How far the change has come after the fraction `t` of its time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

}  // namespace engine
