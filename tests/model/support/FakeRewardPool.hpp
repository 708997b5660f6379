/*
 * Test doubles for a pool of reward views. A request makes a fresh view, tags it with the
 * requested key and records it before handing it out; a release clears the view's selection
 * callback and records it as well. Views are never reused, so a test can read the two lists
 * afterwards to see what went out and what came back. The state of each view stays readable
 * through its public fields, even after its release.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/pool/IPoolable.hpp"
#include "model/views/ICurrencyRewardView.hpp"
#include "model/views/SelectableEvents.hpp"

namespace quarry::testing_model {

/// A pickup or collect effect as the pools hand them out: it stands on the node it is put on, in a scene object
/// of its own, counts its registrations, and raises its selection event as the pickups do.
class FakeRewardView final : public SelectableEvents, public ICurrencyRewardView, public pool::IPoolable {
public:
    // The object must not be null: the transform, the centre position and gameObject() all
    // dereference it without a check.
    explicit FakeRewardView(std::shared_ptr<engine::GameObject> object) : sceneObject(std::move(object)) {}

    // --- Node ---
    [[nodiscard]] Vector2Int NodeSize() const override { return {1, 1}; }
    [[nodiscard]] engine::Transform& transform() const override { return sceneObject->GetTransform(); }
    void InitNode() override {}
    [[nodiscard]] Vector2Int GetNodeId() const override { return nodeId; }
    void CalculateNodeId() override {}
    // Read live from the scene object, so it follows every move of the transform, while nodeId
    // changes only when it is set.
    [[nodiscard]] engine::Vector3 GetCenterPosition() const override { return transform().Position(); }
    [[nodiscard]] const std::vector<std::shared_ptr<LocalNode>>& GetLocalNodeList() const override {
        return localNodes;
    }
    [[nodiscard]] std::optional<Vector2Int> GetNeighbourNodeId(Direction /*direction*/) const override {
        return std::nullopt;
    }

    // --- Entity ---
    void Initialize() override { ++registrations; }
    [[nodiscard]] const std::string& GetConfigId() const override { return configId; }
    void SetConfigId(std::string value) override { configId = std::move(value); }
    [[nodiscard]] const std::string& GetRuntimeId() const override { return runtimeId; }
    void SetRuntimeId(std::string value) override { runtimeId = std::move(value); }
    void SetName(std::string /*value*/) override {}
    [[nodiscard]] std::int32_t GetLevel() const override { return 0; }
    void SetLevel(std::int32_t /*value*/) override {}
    [[nodiscard]] EntityType GetEntityType() const override { return EntityType::None; }
    void UpgradeLevel(std::int32_t /*value*/) override {}
    // The view lands on the node at once and the duration is ignored. The null result means there
    // is no tween to wait for, so callers must cope with that.
    std::shared_ptr<engine::Tween> SetNodeSmooth(const std::shared_ptr<Node>& node, float /*duration*/) override {
        SetNodeInstant(node);
        return nullptr;
    }
    // Sets the id and the position together, so that GetNodeId and GetCenterPosition agree
    // afterwards. The node must not be null.
    void SetNodeInstant(const std::shared_ptr<Node>& node) override {
        nodeId = node->id;
        sceneObject->GetTransform().SetPosition(node->center);
    }
    // Gives an empty container rather than null, whatever node is asked for, although
    // GetMovementData gives null for the same question.
    [[nodiscard]] std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        std::optional<Vector2Int> /*newNodeId*/) const override {
        return std::make_shared<NodeMovementInfoContainer>();
    }
    [[nodiscard]] std::shared_ptr<NodeMovementData> GetMovementData(
        std::optional<Vector2Int> /*newNodeId*/) const override {
        return nullptr;
    }

    // --- Selection ---
    [[nodiscard]] bool CanDrag() const override { return false; }
    void Release(const std::shared_ptr<Node>& /*node*/) override {}
    void Drag(engine::Vector3 /*position*/) override {}

    // --- Pool ---
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    void OnGetFromPool() override {}
    // Drops the selection callback, so a view that has been given back no longer reaches the
    // listener of its last use. The node, the ids and the registration count stay as they were,
    // for tests to inspect.
    void OnReturnFromPool() override { onSelected = nullptr; }
    [[nodiscard]] engine::GameObject& gameObject() const override { return *sceneObject; }

    std::shared_ptr<engine::GameObject> sceneObject;
    std::string poolKey;
    std::string configId;
    std::string runtimeId;
    Vector2Int nodeId;
    // Goes up by one with each Initialize, which lets a test tell a single registration from a
    // repeated or absent one.
    std::int32_t registrations = 0;
    std::vector<std::shared_ptr<LocalNode>> localNodes;
};

/// Pools of fake pickups and effects: every request makes a new view of the key (unless the key is refused) under
/// the scene's object, and each take and release is written down.
class FakeRewardPool final : public IPoolListModel {
public:
    // Inside the parentheses `parent` is the parameter, not the member. It must not be null, since
    // each granted request creates a child under it.
    explicit FakeRewardPool(std::shared_ptr<engine::GameObject> parent) : parent(std::move(parent)) {}

    // Gives null for a bundle type other than Shared and for the refused key. Both are checked
    // before anything is created, so a refused request leaves no child in the scene and no entry
    // in `taken`. The item type plays no part.
    [[nodiscard]] std::shared_ptr<pool::IPoolable> GetPoolItem(std::string_view itemKey, AssetBundleType type,
                                                               const PoolItemType& /*itemType*/) override {
        if (type != AssetBundleType::Shared || refusedKey == itemKey) {
            return nullptr;
        }
        // The key is copied into strings of its own, because the characters behind a string_view
        // may not outlive the call.
        auto view = std::make_shared<FakeRewardView>(parent->CreateChild(std::string(itemKey)));
        view->SetPoolKey(std::string(itemKey));
        taken.push_back(view);
        return view;
    }
    // Adds one entry to `released` per call. An item that is null or of another class fails the
    // cast and is written down as null, so the count of releases still holds, but readers of the
    // list must expect null entries.
    void ReleasePoolItem(const std::shared_ptr<engine::Object>& item) override {
        const auto view = std::dynamic_pointer_cast<FakeRewardView>(item);
        if (view) {
            view->OnReturnFromPool();
        }
        released.push_back(view);
    }
    void Initialize() override {}

    /// The views of the key handed out so far, in order.
    [[nodiscard]] std::vector<std::shared_ptr<FakeRewardView>> TakenOf(std::string_view key) const {
        // Compares the key each view holds now, not the one it was taken with, so a later
        // SetPoolKey changes the result. Views already released are still included.
        std::vector<std::shared_ptr<FakeRewardView>> views;
        for (const auto& view : taken) {
            if (view->PoolKey() == key) {
                views.push_back(view);
            }
        }
        return views;
    }

    std::shared_ptr<engine::GameObject> parent;
    // Only one key can be refused at a time. Set it before the request that should fail; views
    // handed out earlier are not affected.
    std::string refusedKey;
    // Shares ownership, so the views live as long as the pool, even when the code under test has
    // let go of them.
    std::vector<std::shared_ptr<FakeRewardView>> taken;
    std::vector<std::shared_ptr<FakeRewardView>> released;
};

}  // namespace quarry::testing_model
