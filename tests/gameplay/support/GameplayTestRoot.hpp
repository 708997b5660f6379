#pragma once

#include <functional>
#include <utility>

#include "framework/context/MVCContextRoot.hpp"

namespace quarry::testing_gameplay {

/// A root that lets the test bind its collaborators (stores, clocks, GUIDs) into the context after the context is
/// made and before its bindings are mapped, as the game's start-up does.
template <typename TContext>
class GameplayTestRoot final : public MVCContextRoot<TContext> {
public:
    /// Set before the root's object is activated.
    std::function<void(MVCContext&)> bindCollaborators;

protected:
    void AfterCreateBeforeStartContext() override {
        if (bindCollaborators) {
            bindCollaborators(*this->_typedContext);
        }
    }
};

}  // namespace quarry::testing_gameplay
