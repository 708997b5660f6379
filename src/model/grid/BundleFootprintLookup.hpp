#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "model/grid/IFootprintLookup.hpp"

namespace quarry {

class IAssetBundleListModel;

/// The markers of the templates in the registered content bundles: the `LocalNode` components of a template's
/// objects, at their objects' positions. The templates are only read, never instantiated.
class BundleFootprintLookup final : public IFootprintLookup {
public:
    explicit BundleFootprintLookup(std::shared_ptr<const IAssetBundleListModel> bundles);

    [[nodiscard]] std::optional<std::vector<engine::Vector3>> FindMarkers(AssetBundleType bundle,
                                                                          std::string_view name) const override;

private:
    std::shared_ptr<const IAssetBundleListModel> bundles;
};

}  // namespace quarry
