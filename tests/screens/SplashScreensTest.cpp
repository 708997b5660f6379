/*
 * Feeds download records to the launcher model and checks the message and progress bar that the
 * splash shows for them. A start signal tells the splash which record to follow, and each later
 * frame reads that record again. A test therefore changes the record, runs a frame and then
 * compares the text and the fill.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/launcher/DownloadAssetBundleVO.hpp"
#include "screens/support/HudFixture.hpp"

namespace quarry::testing_screens {
namespace {

/// The shipped splash over a launcher model whose records the test writes as a download would.
class SplashScreensTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        splash = OpenShipped<SplashScreensView>("Splash");
    }

    // Returns the same shared record that it adds to the model, so a test can go on writing to it
    // as the download advances.
    std::shared_ptr<DownloadAssetBundleVO> AddRecord(const std::string& id, AssetBundleType type,
                                                     std::string downloaded, std::string max, float progression) const {
        auto record = std::make_shared<DownloadAssetBundleVO>();
        record->id = id;
        record->type = type;
        record->downloadedSize = std::move(downloaded);
        record->maxSize = std::move(max);
        record->progression = progression;
        Get<ILauncherModel>()->AddData(record);
        return record;
    }
    // The frame after the signal is needed because the splash refreshes its text and fill per
    // frame.
    void Start(const std::string& id) {
        Get<AssetBundleSignals>()->AssetBundleDownloadStarted.Dispatch(id);
        RunFrame();
    }
    [[nodiscard]] std::string Shown() const { return splash->MessageText()->GetText(); }
    [[nodiscard]] float Fill() const { return splash->ProgressionImage()->FillAmount(); }

    std::shared_ptr<SplashScreensView> splash;
};

TEST_F(SplashScreensTest, BeforeAnyDownloadTheSceneTextStaysAndTheProgressGroupStaysHidden) {
    RunFrame();
    RunFrame();
    EXPECT_EQ(Shown(), "Loading...");
    EXPECT_EQ(splash->GetMessageText(), "Loading...");
    // Stops the test here if the group is missing, since the next line goes through the pointer.
    ASSERT_NE(splash->LoadingParent(), nullptr);
    EXPECT_FALSE(splash->LoadingParent()->IsActiveSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(SplashScreensTest, ADownloadShowsItsBundleSizesAndShareEachFrame) {
    struct Case {
        const char* name;
        float progression;
        bool hasFailed;
        const char* shown;
    };
    // The share is the progression times 100 in its shortest form: 0.333 gives 33.3% and 0.25
    // gives 25%, without trailing zeros. A failure changes the opening words and leaves sizes and
    // share in place.
    const Case cases[] = {
        {"a quarter", 0.25f, false, "Loading StoneAge 1.2 MB/4.8 MB (25%)"},
        {"a third, in its shortest form", 0.333f, false, "Loading StoneAge 1.2 MB/4.8 MB (33.3%)"},
        {"nothing yet", 0.0f, false, "Loading StoneAge 1.2 MB/4.8 MB (0%)"},
        {"failed at a quarter", 0.25f, true, "Download failed: StoneAge 1.2 MB/4.8 MB (25%)"},
    };
    const auto record = AddRecord("stone", AssetBundleType::StoneAge, "1.2 MB", "4.8 MB", 0.0f);
    Start("stone");
    EXPECT_TRUE(splash->LoadingParent()->IsActiveSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start signal is not sent again; the new values have to arrive through the frame
        // alone.
        record->progression = c.progression;
        record->hasFailed = c.hasFailed;
        RunFrame();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_FLOAT_EQ(Fill(), c.progression);
    }
}

TEST_F(SplashScreensTest, TheSplashFollowsTheDownloadThatStartedLast) {
    AddRecord("shared", AssetBundleType::Shared, "1 KB", "2 KB", 0.5f);
    AddRecord("bronze", AssetBundleType::BronzeAge, "0 B", "3 MB", 0.0f);
    Start("shared");
    EXPECT_EQ(Shown(), "Loading Shared 1 KB/2 KB (50%)");
    Start("bronze");
    EXPECT_EQ(Shown(), "Loading BronzeAge 0 B/3 MB (0%)");
    // The fill drops from 0.5 back to 0, so nothing of the earlier download is carried over.
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // No record has this id. The type then reads None, no size stands on either side of the slash,
    // and the share is 0%.
    Start("unknown");
    EXPECT_EQ(Shown(), "Loading None / (0%)") << "an id without a record shows an empty record";
}

}  // namespace
}  // namespace quarry::testing_screens
