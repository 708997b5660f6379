#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/ui/Text.hpp"
#include "world/info/IEntityInfoLevelUIComponent.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The level label of an info element.
class EntityInfoLevelUIComponent final : public engine::Component, public virtual IEntityInfoLevelUIComponent {
public:
    /// Writes the level in decimal.
    void SetLevel(std::int32_t level) override;

    [[nodiscard]] const std::shared_ptr<engine::Text>& LevelText() const { return _txtLevel; }

    /// Reads "_txtLevel" (a path to a text).
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<engine::Text> _txtLevel;
};

}  // namespace quarry
