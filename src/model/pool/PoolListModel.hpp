#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/config/CD_PoolDataList.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/pool/PoolData.hpp"
#include "toolkit/IInjectable.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace quarry {

class IAssetBundleListModel;

/// The view pools under a "PoolList" object of the root of the context that builds the model, one child per
/// bundle type ("Shared"), each pool made on first use. Pooled views register with the context above them, so
/// the context that builds the model is the one their mediators come from.
class PoolListModel : public IPoolListModel, public toolkit::IInjectable {
public:
    static constexpr std::string_view kDataPath = "Data/ConfigData/CD_PoolDataList";
    static constexpr std::string_view kPoolListName = "PoolList";

    void Inject(toolkit::Injector& injector) override;
    /// Makes the "PoolList" object and loads the pool list asset (which nothing reads: no item is made ahead of
    /// use).
    void PostConstruct() override;

    using IPoolListModel::GetPoolItem;
    [[nodiscard]] std::shared_ptr<pool::IPoolable> GetPoolItem(std::string_view itemKey, AssetBundleType type,
                                                               const PoolItemType& itemType) override;
    /// The first pool, in creation order, that holds the item takes it back.
    void ReleasePoolItem(const std::shared_ptr<engine::Object>& item) override;
    void Initialize() override {}

    /// A new free item of the key in the bundle type's pool; nothing when none can be made.
    template <typename T>
    std::shared_ptr<T> CreatePoolItem(std::string_view itemKey, AssetBundleType type) {
        return std::dynamic_pointer_cast<T>(GetPoolData(type)->CreateInstance(itemKey, PoolItemType::Of<T>(), false));
    }

    /// The bundle type's pool, made on first use with the bundle registered then (or none yet).
    [[nodiscard]] std::shared_ptr<PoolData> GetPoolData(AssetBundleType type);
    /// The first pool, in creation order, that holds the item; nothing when none does.
    [[nodiscard]] std::shared_ptr<PoolData> GetPoolDataByItem(const pool::IPoolable& item) const;

private:
    std::shared_ptr<engine::GameObject> _contextView;
    std::shared_ptr<IAssetBundleListModel> _assetBundleListModel;
    /// In creation order.
    std::vector<std::pair<AssetBundleType, std::shared_ptr<PoolData>>> _poolDataList;
    std::shared_ptr<engine::GameObject> _poolParent;
    std::shared_ptr<CD_PoolDataList> _data;
};

}  // namespace quarry
