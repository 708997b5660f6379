#pragma once

#include "engine/scene/Object.hpp"

namespace engine {

/// Work that finishes in a later frame (a web request, a resource or bundle load). A routine can wait for it;
/// the wait always ends in a later routine phase, never inside the call that finished the work.
class IAsyncOperation : public virtual Object {
public:
    [[nodiscard]] virtual bool IsDone() const = 0;
    /// From 0 to 1.
    [[nodiscard]] virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
