#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace quarry {

/// Calls a callback only when one is set.
class ActionUtils {
public:
    ActionUtils() = delete;

    /// The arguments take the callback's own parameter types, so `SafeInvoke(onProgress, 1)` serves a
    /// `std::function<void(double)>`.
    template <typename... TArgs>
    static void SafeInvoke(const std::function<void(TArgs...)>& action, std::type_identity_t<TArgs>... arguments) {
        if (action) {
            action(std::forward<TArgs>(arguments)...);
        }
    }
};

}  // namespace quarry
