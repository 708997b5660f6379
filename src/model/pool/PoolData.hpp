#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "model/pool/IPoolable.hpp"
#include "model/pool/PoolItemType.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace quarry {

class AssetBundleVO;
class IAssetBundleListModel;

/// The pool of one content bundle: items by pool key, each either free (ready to hand out, in the order they
/// became free) or handed out. An item is in exactly one of the two lists of its key.
class PoolData : public engine::Object {
public:
    /// Makes the pool's own object, named after the bundle type, under `poolList`. `assetBundleVO` may be nothing
    /// when the bundle is not registered yet: the pool asks `assetBundles` again when it must make an item.
    PoolData(AssetBundleType type, std::shared_ptr<AssetBundleVO> assetBundleVO,
             std::shared_ptr<IAssetBundleListModel> assetBundles, engine::GameObject& poolList);

    /// The item of the key free the longest, else a new one; handed out and told so (`OnGetFromPool`).
    /// Nothing when no item can be made.
    [[nodiscard]] std::shared_ptr<pool::IPoolable> GetItem(std::string_view poolKey, const PoolItemType& itemType);
    /// A new item of the key from the bundle's template, made under the pool's object: handed out when `useAuto`,
    /// else free. Nothing, after one error line, without a bundle, a template of that name or the component on the
    /// copy (the copy is then destroyed).
    std::shared_ptr<pool::IPoolable> CreateInstance(std::string_view poolKey, const PoolItemType& itemType,
                                                    bool useAuto);
    /// Takes a handed-out item back: free again, parented under the pool's object, told so (`OnReturnFromPool`).
    /// An item that is free already is left as it is: a view returned twice never gets two owners.
    void ReleaseItem(const std::shared_ptr<pool::IPoolable>& poolable);
    /// Whether the item is one of this pool's, free or handed out.
    [[nodiscard]] bool ContainsItem(const pool::IPoolable& item) const;

private:
    using ItemList = std::vector<std::shared_ptr<pool::IPoolable>>;
    using ItemDictionary = std::map<std::string, ItemList, std::less<>>;

    [[nodiscard]] static ItemList& ListOf(ItemDictionary& dictionary, std::string_view poolKey);
    [[nodiscard]] static bool Holds(const ItemDictionary& dictionary, const pool::IPoolable& item);
    [[nodiscard]] std::shared_ptr<AssetBundleVO> BundleToCreateFrom();

    AssetBundleType type;
    ItemDictionary _poolDict;
    ItemDictionary _releasedPoolDict;
    std::shared_ptr<AssetBundleVO> _assetBundleVO;
    std::shared_ptr<IAssetBundleListModel> assetBundles;
    std::shared_ptr<engine::GameObject> _parent;
};

}  // namespace quarry
