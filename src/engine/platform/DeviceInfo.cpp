#include "engine/platform/DeviceInfo.hpp"

namespace engine {

std::string DeviceInfo::ApplicationVersion() {
    return QUARRY_VERSION;
}

RuntimePlatform DeviceInfo::Platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::MacDesktop;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsDesktop;
#else
    return RuntimePlatform::Linux;
#endif
}

}  // namespace engine
