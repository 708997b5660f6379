#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/pool/IPoolListModel.hpp"
#include "model/pool/IPoolable.hpp"

namespace quarry::testing_world {

/// A view pool that makes nothing and takes back whatever it is given, as the real one does: the item's
/// `OnReturnFromPool` runs, and the item is listed.
class TestPoolListModel final : public IPoolListModel {
public:
    [[nodiscard]] std::shared_ptr<pool::IPoolable> GetPoolItem(std::string_view /*itemKey*/, AssetBundleType /*type*/,
                                                               const PoolItemType& /*itemType*/) override {
        return nullptr;
    }
    void ReleasePoolItem(const std::shared_ptr<engine::Object>& item) override {
        released.push_back(item);
        if (const auto poolable = std::dynamic_pointer_cast<pool::IPoolable>(item)) {
            poolable->OnReturnFromPool();
        }
    }
    void Initialize() override {}

    std::vector<std::shared_ptr<engine::Object>> released;
};

}  // namespace quarry::testing_world
