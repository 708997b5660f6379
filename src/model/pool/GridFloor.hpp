#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "model/enums/AgeType.hpp"
#include "model/pool/IPoolable.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// A floor tile of the grid, taken from the view pool when a level is laid out: shown while in use, hidden while
/// free.
class GridFloor final : public engine::Component, public pool::IPoolable {
public:
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    /// Shows the tile.
    void OnGetFromPool() override;
    /// Hides the tile.
    void OnReturnFromPool() override;
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }

    /// Reads "ageType" (its number) and "configId".
    void ReadFields(const engine::TemplateFields& fields);

    AgeType ageType = AgeType::None;
    std::string configId;

private:
    std::string poolKey;
};

}  // namespace quarry
