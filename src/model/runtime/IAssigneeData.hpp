#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"

namespace quarry {

/// An entity that agents mine: its health, the agents on it and how far mining has come.
class IAssigneeData : public virtual engine::Object {
public:
    [[nodiscard]] virtual bool HasMiningCompleted() const = 0;
    [[nodiscard]] virtual double MaxHealth() const = 0;
    [[nodiscard]] virtual double CurrentHealth() const = 0;
    /// The summed mining power of the agents on it.
    [[nodiscard]] virtual double AssignorTotalPower() const = 0;
    /// Seconds left: current health over total power, in single precision.
    [[nodiscard]] virtual float RemainingTime() const = 0;
    /// Current over maximum health, in single precision: 1 untouched, 0 mined out.
    [[nodiscard]] virtual float MiningProgress() const = 0;
    [[nodiscard]] virtual bool ShouldCreateEntity() const = 0;
    /// Sets maximum and current health; exactly 0 marks mining completed.
    virtual void SetMaxHealth(double health) = 0;
    /// Exactly 0 marks mining completed; nothing clears the mark again.
    virtual void SetCurrentHealth(double health) = 0;
    virtual void SetAssignorTotalPower(double power) = 0;
    /// Appends the agent unless it is listed already.
    virtual void AssignEntity(std::string_view assignorEntityRuntimeId) = 0;
    virtual void UnAssignEntity(std::string_view assignorEntityRuntimeId) = 0;
    /// The agents' runtime ids in order of assignment.
    [[nodiscard]] virtual const std::vector<std::string>& GetAssignorEntityRuntimeIdList() const = 0;
};

}  // namespace quarry
