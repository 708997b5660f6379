#pragma once

#include <cstdint>
#include <memory>

namespace quarry {

class ForgePrice;

/// A balancing aid: the forge's upgrade costs from base 25 at level 1.
class TestForgeCostWindow {
public:
    void Initialize();
    /// The cost at that level; 0 before `Initialize`.
    [[nodiscard]] double GetCost(std::int32_t level) const;
    /// The costs of the levels from `startLevel` up to, not including, `endLevel`.
    [[nodiscard]] double GetCost(std::int32_t startLevel, std::int32_t endLevel) const;

private:
    std::shared_ptr<ForgePrice> _forgePrice;
};

}  // namespace quarry
