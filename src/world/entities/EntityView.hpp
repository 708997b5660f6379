#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/enums/EntityType.hpp"
#include "model/views/IEntityView.hpp"
#include "world/entities/NodeView.hpp"

namespace quarry {

/// The view of one entity on the grid: the ids that tie it to its value object, its name and level, and its moves
/// from node to node.
class EntityView : public NodeView, public virtual IEntityView {
public:
    // --- Identity ---
    [[nodiscard]] const std::string& GetConfigId() const override { return _configId; }
    void SetConfigId(std::string configId) override { _configId = std::move(configId); }
    [[nodiscard]] const std::string& GetRuntimeId() const override { return _runtimeId; }
    void SetRuntimeId(std::string runtimeId) override { _runtimeId = std::move(runtimeId); }
    [[nodiscard]] const std::string& GetName() const { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    // --- Level ---
    [[nodiscard]] std::int32_t GetLevel() const override { return _level; }
    void SetLevel(std::int32_t level) override { _level = level; }
    [[nodiscard]] EntityType GetEntityType() const override { return _entityType(); }
    void UpgradeLevel(std::int32_t level) override { _level = level; }

    // --- Movement ---
    /// Warning: a glide still running is killed first, by this call and by `SetNodeInstant`, so that two glides
    /// never fight over the view.
    std::shared_ptr<engine::Tween> SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) override;
    void SetNodeInstant(const std::shared_ptr<Node>& node) override;
    [[nodiscard]] std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        std::optional<Vector2Int> newNodeId) const override;
    [[nodiscard]] std::shared_ptr<NodeMovementData> GetMovementData(std::optional<Vector2Int> newNodeId) const override;

    /// Reads "_name" and "_level" besides the node view's fields.
    void ReadFields(const engine::TemplateFields& fields);

protected:
    /// The kind reported in moves; Station unless a kind's view says otherwise.
    [[nodiscard]] virtual EntityType _entityType() const { return EntityType::Station; }
    /// Ends a glide still running, without its callbacks.
    void StopGlide();

private:
    std::string _configId;
    std::string _runtimeId;
    std::string _name;
    std::int32_t _level = 0;
    std::shared_ptr<engine::Tween> glide;
};

}  // namespace quarry
