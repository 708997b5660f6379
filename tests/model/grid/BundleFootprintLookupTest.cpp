/*
 * Checks that BundleFootprintLookup finds a template by bundle type and name and returns the
 * positions of its LocalNode markers. The fixture describes the templates as JSON in an in-memory
 * bundle and registers it as StoneAge. The cases separate a template without markers, which gives
 * an empty list, from a failed lookup, which gives no value.
 */
#include "model/grid/BundleFootprintLookup.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/bundles/AssetBundleListModel.hpp"
#include "model/support/InMemoryAssetBundle.hpp"

namespace quarry {
namespace {

using testing::ElementsAre;
using Markers = std::vector<engine::Vector3>;

/// A stone-age bundle of a 2 x 1 workshop (one marker on the root's child, one a level further down), a plain
/// gate and a forge whose marker object has no marker component.
class BundleFootprintLookupTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the lookup already holds the list when the
    // bundle is added. It must see bundles that are registered later.
    BundleFootprintLookupTest() {
        bundles->AddAssetBundleVO(
            std::make_shared<testing_model::InMemoryAssetBundle>(std::map<std::string, std::string, std::less<>>{
                {"workshop", R"({"name": "workshop", "transform": {"position": [7, 0, 7]}, "children": [
                    {"name": "local_node", "components": [{"type": "LocalNode"}]},
                    {"name": "body", "transform": {"position": [1, 0, 0]}, "children": [
                        {"name": "local_node", "transform": {"position": [0, 0, 1]},
                         "components": [{"type": "LocalNode"}]}]}]})"},
                {"stone gate", R"({"name": "stone gate"})"},
                {"stone forge", R"({"name": "stone forge", "children": [{"name": "local_node",
                    "transform": {"position": [1, 0, 0]}}]})"},
            }),
            AssetBundleType::StoneAge);
    }

    // Has to be declared before lookup, whose initialiser uses it.
    std::shared_ptr<AssetBundleListModel> bundles = std::make_shared<AssetBundleListModel>();
    BundleFootprintLookup lookup{bundles};
};

// Positions are relative to the template's root, so the root's own (7, 0, 7) does not count. The
// deeper marker adds up its parents: (1, 0, 0) from body plus (0, 0, 1) of its own gives (1, 0,
// 1).
TEST_F(BundleFootprintLookupTest, MarkersStandWhereTheirObjectsDoInsideTheTemplate) {
    EXPECT_THAT(lookup.FindMarkers(AssetBundleType::StoneAge, "workshop"),
                testing::Optional(ElementsAre(engine::Vector3{0, 0, 0}, engine::Vector3{1, 0, 1})));
}

TEST_F(BundleFootprintLookupTest, ATemplateWithoutMarkersCoversItsOriginOnly) {
    EXPECT_THAT(lookup.FindMarkers(AssetBundleType::StoneAge, "stone gate"), testing::Optional(Markers{}));
    // The forge's child is called local_node but has no LocalNode component; the name alone does
    // not make a marker.
    EXPECT_THAT(lookup.FindMarkers(AssetBundleType::StoneAge, "stone forge"), testing::Optional(Markers{}));
}

TEST_F(BundleFootprintLookupTest, NoTemplateOrNoBundleFindsNothing) {
    // Template names are case-sensitive, so "Workshop" misses "workshop".
    EXPECT_EQ(lookup.FindMarkers(AssetBundleType::StoneAge, "Workshop"), std::nullopt);
    EXPECT_EQ(lookup.FindMarkers(AssetBundleType::BronzeAge, "workshop"), std::nullopt);
}

}  // namespace
}  // namespace quarry
