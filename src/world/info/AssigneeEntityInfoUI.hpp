#pragma once

#include <memory>

#include "world/info/EntityInfoProgressionUIComponent.hpp"
#include "world/info/EntityInfoUIBase.hpp"
#include "world/info/IAssigneeEntityInfoUIComponent.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The info element of a rock or gate: its level, and while it is mined the time left and a bar of its health.
class AssigneeEntityInfoUI final : public EntityInfoUIBase, public virtual IAssigneeEntityInfoUIComponent {
public:
    void SetProgressFillAmount(float progress) override;
    void SetProgressText(float seconds) override;
    void Show() override;
    /// Hides the progression: a rock taken again shows its bar only once it is mined.
    void Clear() override;

    [[nodiscard]] const std::shared_ptr<EntityInfoProgressionUIComponent>& Progression() const {
        return _progressionUIComponent;
    }

    /// Reads "_progressionUIComponent" (a path) besides the base's fields.
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<EntityInfoProgressionUIComponent> _progressionUIComponent;
};

}  // namespace quarry
