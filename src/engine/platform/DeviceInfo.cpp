/*
 * Answers from values fixed at compile time: predefined platform macros and QUARRY_VERSION.
 */
#include "engine/platform/DeviceInfo.hpp"

namespace engine {

RuntimePlatform DeviceInfo::Platform() const {
#if defined(__ANDROID__)
    // Tested before the fallback, which would otherwise report an Android build as Linux.
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::MacDesktop;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsDesktop;
#else
    return RuntimePlatform::Linux;
#endif
}

std::string DeviceInfo::ApplicationVersion() const {
    return QUARRY_VERSION;
}

}  // namespace engine
