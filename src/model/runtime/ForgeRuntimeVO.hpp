#pragma once

#include <cstdint>
#include <memory>

#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/EarnableEntityRuntimeVO.hpp"
#include "model/runtime/EntityRuntimeVO.hpp"
#include "model/views/IForgeView.hpp"

namespace quarry {

/// The forge: always automated, earning gold in ticks and upgraded with gold; it is not mined.
class ForgeRuntimeVO final : public EarnableEntityRuntimeVO<EntityRuntimeVO<IForgeView>> {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return EntityTypeOf<ForgeRuntimeVO>; }

    /// Order: `Automated`, the saved card id, earning, tick length and price, the earning's game level, then the
    /// base steps.
    /// Warning: takes a `ForgeConfigVO` and a `PlayerForgeData` (std::bad_cast otherwise).
    void Initialize(std::int32_t entityLevel, const EntityConfigVO& config, std::shared_ptr<IEntityView> view,
                    const PlayerEntityBaseData& record, std::int32_t gameLevelIndex) override;

    /// The earning's game level becomes the index + 1, and the earning is recomputed.
    void SetGameLevel(std::int32_t gameLevelIndex);

private:
    using Base = EarnableEntityRuntimeVO<EntityRuntimeVO<IForgeView>>;
};

}  // namespace quarry
