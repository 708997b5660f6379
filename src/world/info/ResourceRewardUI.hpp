#pragma once

#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/ui/Text.hpp"
#include "model/grid/Node.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The amount label of a reward lying on a node, on the resources' canvas.
class ResourceRewardUI final : public engine::Component {
public:
    /// Writes the amount in the game's short form.
    void Set(double reward);

    /// The node the reward lies on; nothing while the label is free.
    std::shared_ptr<Node> node;

    [[nodiscard]] const std::shared_ptr<engine::Text>& RewardText() const { return _rewardText; }

    /// Reads "_rewardText" (a path to a text).
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<engine::Text> _rewardText;
};

}  // namespace quarry
