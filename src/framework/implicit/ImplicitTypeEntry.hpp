#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.hpp"
#include "framework/implicit/ImplicitBoundType.hpp"
#include "toolkit/BindingName.hpp"

namespace quarry {

class IMVCMediationBinder;

/// One type of a module with the binding marks it carries.
struct ImplicitTypeEntry {
    using Make = std::shared_ptr<engine::Object> (*)();

    /// On an interface: the class a binding of it makes by default.
    struct DefaultImplementation {
        ImplicitBoundType binding;
        Make make;
        bool isCrossContext = false;
    };
    /// On a class: one "implements" mark, for an interface or for the class itself.
    struct ImplementsMark {
        ImplicitBoundType binding;
        bool isCrossContext = false;
        /// None when the mark gives no name.
        toolkit::BindingName name;
    };

    /// Dotted, as "quarry.mine.views"; an empty path is never scanned.
    std::string namespacePath;
    std::string name;
    std::optional<DefaultImplementation> defaultImplementation;
    std::vector<ImplementsMark> implementsMarks;
    /// Makes the class the implements marks bind.
    Make make = nullptr;
    /// Binds the view type to its mediator type, for a view or a mediator that names the other.
    void (*bindMediation)(IMVCMediationBinder& binder) = nullptr;
};

}  // namespace quarry
