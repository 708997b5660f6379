#pragma once

#include <cstdint>
#include <memory>

#include "framework/mediation/MVCView.hpp"
#include "world/info/EntityInfoLevelUIComponent.hpp"
#include "world/info/IEntityInfoLevelUIComponent.hpp"
#include "world/info/IEntityInfoUIBase.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// An info element that is a view of its own, registered with the context (and so given its mediator) only while
/// it is attached to an entity.
class EntityInfoUIView : public MVCView, public virtual IEntityInfoUIBase, public virtual IEntityInfoLevelUIComponent {
public:
    [[nodiscard]] bool autoRegisterWithContext() const override { return false; }

    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    void DisablePrefab() override {}
    void InitializeUI() override {}
    void Clear() override {}
    /// Writes the level label.
    void SetLevel(std::int32_t level) override;
    /// Order: `Clear`, then the registration removed (which removes the mediator).
    virtual void ReturnToPool();

    [[nodiscard]] const std::shared_ptr<EntityInfoLevelUIComponent>& LevelComponent() const {
        return _entityInfoLevelUIComponent;
    }

    /// Reads "_entityInfoLevelUIComponent" (a path) besides the view's fields.
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<EntityInfoLevelUIComponent> _entityInfoLevelUIComponent;
};

}  // namespace quarry
