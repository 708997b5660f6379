#pragma once

#include <cstdint>

#include "model/Vector2Int.hpp"

namespace quarry {

/// The nodes the tutorial's grid steps let a miner be dropped on, tied to the layout of the first level: its
/// Normal rock at (1, 3) is the one nearest to the first two miner slots. The drag step takes the free node below
/// the rock or the rock itself; the claim step takes the rock's column or row, where its pickup lies.
struct TutorialGridNodes {
    static constexpr std::int32_t kDragColumn = 1;
    static constexpr std::int32_t kDragFirstRow = 2;
    static constexpr std::int32_t kDragLastRow = 3;
    static constexpr std::int32_t kClaimColumn = 1;
    static constexpr std::int32_t kClaimRow = 3;

    [[nodiscard]] static constexpr bool PassesDragTest(Vector2Int nodeId) {
        return nodeId.x == kDragColumn && nodeId.y >= kDragFirstRow && nodeId.y <= kDragLastRow;
    }
    [[nodiscard]] static constexpr bool PassesClaimTest(Vector2Int nodeId) {
        return nodeId.x == kClaimColumn || nodeId.y == kClaimRow;
    }
};

}  // namespace quarry
