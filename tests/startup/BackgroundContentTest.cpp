/*
 * Checks the content download that a level load starts in the background. Each load asks the test
 * server about the bundle for the next level's age, and a newer bundle is written to the cache at
 * once but takes over in memory at the following load. The tests dispatch the load signal, pump
 * frames until the server or the finish counter shows progress, then compare requests, files,
 * records and loaded bundles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/ContentDeliveryFixture.hpp"

namespace quarry {
namespace {

using testing_content::ContentDeliveryFixture;
using testing_content::ReadText;

/// Stone age holds levels 0 and 1, bronze age level 2, iron age level 3; the four seeds are cached.
class BackgroundContentTest : public ContentDeliveryFixture {
protected:
    // The cache is seeded before the player reads its local bundle records from it.
    BackgroundContentTest() {
        levels->AddScene(AgeType::StoneAge, {0, 1});
        levels->AddScene(AgeType::BronzeAge, {2});
        levels->AddScene(AgeType::ironAge, {3});
        GivenCache(SeededRecords());
        player->LoadLocalAssetBundleData(GameWorkspace::Development);
        UseServer(server.BaseUrl());
    }

    /// Starts a level load at that index and runs until the server has seen `requests` requests, then a few frames.
    void LoadLevel(std::int32_t index, std::size_t requests = 1) {
        // The index must be set before the dispatch, since the load works out the next level from
        // it.
        player->SetGameLevelIndex(index);
        levelSignals->Load.Dispatch();
        ASSERT_TRUE(support::PumpFrames(engine, [&] { return server.Requests().size() >= requests; }));
        // The extra frames give the reply time to be handled and a surplus request time to show
        // up.
        RunFrames(10);
    }
};

struct NextAgeCase {
    std::int32_t index;
    std::string asked;
};

TEST_F(BackgroundContentTest, AsksForTheNextLevelsAgeOnlyAndTheFirstLevelsAfterTheLast) {
    // Index 1 is followed by level 2 of the bronze age, so type 10 is asked for. Index 3 has no
    // level after it and wraps round to the stone age, type 5.
    const std::vector<NextAgeCase> cases{
        {0, R"([{"version":"0.0","bundle_type":5}])"},
        {1, R"([{"version":"0.0","bundle_type":10}])"},
        {2, R"([{"version":"0.1","bundle_type":15}])"},
        {3, R"([{"version":"0.0","bundle_type":5}])"},
    };
    // The server keeps its requests over the loop, so the number to wait for grows by one per
    // case.
    std::size_t requests = 0;
    for (const NextAgeCase& c : cases) {
        SCOPED_TRACE(c.index);
        LoadLevel(c.index, ++requests);

        const auto sent = server.Requests().back();
        EXPECT_EQ(sent.path, "/assetBundle/fetch");
        EXPECT_EQ(sent.body, R"({"asset_bundle_list":)" + c.asked +
                                 R"(,"app_version":"9.8.7","platform":"none","workspace":"development"})");
    }
    EXPECT_EQ(downloadDispatches, 0);
    EXPECT_EQ(finishes, 0);
}

TEST_F(BackgroundContentTest, ANewBundleWaitsForTheNextLevelLoadWhileItsFileAndRecordAreUpdatedAtOnce) {
    const std::string served = ServedText(AssetBundleType::BronzeAge, "bronze v2");
    server.SetBundle("development", 10, {"bronze-2", "2.0", served});
    // Stands for the bundle in use, which must keep working while its file is replaced.
    const auto old = std::make_shared<ContentAssetBundle>(
        services->LoadBundle(CachePath(AssetBundleType::BronzeAge), AssetBundleType::BronzeAge));
    bundles->AddAssetBundleVO(old, AssetBundleType::BronzeAge);

    player->SetGameLevelIndex(1);
    levelSignals->Load.Dispatch();
    ASSERT_TRUE(support::PumpFrames(engine, [&] { return finishes > 0; }));

    EXPECT_EQ(ReadText(CachePath(AssetBundleType::BronzeAge)), served);
    EXPECT_EQ(Records(), (std::vector<std::string>{"1:0.0", "2:0.0", "5:0.0", "10:2.0"}));
    EXPECT_EQ(LoadedName(AssetBundleType::BronzeAge), "seed BronzeAge");
    EXPECT_TRUE(old->Bundle()->FindTemplate("seed object"));

    // No frame runs between this dispatch and the checks, so the swap has to happen within the
    // dispatch itself.
    levelSignals->Load.Dispatch();

    EXPECT_EQ(LoadedName(AssetBundleType::BronzeAge), "bronze v2");
    EXPECT_EQ(finishes, 1);
}

TEST_F(BackgroundContentTest, WithoutAServerNothingIsAsked) {
    UseServer("");

    player->SetGameLevelIndex(0);
    levelSignals->Load.Dispatch();
    // There is no event to wait for when nothing should happen, so a fixed number of frames passes
    // instead.
    RunFrames(30);

    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace quarry
