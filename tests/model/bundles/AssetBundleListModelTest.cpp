#include "model/bundles/AssetBundleListModel.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/resources/Template.hpp"

namespace quarry {
namespace {

using engine::LogLevel;

class FakeBundle : public IAssetBundle {
public:
    std::shared_ptr<const engine::Template> LoadTemplate(std::string_view name) override {
        return name == "agent_bubble" ? engine::Template::Parse(R"({"name": "agent_bubble"})", "test") : nullptr;
    }
    void Unload(bool unloadAllLoadedObjects) override { unloadedWithObjects = unloadAllLoadedObjects; }

    std::optional<bool> unloadedWithObjects;
};

TEST(AssetBundleListModelTest, RegisteringABundleSaysWhichKind) {
    const engine::CaptureLogSink log;
    AssetBundleListModel model;

    model.AddAssetBundleVO(std::make_shared<FakeBundle>(), AssetBundleType::Shared);

    EXPECT_TRUE(log.HasLine(LogLevel::Info, "AssetBundleListModel => Asset bundled Added! Shared"));
    EXPECT_EQ(model.GetAssetBundleVO(AssetBundleType::Shared)->assetType, AssetBundleType::Shared);
    EXPECT_EQ(model.GetAssetBundleVO(AssetBundleType::Managers), nullptr);
}

TEST(AssetBundleListModelTest, BundleCountsAsLoadedOnceATemplateIsTakenFromIt) {
    AssetBundleListModel model;
    model.AddAssetBundleVO(std::make_shared<FakeBundle>(), AssetBundleType::Shared);
    EXPECT_FALSE(model.IsAssetBundleLoaded(AssetBundleType::Shared));

    const auto asset = model.GetAssetBundleVO(AssetBundleType::Shared)->LoadAsset("agent_bubble");

    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(model.IsAssetBundleLoaded(AssetBundleType::Shared));
    EXPECT_FALSE(model.IsAssetBundleLoaded(AssetBundleType::StoneAge));
}

TEST(AssetBundleListModelTest, MissingTemplateGivesNothingAndAnErrorLine) {
    const engine::CaptureLogSink log;
    AssetBundleVO bundle(std::make_shared<FakeBundle>(), AssetBundleType::Shared);

    EXPECT_EQ(bundle.LoadAsset("no_such_thing"), nullptr);

    EXPECT_TRUE(log.HasLine(LogLevel::Error, "AssetBundleVO => Asset id not found in bundle! no_such_thing"));
}

TEST(AssetBundleListModelTest, UnloadedBundleKeepsItsRecordUntilItGetsANewHandle) {
    AssetBundleListModel model;
    const auto first = std::make_shared<FakeBundle>();
    model.AddAssetBundleVO(first, AssetBundleType::StoneAge);
    static_cast<void>(model.GetAssetBundleVO(AssetBundleType::StoneAge)->LoadAsset("agent_bubble"));

    model.UnloadAssetBundle(AssetBundleType::StoneAge);

    const auto vo = model.GetAssetBundleVO(AssetBundleType::StoneAge);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->assetBundle, nullptr);
    EXPECT_EQ(first->unloadedWithObjects, true);
    EXPECT_FALSE(model.IsAssetBundleLoaded(AssetBundleType::StoneAge));

    const auto second = std::make_shared<FakeBundle>();
    model.UpdateAssetBundle(AssetBundleType::StoneAge, second);
    EXPECT_EQ(vo->assetBundle, second);
    model.UpdateAssetBundle(AssetBundleType::MayaAge, second);
    model.UnloadAssetBundle(AssetBundleType::MayaAge);
}

}  // namespace
}  // namespace quarry
