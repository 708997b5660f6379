#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/update/UpdateKey.hpp"

namespace quarry {

/// A callback for the frame, fixed-step or late-frame list of an update provider. A member callback holds its
/// object by shared pointer, so the object lives while it is subscribed:
/// `updates->AddUpdate({engine::SharedFrom(this), &MiningModel::Step});` or `updates->AddUpdate([self] { ... });`
class UpdateCallback {
public:
    template <typename T, typename M>
    requires std::is_base_of_v<M, T> UpdateCallback(std::shared_ptr<T> object,
                                                    void (M::*method)())  // NOLINT(google-explicit-constructor)
        : key(object, method), function([object = std::move(object), method] { ((*object).*method)(); }) {}

    /// A callback without an object: it gets a number when added, which the addition returns.
    template <typename F>
    requires(std::is_invocable_r_v<void, F&> && !std::is_same_v<std::decay_t<F>, UpdateCallback>)
        UpdateCallback(F&& function)  // NOLINT(google-explicit-constructor)
        : function(std::forward<F>(function)) {}

    /// Unset for a callback without an object.
    [[nodiscard]] const UpdateKey& Key() const { return key; }
    [[nodiscard]] std::function<void()>& Function() { return function; }

private:
    UpdateKey key;
    std::function<void()> function;
};

}  // namespace quarry
