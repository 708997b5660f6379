/*
 * Stores ids, name and level in public fields, so that tests can read directly what an entity told
 * its view.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/views/IEntityView.hpp"

namespace quarry::testing_model {

/// What every fake entity view keeps as told: its ids, name and level.
class FakeEntityIdentity : public virtual IEntityView {
public:
    [[nodiscard]] const std::string& GetConfigId() const override { return configId; }
    void SetConfigId(std::string value) override { configId = std::move(value); }
    [[nodiscard]] const std::string& GetRuntimeId() const override { return runtimeId; }
    void SetRuntimeId(std::string value) override { runtimeId = std::move(value); }
    void SetName(std::string value) override { name = std::move(value); }
    [[nodiscard]] std::int32_t GetLevel() const override { return level; }
    void SetLevel(std::int32_t value) override { level = value; }
    // Replaces the level and does not add to it: from 2, `UpgradeLevel(3)` leaves 3. Upgrade tests
    // therefore see whether the caller passed the total or the step.
    void UpgradeLevel(std::int32_t value) override { level = value; }

    std::string configId;
    std::string runtimeId;
    std::string name;
    std::int32_t level = 0;
};

}  // namespace quarry::testing_model
