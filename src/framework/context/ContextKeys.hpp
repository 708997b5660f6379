#pragma once

namespace quarry {

/// Names of a context's own core bindings (a `toolkit::BindingName` reads them as their numbers):
/// `in.Get(rootObject, CONTEXT_VIEW);`
enum ContextKeys : int {
    /// The context itself.
    CONTEXT = 0,
    /// The context's root scene object.
    CONTEXT_VIEW = 1,
    /// The context's event dispatcher.
    CONTEXT_DISPATCHER = 2,
};

}  // namespace quarry
