#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Object.hpp"
#include "model/enums/EntityType.hpp"

namespace quarry {

class Price;

/// An entity whose level the player raises with gold (stations, the forge). `RuntimeId`, `EntityType` and
/// `EntityLevel` have the signatures of `IEntityRuntimeVO`'s, so one override serves both interfaces.
class IUpgradeableRuntimeVO : public virtual engine::Object {
public:
    /// The key of the entity's saved record.
    [[nodiscard]] virtual const std::string& RuntimeId() const = 0;
    /// The kind, fixed by the value object's class.
    [[nodiscard]] virtual quarry::EntityType EntityType() const = 0;
    [[nodiscard]] virtual std::int32_t EntityLevel() const = 0;
    virtual void SetEntityLevel(std::int32_t entityLevel) = 0;
    /// The price of the next upgrade step; nothing for a station whose kind cannot be bought up.
    [[nodiscard]] virtual std::shared_ptr<quarry::Price> Price() const = 0;
    virtual void SetPrice(std::shared_ptr<quarry::Price> price) = 0;
    /// Raises the level by `levels` (through `SetLevel`).
    virtual void UpgradeLevel(std::int32_t levels) = 0;
};

}  // namespace quarry
