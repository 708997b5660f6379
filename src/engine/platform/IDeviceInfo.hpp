#pragma once

#include <string>

#include "engine/platform/RuntimePlatform.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

/// What the game may ask about the machine it runs on. An object, so that models can be given it.
class IDeviceInfo : public virtual Object {
public:
    [[nodiscard]] virtual RuntimePlatform Platform() const = 0;
    /// The version the game reports everywhere (window title, --version, content server requests).
    [[nodiscard]] virtual std::string ApplicationVersion() const = 0;
};

}  // namespace engine
