#pragma once

#include <memory>

namespace quarry {

class MVCContext;

/// The first context that finished its core components, for views that register with it instead of searching
/// their parents. It is kept for the whole run and never replaced.
class ViewOperationHandler {
public:
    ViewOperationHandler() = delete;

    /// Keeps the context unless one is kept already.
    static void Init(const std::shared_ptr<MVCContext>& context);
    /// Null until a context was given.
    [[nodiscard]] static std::shared_ptr<MVCContext> FirstMVCContext();
};

}  // namespace quarry
