#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace quarry {

/// Where an entity template's node markers stand, read without making the entity.
class IFootprintLookup {
public:
    virtual ~IFootprintLookup() = default;

    /// The markers' positions in the template's own space, unturned and unscaled (a marker at (i, 0, j) is the
    /// node offset (i, j)); nothing when the bundle has no such template.
    [[nodiscard]] virtual std::optional<std::vector<engine::Vector3>> FindMarkers(AssetBundleType bundle,
                                                                                  std::string_view name) const = 0;
};

}  // namespace quarry
