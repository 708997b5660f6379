#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "model/config/EntityConfigVO.hpp"
#include "model/records/PlayerEntityBaseData.hpp"
#include "model/runtime/EntityRuntimeVOBase.hpp"
#include "model/views/IEntityView.hpp"

namespace quarry {

/// The value object of an entity placed from its saved record (a station, rock, gate, forge or agent), with the
/// view that shows it. It refers to its view and never destroys it: views belong to the view pool.
/// `TEntityView` is the marker of its view (`IStationView` ...), so each list model hands out its views as it.
template <typename TEntityView>
class EntityRuntimeVO : public EntityRuntimeVOBase {
public:
    using ViewType = TEntityView;

    [[nodiscard]] std::shared_ptr<IEntityView> BaseView() const override { return entityView; }

    /// The view's moves; nothing without a view.
    [[nodiscard]] std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        Vector2Int targetNodeId) const override {
        return entityView ? entityView->GetMovementInfoContainer(targetNodeId) : nullptr;
    }
    [[nodiscard]] std::shared_ptr<NodeMovementData> GetMovementData(
        std::optional<Vector2Int> newNodeId) const override {
        return entityView ? entityView->GetMovementData(newNodeId) : nullptr;
    }

    /// Completes the value object once its list model has set its ids, name and node.
    /// Order: the game level, the view, `SetLevel` (virtual, so earning entities level their properties too), the
    /// configured name.
    /// Warning: the configuration and the record must be of the entity's own kind; another kind throws
    /// std::bad_cast.
    virtual void Initialize(std::int32_t entityLevel, const EntityConfigVO& config, std::shared_ptr<IEntityView> view,
                            const PlayerEntityBaseData& record, std::int32_t gameLevelIndex) {
        static_cast<void>(record);
        gameLevel = gameLevelIndex;
        entityView = std::move(view);
        SetLevel(entityLevel);
        this->SetName(config.name);
    }

    /// Sets the entity level, then tells the view.
    virtual void SetLevel(std::int32_t level) {
        this->SetEntityLevel(level);
        if (entityView) {
            entityView->SetLevel(level);
        }
    }

    /// The index of the game level the entity belongs to.
    [[nodiscard]] std::int32_t GameLevel() const { return gameLevel; }

private:
    std::int32_t gameLevel = 0;
    std::shared_ptr<IEntityView> entityView;
};

}  // namespace quarry
