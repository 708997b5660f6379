/*
 * Routes each request to one PoolData per bundle type, made on first use and kept in a list
 * searched in order. Requests choose the pool by type, while releases carry no type and so ask
 * each pool in turn whether it holds the item. Inject must run before PostConstruct, and
 * PostConstruct before the first request, because new pools are created under `_poolParent`.
 */
#include "model/pool/PoolListModel.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "framework/context/ContextKeys.hpp"
#include "model/bundles/IAssetBundleListModel.hpp"
#include "model/config/LoadAsset.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void PoolListModel::Inject(toolkit::Injector& injector) {
    injector.Get(_contextView, CONTEXT_VIEW);
    injector.Get(_assetBundleListModel);
}

void PoolListModel::PostConstruct() {
    _poolParent = _contextView->CreateChild(std::string(kPoolListName));
    // The context view holds this model through its context, and its pooled views hold it through their mediators:
    // the pools' own object is all this model keeps, so that no cycle outlives the game.
    _contextView.reset();
    _data = LoadAsset<CD_PoolDataList>(kDataPath);
}

std::shared_ptr<pool::IPoolable> PoolListModel::GetPoolItem(std::string_view itemKey, AssetBundleType type,
                                                            const PoolItemType& itemType) {
    return GetPoolData(type)->GetItem(itemKey, itemType);
}

void PoolListModel::ReleasePoolItem(const std::shared_ptr<engine::Object>& item) {
    // A null item and an object that is not poolable both give null here and are ignored.
    const auto poolable = std::dynamic_pointer_cast<pool::IPoolable>(item);
    if (!poolable) {
        return;
    }
    if (const std::shared_ptr<PoolData> pool = GetPoolDataByItem(*poolable)) {
        pool->ReleaseItem(poolable);
    }
}

std::shared_ptr<PoolData> PoolListModel::GetPoolData(AssetBundleType type) {
    const auto found = std::find_if(_poolDataList.begin(), _poolDataList.end(),
                                    [type](const auto& entry) { return entry.first == type; });
    if (found != _poolDataList.end()) {
        return found->second;
    }
    auto pool = std::make_shared<PoolData>(type, _assetBundleListModel->GetAssetBundleVO(type), _assetBundleListModel,
                                           *_poolParent);
    // Storing the pool before returning it makes later calls for the type share its lists; a
    // second pool would not know the items of the first.
    _poolDataList.emplace_back(type, pool);
    return pool;
}

std::shared_ptr<PoolData> PoolListModel::GetPoolDataByItem(const pool::IPoolable& item) const {
    // Pools compare addresses, so items with equal keys from two bundles still go back to their
    // own pools.
    const auto found = std::find_if(_poolDataList.begin(), _poolDataList.end(),
                                    [&item](const auto& entry) { return entry.second->ContainsItem(item); });
    return found != _poolDataList.end() ? found->second : nullptr;
}

}  // namespace quarry
