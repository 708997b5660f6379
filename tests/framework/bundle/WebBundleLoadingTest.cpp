#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/web/WebClient.hpp"
#include "framework/FrameworkFixture.hpp"
#include "framework/bundle/BundleModel.hpp"
#include "framework/bundle/EngineBundleReader.hpp"
#include "framework/bundle/WebBundleLoader.hpp"
#include "support/BundleText.hpp"
#include "support/ContentServer.hpp"
#include "support/FramePump.hpp"
#include "support/TempFolder.hpp"

using testing::ElementsAre;

namespace {

constexpr int kStoneAge = 5;

class FixedVersion final : public engine::IDeviceInfo {
public:
    [[nodiscard]] engine::RuntimePlatform Platform() const override { return engine::RuntimePlatform::Linux; }
    [[nodiscard]] std::string ApplicationVersion() const override { return "1.0.0"; }
};

/// The bundle model over the game's web client and the engine's bundle reader, against a content server inside
/// the test.
class WebBundleLoadingTest : public framework_test::FrameworkFixture {
protected:
    WebBundleLoadingTest() {
        toolkit::InjectionBinder& binder = *root->context()->injectionBinder;
        binder.Bind<engine::IDeviceInfo>().ToValue(std::make_shared<FixedVersion>());
        binder.Bind<quarry::IBundleLoader>().ToValue(std::make_shared<quarry::WebBundleLoader>(client));
        binder.Bind<quarry::IBundleReader>().ToValue(std::make_shared<quarry::EngineBundleReader>(kStoneAge, registry));
        model = binder.Instantiate<quarry::BundleModel>();
    }

    /// Loads the path and pumps frames until the load settles; how it settled.
    std::string LoadAndWait(const std::string& path) {
        std::string outcome;
        model->LoadBundle("stone", server.BaseUrl() + path, false)
            .Then([&](const std::shared_ptr<quarry::BundleLoadData>&) { outcome = "loaded"; })
            .Catch([&](const quarry::PromiseError& error) { outcome = "failed: " + error.message; });
        EXPECT_TRUE(support::PumpFrames(engine, [&] { return !outcome.empty(); }));
        return outcome;
    }

    support::ContentServer server;
    support::TempFolder shipped;
    engine::WebClient client{engine, shipped.Path()};
    engine::ComponentRegistry registry;
    std::shared_ptr<framework_test::TestRoot> root = MakeRoot("GameRoot");
    std::shared_ptr<quarry::BundleModel> model;
};

TEST_F(WebBundleLoadingTest, ABundleFetchedFromTheServerHandsOutItsTemplates) {
    server.Answer("/bundles/stone", {200, {}, support::BundleText(kStoneAge, "stoneage", "7", {"stone rock"})});

    EXPECT_EQ(LoadAndWait("/bundles/stone"), "loaded");

    EXPECT_NE(model->GetPrefabByAssetName("stone", "stone rock"), nullptr);
}

TEST_F(WebBundleLoadingTest, AnAnswerThatIsNoBundleOfTheTypeIsRefused) {
    server.Answer("/bundles/bronze", {200, {}, support::BundleText(10, "bronzeage", "1", {"bronze rock"})});
    server.Answer("/bundles/portal", {200, {}, "<html>sign in first</html>"});

    EXPECT_EQ(LoadAndWait("/bundles/bronze"), "failed: the file is no bundle of type 5");
    EXPECT_EQ(LoadAndWait("/bundles/portal"), "failed: the file is no bundle of type 5");
    EXPECT_EQ(model->GetBundleByName("stone"), nullptr);
}

TEST_F(WebBundleLoadingTest, AMissingFileRejectsItsLoadWithTheHttpStatus) {
    server.Answer("/bundles/gone", {404, {}, "not here"});

    EXPECT_THAT(LoadAndWait("/bundles/gone"), testing::StartsWith("failed: ProtocolError (HTTP 404)"));
}

}  // namespace
