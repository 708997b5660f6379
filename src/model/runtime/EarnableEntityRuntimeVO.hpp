#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "model/properties/Duration.hpp"
#include "model/properties/Earning.hpp"
#include "model/properties/Price.hpp"
#include "model/runtime/ICardAssignableRuntimeVO.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"
#include "model/runtime/IUpgradeableRuntimeVO.hpp"

namespace quarry {

/// What a station and the forge share on top of their base (`TBase`, an `EntityRuntimeVO`): they earn gold in
/// ticks, are upgraded with gold and carry a manager card. Each property may be missing (a station whose kind
/// earns nothing); a missing one is skipped, never dereferenced.
template <typename TBase>
class EarnableEntityRuntimeVO : public TBase,
                                public virtual IEarnableEntityRuntimeVO,
                                public virtual IUpgradeableRuntimeVO,
                                public virtual ICardAssignableRuntimeVO {
public:
    // --- Declared by both the entity and the upgradeable interface: one override each ---
    [[nodiscard]] const std::string& RuntimeId() const override { return TBase::RuntimeId(); }
    [[nodiscard]] std::int32_t EntityLevel() const override { return TBase::EntityLevel(); }
    void SetEntityLevel(std::int32_t entityLevel) override { TBase::SetEntityLevel(entityLevel); }

    // --- Earning ---
    [[nodiscard]] bool Automated() const override { return automated; }
    void SetAutomated(bool value) override { automated = value; }
    [[nodiscard]] std::shared_ptr<quarry::Earning> Earning() const override { return earning; }
    void SetEarning(std::shared_ptr<quarry::Earning> value) override { earning = std::move(value); }
    [[nodiscard]] std::shared_ptr<quarry::Duration> Duration() const override { return duration; }
    void SetDuration(std::shared_ptr<quarry::Duration> value) override { duration = std::move(value); }

    // --- Levels ---
    [[nodiscard]] std::shared_ptr<quarry::Price> Price() const override { return price; }
    void SetPrice(std::shared_ptr<quarry::Price> value) override { price = std::move(value); }
    /// The base's level change, then `Earning`, `Duration` and `Price` in that order.
    void SetLevel(std::int32_t level) override {
        TBase::SetLevel(level);
        LevelProperty(earning.get(), level);
        LevelProperty(duration.get(), level);
        LevelProperty(price.get(), level);
    }
    void UpgradeLevel(std::int32_t levels) override { SetLevel(EntityLevel() + levels); }

    // --- Card ---
    [[nodiscard]] const std::string& CardConfigId() const override { return cardConfigId; }
    /// Stores the id only.
    void SetCardConfigId(std::string value) override { cardConfigId = std::move(value); }

private:
    static void LevelProperty(EarnablePropertyBase* property, std::int32_t level) {
        if (property != nullptr) {
            property->SetLevel(level);
        }
    }

    bool automated = false;
    std::string cardConfigId;
    std::shared_ptr<quarry::Earning> earning;
    std::shared_ptr<quarry::Duration> duration;
    std::shared_ptr<quarry::Price> price;
};

}  // namespace quarry
