#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "model/pool/IPoolable.hpp"
#include "model/pool/PoolItemType.hpp"

namespace quarry {

/// The view pools, one per content bundle: every scene object the game shows many times is taken from them and
/// returned to them instead of being made and destroyed. An item's pool key is the name of the template it is
/// made from.
class IPoolListModel : public virtual engine::Object {
public:
    /// An item of the key from the pool of the bundle type, ready for use; it stays under the pool's object until
    /// the caller places it. Hands out the item free the longest, else makes one from the bundle's template.
    /// Nothing, after one error line, when no item can be made (no bundle, no template, no such component).
    /// Warning: the items of one key are all made from one template, so ask for a key always as the same type.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetPoolItem(std::string_view itemKey, AssetBundleType type) {
        return std::dynamic_pointer_cast<T>(GetPoolItem(itemKey, type, PoolItemType::Of<T>()));
    }
    [[nodiscard]] virtual std::shared_ptr<pool::IPoolable> GetPoolItem(std::string_view itemKey, AssetBundleType type,
                                                                       const PoolItemType& itemType) = 0;
    /// Returns an item to the pool that made it. Nothing for an object no pool made, nor for an item already free.
    virtual void ReleasePoolItem(const std::shared_ptr<engine::Object>& item) = 0;
    /// Nothing: pools fill on demand.
    virtual void Initialize() = 0;
};

}  // namespace quarry
