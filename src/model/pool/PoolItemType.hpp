#pragma once

#include <memory>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "model/pool/IPoolable.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry {

/// The component a pool takes from a new copy of a template: the first component of type T that is also a pooled
/// item. Lets the pools keep their items by their common interface whatever view type a caller asks for.
class PoolItemType {
public:
    template <typename T>
    [[nodiscard]] static constexpr PoolItemType Of() noexcept {
        return PoolItemType(toolkit::TypeKey::Of<T>(), &FindComponent<T>);
    }

    /// For log lines.
    [[nodiscard]] std::string Name() const { return type.Name(); }
    /// Nothing when the copy has no such component, or when it is no pooled item.
    [[nodiscard]] std::shared_ptr<pool::IPoolable> FindOn(const engine::GameObject& copy) const { return find(copy); }

private:
    using Finder = std::shared_ptr<pool::IPoolable> (*)(const engine::GameObject& copy);

    constexpr PoolItemType(toolkit::TypeKey type, Finder find) noexcept : type(type), find(find) {}

    template <typename T>
    static std::shared_ptr<pool::IPoolable> FindComponent(const engine::GameObject& copy) {
        return std::dynamic_pointer_cast<pool::IPoolable>(copy.GetComponent<T>());
    }

    toolkit::TypeKey type;
    Finder find;
};

}  // namespace quarry
