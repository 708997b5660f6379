#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/ListenerList.hpp"

namespace quarry {

/// Who an update subscription is: (object, member function) for a member callback, a number of its own for any
/// other callback. Equal keys name equal callbacks: `updates->RemoveUpdate({this, &MiningModel::Step});`
class UpdateKey {
public:
    UpdateKey() = default;
    template <typename T, typename M>
    UpdateKey(const T* object, void (M::*method)())  // NOLINT(google-explicit-constructor)
        : object(static_cast<const M*>(object)), method(toolkit::MethodKeyOf(method)) {}
    template <typename T, typename M>
    UpdateKey(const std::shared_ptr<T>& object, void (M::*method)())  // NOLINT(google-explicit-constructor)
        : UpdateKey(object.get(), method) {}

    [[nodiscard]] static UpdateKey Numbered(std::uint64_t number) {
        UpdateKey key;
        key.number = number;
        return key;
    }

    /// False for the default key, which names nothing.
    [[nodiscard]] bool IsSet() const { return object != nullptr || number != 0; }

    bool operator==(const UpdateKey&) const = default;

private:
    const void* object = nullptr;
    toolkit::MethodKey method{};
    std::uint64_t number = 0;
};

}  // namespace quarry
