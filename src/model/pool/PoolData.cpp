/*
 * Hands out scene objects by key and takes them back, moving each between two dictionaries of
 * lists: `_poolDict` for free items and `_releasedPoolDict` for those in use. GetItem reuses a
 * free item or falls to CreateInstance, then tells the item it is in use; ReleaseItem reverses
 * this. Both dictionaries are searched by the item's own PoolKey, so that key must not change
 * while the pool holds the item.
 */
#include "model/pool/PoolData.hpp"

#include <algorithm>
#include <utility>

#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "model/bundles/AssetBundleVO.hpp"
#include "model/bundles/IAssetBundleListModel.hpp"
#include "model/utils/LogUtils.hpp"

namespace quarry {

PoolData::PoolData(AssetBundleType type, std::shared_ptr<AssetBundleVO> assetBundleVO,
                   std::shared_ptr<IAssetBundleListModel> assetBundles, engine::GameObject& poolList)
    : type(type),
      _assetBundleVO(std::move(assetBundleVO)),
      assetBundles(std::move(assetBundles)),
      _parent(poolList.CreateChild(std::string(AssetBundleTypeName(type)))) {}

std::shared_ptr<pool::IPoolable> PoolData::GetItem(std::string_view poolKey, const PoolItemType& itemType) {
    ItemList& free = ListOf(_poolDict, poolKey);
    std::shared_ptr<pool::IPoolable> item;
    if (!free.empty()) {
        // Released items join the back of the list, so the front has been free the longest: after
        // A, B and C are released in turn, this takes A and leaves B, C.
        item = free.front();
        free.erase(free.begin());
        ListOf(_releasedPoolDict, poolKey).push_back(item);
    } else {
        // Passing true files the new item as handed out at once, so only the reuse branch has to
        // move an item between lists.
        item = CreateInstance(poolKey, itemType, true);
    }
    if (item) {
        item->OnGetFromPool();
    }
    return item;
}

std::shared_ptr<pool::IPoolable> PoolData::CreateInstance(std::string_view poolKey, const PoolItemType& itemType,
                                                          bool useAuto) {
    const std::shared_ptr<AssetBundleVO> bundle = BundleToCreateFrom();
    if (!bundle) {
        LogUtils::LogError(*this, "No " + std::string(AssetBundleTypeName(type)) + " bundle is registered to make " +
                                      std::string(poolKey) + " from");
        return nullptr;
    }
    const std::shared_ptr<const engine::Template> asset = bundle->LoadAsset(poolKey);
    if (!asset) {
        return nullptr;
    }
    const std::shared_ptr<engine::GameObject> copy = asset->Instantiate(_parent.get());
    std::shared_ptr<pool::IPoolable> item = itemType.FindOn(*copy);
    if (!item) {
        LogUtils::LogError(*this, "The template " + std::string(poolKey) + " has no pooled " + itemType.Name() +
                                      "; its copy is destroyed");
        // The copy already sits in the scene under the pool's object and no list refers to it, so
        // without this it would stay there unused.
        copy->GetScene().Destroy(*copy);
        return nullptr;
    }
    // ReleaseItem and Holds look an item up by this key, so it must be set before the item is
    // listed or leaves the pool.
    item->SetPoolKey(std::string(poolKey));
    ItemList& free = ListOf(_poolDict, poolKey);
    ItemList& handedOut = ListOf(_releasedPoolDict, poolKey);
    (useAuto ? handedOut : free).push_back(item);
    return item;
}

void PoolData::ReleaseItem(const std::shared_ptr<pool::IPoolable>& poolable) {
    ItemList& handedOut = ListOf(_releasedPoolDict, poolable->PoolKey());
    const auto found = std::find(handedOut.begin(), handedOut.end(), poolable);
    // A second release, or an item of another pool, ends here before anything changes, so the free
    // list never holds an item twice.
    if (found == handedOut.end()) {
        return;
    }
    handedOut.erase(found);
    ListOf(_poolDict, poolable->PoolKey()).push_back(poolable);
    poolable->gameObject().SetParent(_parent.get());
    poolable->OnReturnFromPool();
}

bool PoolData::ContainsItem(const pool::IPoolable& item) const {
    return Holds(_poolDict, item) || Holds(_releasedPoolDict, item);
}

PoolData::ItemList& PoolData::ListOf(ItemDictionary& dictionary, std::string_view poolKey) {
    const auto found = dictionary.find(poolKey);
    return found != dictionary.end() ? found->second
                                     : dictionary.emplace(std::string(poolKey), ItemList{}).first->second;
}

bool PoolData::Holds(const ItemDictionary& dictionary, const pool::IPoolable& item) {
    // The key only narrows the search; the match is by address, since many items share one key.
    const auto found = dictionary.find(item.PoolKey());
    return found != dictionary.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&item](const std::shared_ptr<pool::IPoolable>& listed) { return listed.get() == &item; });
}

std::shared_ptr<AssetBundleVO> PoolData::BundleToCreateFrom() {
    // A bundle once found is kept for good, while a missing one is asked for again at each
    // creation, so a bundle registered later still works.
    if (!_assetBundleVO) {
        _assetBundleVO = assetBundles->GetAssetBundleVO(type);
    }
    return _assetBundleVO;
}

}  // namespace quarry
