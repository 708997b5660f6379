/*
 * Builds the forge's earning, tick length and price from its configuration, then lets the base
 * steps attach the view and apply the level to all three.
 */
#include "model/runtime/ForgeRuntimeVO.hpp"

#include "model/config/ForgeConfigVO.hpp"
#include "model/properties/ForgeDuration.hpp"
#include "model/properties/ForgeEarning.hpp"
#include "model/properties/ForgePrice.hpp"
#include "model/records/PlayerForgeData.hpp"

namespace quarry {

void ForgeRuntimeVO::Initialize(std::int32_t entityLevel, const EntityConfigVO& config,
                                std::shared_ptr<IEntityView> view, const PlayerEntityBaseData& record,
                                std::int32_t gameLevelIndex) {
    // Both casts come before any setter, so a wrong kind throws while the forge is still
    // unchanged.
    const auto& forge = dynamic_cast<const ForgeConfigVO&>(config);
    const auto& saved = dynamic_cast<const PlayerForgeData&>(record);
    SetAutomated(true);
    SetCardConfigId(saved.CardConfigId());
    SetEarning(EarnablePropertyBase::Create<ForgeEarning>(forge.EarningValue(), entityLevel));
    SetDuration(EarnablePropertyBase::Create<ForgeDuration>(static_cast<double>(forge.DurationValue()), entityLevel));
    SetPrice(EarnablePropertyBase::Create<ForgePrice>(forge.PriceValue(), entityLevel));
    SetGameLevel(gameLevelIndex);

    // Runs last because the base calls the virtual SetLevel, which levels only the properties
    // already set.
    Base::Initialize(entityLevel, config, std::move(view), record, gameLevelIndex);
}

void ForgeRuntimeVO::SetGameLevel(std::int32_t gameLevelIndex) {
    // Does nothing while there is no ForgeEarning, hence the call after SetEarning; index 0 gives
    // game level 1.
    if (const auto forgeEarning = std::dynamic_pointer_cast<ForgeEarning>(Earning())) {
        forgeEarning->SetGameLevel(gameLevelIndex + 1);
    }
}

}  // namespace quarry
