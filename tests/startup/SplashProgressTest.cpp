/*
 * Checks what the splash screen tells the player while a bundle downloads well or badly. The
 * constructor builds the splash, Serve sets up the server and its fault, and LaunchWatching starts
 * the launch and samples text and bar frame by frame. Serve has to come before LaunchWatching, and
 * the tests judge the whole series of samples as well as the last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.hpp"
#include "screens/ScreensComponents.hpp"
#include "screens/splash/SplashScreensMediator.hpp"
#include "screens/splash/SplashScreensView.hpp"
#include "startup/ContentDeliveryFixture.hpp"

namespace quarry {
namespace {

/// The shipped splash, mediated in the launch's context, over real downloads from the content server double;
/// what it showed is sampled at the end of every frame.
class SplashProgressTest : public testing_content::ContentDeliveryFixture {
protected:
    SplashProgressTest() {
        screenRegistry.RegisterEngineComponents();
        ScreensComponents::Register(screenRegistry);
        // The view is bound to its mediator before the template is instantiated, so the binding is
        // already there when the view appears in the context.
        context->mediationBinder->Bind<SplashScreensView>().To<SplashScreensMediator>();
        const auto found = engine::Template::Load("Screens/Splash");
        splash = found->Instantiate(context->GetContextView().get(), screenRegistry)->GetComponent<SplashScreensView>();
        splash->Initialize();
    }

    void Serve(support::DownloadFault fault) {
        server.SetBundle("development", 5, {"stone-2", "2.0", ServedText(AssetBundleType::StoneAge, "stone v2")});
        server.SetDownloadFault(fault);
        UseServer(server.BaseUrl());
    }
    /// Runs the launch to its finish, and then a few frames, noting the text and the bar after each frame.
    void LaunchWatching() {
        player->LoadLocalAssetBundleData(GameWorkspace::Development);
        launcherSignals->Start.Dispatch();
        int framesAfter = 0;
        ASSERT_TRUE(support::PumpFrames(engine, [&] {
            texts.push_back(splash->MessageText()->GetText());
            fills.push_back(splash->ProgressionImage()->FillAmount());
            // The frame in which the finish is first seen counts as 1 and the run stops at 4, so
            // the last sample is taken three frames after it and shows the settled state.
            framesAfter += finishes > 0 ? 1 : 0;
            return framesAfter > 3;
        }));
    }

    engine::ComponentRegistry screenRegistry;
    std::shared_ptr<SplashScreensView> splash;
    std::vector<std::string> texts;
    std::vector<float> fills;
};

TEST_F(SplashProgressTest, ASlowDownloadsBarNeverFallsAndEndsFull) {
    Serve(support::DownloadFault::SlowDrip);
    LaunchWatching();
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // At least one sample must lie strictly between empty and full; a bar that jumps from 0 to 1
    // would pass the sorted check but fails here.
    EXPECT_GT(std::count_if(fills.begin(), fills.end(), [](float f) { return f > 0.0f && f < 1.0f; }), 0);
    EXPECT_EQ(fills.back(), 1.0f);
    // rfind with position 0 can match only at the start, so this tests the beginning of the text.
    EXPECT_EQ(texts.back().rfind("Loading StoneAge ", 0), 0u) << texts.back();
    EXPECT_NE(texts.back().find("(100%)"), std::string::npos) << texts.back();
}

TEST_F(SplashProgressTest, ABrokenDownloadNeverReadsAsDone) {
    Serve(support::DownloadFault::TruncatedBody);
    LaunchWatching();
    // Every sample is checked, since a full percentage shown for a single frame would be wrong
    // too.
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("(100%)"), std::string::npos) << text;
    }
    EXPECT_LT(fills.back(), 1.0f);
    EXPECT_EQ(texts.back().rfind("Download failed: StoneAge ", 0), 0u) << texts.back();
}

}  // namespace
}  // namespace quarry
