/*
 * Checks how the asset bundle list registers, loads from, unloads and re-equips bundles, using
 * in-memory bundles and a captured log. A bundle is registered under a type, its record is then
 * fetched by that type, and templates are loaded through the record. The loaded state follows from
 * taking a template, not from registering.
 */
#include "model/bundles/AssetBundleListModel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/resources/Template.hpp"
#include "model/support/InMemoryAssetBundle.hpp"

namespace quarry {
namespace {

using engine::LogLevel;

/// A bundle holding one template, "agent_bubble".
std::shared_ptr<testing_model::InMemoryAssetBundle> BubbleBundle() {
    // The map goes from template id to the template's JSON text. Each call makes a new bundle, so
    // two results can be told apart by pointer.
    return std::make_shared<testing_model::InMemoryAssetBundle>(
        std::map<std::string, std::string, std::less<>>{{"agent_bubble", R"({"name": "agent_bubble"})"}});
}

TEST(AssetBundleListModelTest, RegisteringABundleSaysWhichKind) {
    // Created before the model acts, so that it is there to catch the line.
    const engine::CaptureLogSink log;
    AssetBundleListModel model;

    model.AddAssetBundleVO(BubbleBundle(), AssetBundleType::Shared);

    EXPECT_TRUE(log.HasLine(LogLevel::Info, "AssetBundleListModel => Asset bundled Added! Shared"));
    EXPECT_EQ(model.GetAssetBundleVO(AssetBundleType::Shared)->assetType, AssetBundleType::Shared);
    EXPECT_EQ(model.GetAssetBundleVO(AssetBundleType::Managers), nullptr);
}

// Registering alone leaves the bundle not loaded; the first template taken changes that. A type
// that was never registered also reads as not loaded.
TEST(AssetBundleListModelTest, BundleCountsAsLoadedOnceATemplateIsTakenFromIt) {
    AssetBundleListModel model;
    model.AddAssetBundleVO(BubbleBundle(), AssetBundleType::Shared);
    EXPECT_FALSE(model.IsAssetBundleLoaded(AssetBundleType::Shared));

    const auto asset = model.GetAssetBundleVO(AssetBundleType::Shared)->LoadAsset("agent_bubble");

    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(model.IsAssetBundleLoaded(AssetBundleType::Shared));
    EXPECT_FALSE(model.IsAssetBundleLoaded(AssetBundleType::StoneAge));
}

// Works on a record directly, without the list model; a missing id gives null rather than an
// exception.
TEST(AssetBundleListModelTest, MissingTemplateGivesNothingAndAnErrorLine) {
    const engine::CaptureLogSink log;
    AssetBundleVO bundle(BubbleBundle(), AssetBundleType::Shared);

    EXPECT_EQ(bundle.LoadAsset("no_such_thing"), nullptr);

    EXPECT_TRUE(log.HasLine(LogLevel::Error, "AssetBundleVO => Asset id not found in bundle! no_such_thing"));
}

TEST(AssetBundleListModelTest, UnloadedBundleKeepsItsRecordUntilItGetsANewHandle) {
    AssetBundleListModel model;
    const auto first = BubbleBundle();
    model.AddAssetBundleVO(first, AssetBundleType::StoneAge);
    // Makes the bundle count as loaded first, so the later false result comes from the unload.
    static_cast<void>(model.GetAssetBundleVO(AssetBundleType::StoneAge)->LoadAsset("agent_bubble"));

    model.UnloadAssetBundle(AssetBundleType::StoneAge);

    // Held across the update below: the new handle shows up in this same record, so the record is
    // changed in place and not replaced.
    const auto vo = model.GetAssetBundleVO(AssetBundleType::StoneAge);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->assetBundle, nullptr);
    EXPECT_EQ(first->unloadedWithObjects, true);
    EXPECT_FALSE(model.IsAssetBundleLoaded(AssetBundleType::StoneAge));

    const auto second = BubbleBundle();
    model.UpdateAssetBundle(AssetBundleType::StoneAge, second);
    EXPECT_EQ(vo->assetBundle, second);
    // No bundle was added for this type; the two calls only have to return, and nothing is checked
    // after them.
    model.UpdateAssetBundle(AssetBundleType::MayaAge, second);
    model.UnloadAssetBundle(AssetBundleType::MayaAge);
}

}  // namespace
}  // namespace quarry
