#pragma once

#include <string>

#include "engine/scene/Object.hpp"

namespace quarry {

/// Checks the stored answer of one command.
class IResponseProcessor : public virtual engine::Object {
public:
    [[nodiscard]] virtual const std::string& Command() const = 0;
    virtual void SetCommand(std::string command) = 0;
};

}  // namespace quarry
