#pragma once

namespace QEL::SplashMovie {

/// A start-up hook: plays the settings' splash video, if they name one, over the whole screen.
/// The first transition waits for its end.
void Play();

}  // namespace QEL::SplashMovie
