/*
 * Both answers are read from the device at each call, so nothing here has to be set up first.
 */
#include "framework/core/editor_bridge.h"

#include "engine/device/device.h"

namespace QEL::Utility::EditorBridge {

engine::Platform GetTargetPlatform() { return engine::Device::GetPlatform(); }

std::string GetApplicationBundle(engine::Platform /*platform*/) { return engine::Device::AppIdentifier(); }

}  // namespace QEL::Utility::EditorBridge
