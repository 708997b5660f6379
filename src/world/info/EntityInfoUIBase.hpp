#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.hpp"
#include "world/info/EntityInfoLevelUIComponent.hpp"
#include "world/info/IEntityInfoLevelUIComponent.hpp"
#include "world/info/IEntityInfoUIBase.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The info element of one entity: a component of the element template that shows at least the entity's level.
class EntityInfoUIBase : public engine::Component,
                         public virtual IEntityInfoUIBase,
                         public virtual IEntityInfoLevelUIComponent {
public:
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    void DisablePrefab() override {}
    void InitializeUI() override {}
    void Clear() override {}
    /// Passes the level to the level component.
    void SetLevel(std::int32_t level) override;

    [[nodiscard]] const std::shared_ptr<EntityInfoLevelUIComponent>& LevelComponent() const {
        return _entityInfoLevelUIComponent;
    }

    /// Reads "_entityInfoLevelUIComponent" (a path to the level component).
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<EntityInfoLevelUIComponent> _entityInfoLevelUIComponent;
};

}  // namespace quarry
