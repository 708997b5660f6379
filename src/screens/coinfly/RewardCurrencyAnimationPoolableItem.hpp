#pragma once

#include <memory>

#include "engine/ui/RectTransform.hpp"
#include "gameplay/pool/PoolableItem.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// One flying currency icon of the coin fly, taken from the pool for a burst and returned when it arrives.
class RewardCurrencyAnimationPoolableItem final : public PoolableItem {
public:
    /// The rectangle that flies.
    std::shared_ptr<engine::RectTransform> iconRectTransform;

    /// Reads "iconRectTransform" (a path; "." for the item's own object).
    void ReadFields(const engine::TemplateFields& fields);
};

}  // namespace quarry
