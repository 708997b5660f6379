/*
 * Reads a template's footprint without building any object from it. `FindMarkers` resolves the
 * bundle and the template by name, then `CollectMarkers` walks the object tree from the root and
 * adds up `PositionOf` on the way down. The walk is depth first, so an object's own marker comes
 * before those of its children. An object counts once, however many marker components it has.
 */
#include "model/grid/BundleFootprintLookup.hpp"

#include <algorithm>
#include <utility>

#include "engine/resources/Template.hpp"
#include "engine/resources/TemplateNode.hpp"
#include "model/bundles/AssetBundleVO.hpp"
#include "model/bundles/IAssetBundle.hpp"
#include "model/bundles/IAssetBundleListModel.hpp"

namespace quarry {

namespace {

constexpr std::string_view kMarkerType = "LocalNode";

engine::Vector3 PositionOf(const engine::TemplateNode& node) {
    // `contains` has to come before the lookup, because `operator[]` on a const JSON object
    // requires the key to exist. A missing or malformed position counts as a zero offset.
    if (!node.transform.is_object() || !node.transform.contains("position")) {
        return {};
    }
    const nlohmann::json& position = node.transform["position"];
    if (!position.is_array() || position.size() != 3 ||
        !std::all_of(position.begin(), position.end(), [](const nlohmann::json& n) { return n.is_number(); })) {
        return {};
    }
    return {position[0].get<float>(), position[1].get<float>(), position[2].get<float>()};
}

/// The markers under `node`, whose parent stands at `parentPosition` in the template's space. Turns and scales of
/// objects between the root and a marker are not applied: the game's markers sit on the root or one object below.
void CollectMarkers(const engine::TemplateNode& node, engine::Vector3 parentPosition, bool isRoot,
                    std::vector<engine::Vector3>& markers) {
    // The root's own position is dropped, so results are relative to it: with the root at (5, 0,
    // 5), its child at (1, 0, 0) and that child's child at (0, 0, 1), the two lower objects come
    // out at (1, 0, 0) and (1, 0, 1).
    const engine::Vector3 position = isRoot ? engine::Vector3{} : parentPosition + PositionOf(node);
    const bool isMarker = std::any_of(node.components.begin(), node.components.end(),
                                      [](const auto& component) { return component.type == kMarkerType; });
    if (isMarker) {
        markers.push_back(position);
    }
    for (const engine::TemplateNode& child : node.children) {
        CollectMarkers(child, position, false, markers);
    }
}

}  // namespace

BundleFootprintLookup::BundleFootprintLookup(std::shared_ptr<const IAssetBundleListModel> bundles)
    : bundles(std::move(bundles)) {}

std::optional<std::vector<engine::Vector3>> BundleFootprintLookup::FindMarkers(AssetBundleType bundle,
                                                                               std::string_view name) const {
    const std::shared_ptr<AssetBundleVO> registered = bundles ? bundles->GetAssetBundleVO(bundle) : nullptr;
    if (!registered || !registered->assetBundle) {
        return std::nullopt;
    }
    const std::shared_ptr<const engine::Template> found = registered->assetBundle->LoadTemplate(name);
    if (!found) {
        return std::nullopt;
    }
    // From here on the result has a value: a template without markers gives an empty vector, which
    // callers can tell from a template that was not found.
    std::vector<engine::Vector3> markers;
    CollectMarkers(found->Top(), {}, true, markers);
    return markers;
}

}  // namespace quarry
