#pragma once

#include "framework/context/FrameworkBinder.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

/// A context's injection binder: the toolkit's, with the framework's `UnbindAll`.
class MVCInjectionBinder final : public toolkit::InjectionBinder, public FrameworkBinder {
public:
    /// Only this binder's own bindings go; the shared cross-context ones are untouched.
    void UnbindAll() override;
    /// Every own binding, core types included (the end of the run).
    void UnbindEverything();
};

}  // namespace quarry
