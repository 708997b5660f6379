#pragma once

#include <string>

#include "engine/platform/IDeviceInfo.hpp"

namespace engine {

/// The machine this build runs on and the version it was built as.
class DeviceInfo final : public IDeviceInfo {
public:
    [[nodiscard]] RuntimePlatform Platform() const override;
    [[nodiscard]] std::string ApplicationVersion() const override;
};

}  // namespace engine
