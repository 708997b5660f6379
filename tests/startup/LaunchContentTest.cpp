/*
 * Runs the launch's bundle handling against a content server double, from copying seed bundles to
 * fetching the list, downloading and loading. Tests arrange the cache, the server's bundles and
 * its faults first, then call Launch and compare the outcome. The same evidence recurs throughout:
 * version records, cached files, loaded bundle names, requests received and the number of finish
 * signals. Successful or not, a launch is expected to finish exactly once and to leave cache files
 * and records that agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/LogEntry.hpp"
#include "startup/ContentDeliveryFixture.hpp"

namespace quarry {
namespace {

using testing_content::ContentDeliveryFixture;
using testing_content::ReadText;
using testing_content::WriteText;

// Each entry reads as bundle type, colon, version: "5:0.0" is the stone age bundle, type 5, at the
// seed version 0.0.
const std::vector<std::string> kSeedRecords{"1:0.0", "2:0.0", "5:0.0", "10:0.0"};

class LaunchContentTest : public ContentDeliveryFixture {
protected:
    // Counts log entries, not occurrences: an entry that holds the text twice still adds one.
    [[nodiscard]] int LinesContaining(std::string_view text) const {
        int count = 0;
        for (const auto& entry : log.Entries()) {
            count += entry.Line().find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] std::string LogText() const {
        std::string text;
        for (const auto& entry : log.Entries()) {
            text += entry.Line() + "\n";
        }
        return text;
    }
    // Directory iteration has no defined order, so the names are sorted to compare with a fixed
    // list. Since the whole folder is listed, a leftover partial file would break that comparison.
    [[nodiscard]] std::vector<std::string> FilesInCacheFolder() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(data.Path() / "assetbundles/android")) {
            names.push_back(file.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Offers version 2.0 of two types that are also seeds at 0.0, so a test can tell an installed
    // bundle from a kept one by record, file text and loaded name.
    void ServeNewStoneAndBronze() {
        server.SetBundle("development", 5, {"stone-2", "2.0", ServedText(AssetBundleType::StoneAge, "stone v2")});
        server.SetBundle("development", 10, {"bronze-2", "2.0", ServedText(AssetBundleType::BronzeAge, "bronze v2")});
    }
};

// The cached pairs are the records present before the launch; the copied names are the seeds the
// launch is then expected to install.
struct FirstRunCase {
    std::string name;
    std::vector<std::pair<AssetBundleType, std::string>> cached;
    std::vector<std::string> copied;
};

// Works for any case type with a name member. The names become part of test names, so they must be
// unique in a suite and hold only letters, digits and underscores.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// GoogleTest finds this overload by the argument's namespace and prints the case name in failure
// output instead of the raw contents.
void PrintTo(const FirstRunCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstRunTest : public LaunchContentTest, public testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRunTest, SeedsAreCopiedOnceAndEachSeedWithoutARecordAtTheNextLaunch) {
    const FirstRunCase& c = GetParam();
    GivenCache(c.cached);

    Launch();

    for (const std::string& type : c.copied) {
        EXPECT_TRUE(
            log.HasLine(engine::LogLevel::Warning, "InitializeStartupBundlesCommand => " + type + " Init Completed!"));
    }
    // The loop above proves the expected copies happened; this count rules out extra ones. In
    // FirstRunCutShort three seeds are already recorded, so exactly one such line, for BronzeAge,
    // may appear.
    EXPECT_EQ(LinesContaining("Init Completed!"), static_cast<int>(c.copied.size()));
    EXPECT_EQ(LinesContaining("Initialize Startup Bundles."), c.copied.empty() ? 0 : 1);
    EXPECT_EQ(Records(), kSeedRecords);
    // Comparing parsed JSON ignores spacing and member order, but the order of the records in the
    // array still counts.
    EXPECT_EQ(
        nlohmann::json::parse(preferences->GetString(kPreferencesKey).value_or("")),
        nlohmann::json::parse(R"({"data_list":[{"version":"0.0","bundle_type":1},{"version":"0.0","bundle_type":2},)"
                              R"({"version":"0.0","bundle_type":5},{"version":"0.0","bundle_type":10}]})"));
    // All four seeds are checked whatever the case, because copied and previously cached bundles
    // must end in the same state.
    for (const AssetBundleType type : InitializeStartupBundlesCommand::kSeedTypes) {
        EXPECT_EQ(ReadText(CachePath(type)), SeedText(type));
        EXPECT_EQ(LoadedName(type), "seed " + std::string(AssetBundleTypeName(type)));
    }
    EXPECT_EQ(FilesInCacheFolder(), (std::vector<std::string>{"bronzeage", "managers", "shared", "stoneage"}));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(finishes, 1);
}

// The rows cover an empty cache, a first run that stopped after three of the four seeds, and a
// complete cache where nothing is left to copy.
INSTANTIATE_TEST_SUITE_P(Launches, FirstRunTest,
                         testing::Values(FirstRunCase{"FirstRun", {}, {"Shared", "Managers", "StoneAge", "BronzeAge"}},
                                         FirstRunCase{"FirstRunCutShort",
                                                      {{AssetBundleType::Shared, "0.0"},
                                                       {AssetBundleType::Managers, "0.0"},
                                                       {AssetBundleType::StoneAge, "0.0"}},
                                                      {"BronzeAge"}},
                                         FirstRunCase{"LaterRun", ContentDeliveryFixture::SeededRecords(), {}}),
                         CaseName<FirstRunCase>);

TEST_F(LaunchContentTest, AMissingSeedIsLoggedAndTheLaunchGoesOn) {
    // The shipped file is removed before the launch, so copying it fails. Its type, 2, is then the
    // only one absent from the records, which shows that the seeds after it were still handled.
    std::filesystem::remove(shipped.Path() / SeedRelativePath(AssetBundleType::Managers));

    Launch();

    EXPECT_EQ(LinesContaining(" Initialize Fail! "), 1);
    EXPECT_EQ(Records(), (std::vector<std::string>{"1:0.0", "5:0.0", "10:0.0"}));
    EXPECT_EQ(finishes, 1);
}

TEST_F(LaunchContentTest, TheFetchSendsEveryRecordWithBothHeaders) {
    UseServer(server.BaseUrl());

    Launch();

    const auto requests = server.Requests();
    // Stops the test unless there is exactly one request, since the checks below index the first.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/assetBundle/fetch");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("cache-control"), "no-cache");
    // Compared as raw text, so the member order and the order of the records by type are part of
    // what is checked, not just the values.
    EXPECT_EQ(requests[0].body,
              R"({"asset_bundle_list":[{"version":"0.0","bundle_type":1},{"version":"0.0","bundle_type":2},)"
              R"({"version":"0.0","bundle_type":5},{"version":"0.0","bundle_type":10}],)"
              R"("app_version":"9.8.7","platform":"none","workspace":"development"})");
    EXPECT_EQ(downloadDispatches, 0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(LaunchContentTest, TwoEntriesAreDownloadedOneAfterTheOtherAndReplaceWhatWasLoaded) {
    // Type 5 has a seed and type 15 has none, so one launch covers both replacing a bundle and
    // adding one.
    server.SetBundle("development", 5, {"stone-2", "2.0", ServedText(AssetBundleType::StoneAge, "stone v2")});
    server.SetBundle("development", 15, {"iron-1", "1.0", ServedText(AssetBundleType::ironAge, "iron v1")});
    UseServer(server.BaseUrl());

    Launch();

    // The second HEAD comes after the first GET, which shows that the downloads do not overlap:
    // one fetch, then a HEAD and GET pair for each entry.
    EXPECT_EQ(RequestLines(), (std::vector<std::string>{"POST /assetBundle/fetch", "HEAD /assetBundle/download/",
                                                        "GET /assetBundle/download/", "HEAD /assetBundle/download/",
                                                        "GET /assetBundle/download/"}));
    EXPECT_EQ(ReadText(CachePath(AssetBundleType::StoneAge)), ServedText(AssetBundleType::StoneAge, "stone v2"));
    EXPECT_EQ(ReadText(CachePath(AssetBundleType::ironAge)), ServedText(AssetBundleType::ironAge, "iron v1"));
    // Type 5 moves from 0.0 to 2.0 in its place, type 15 gains a record at the end, and the other
    // seeds are untouched.
    EXPECT_EQ(Records(), (std::vector<std::string>{"1:0.0", "2:0.0", "5:2.0", "10:0.0", "15:1.0"}));
    EXPECT_EQ(LoadedName(AssetBundleType::StoneAge), "stone v2");
    EXPECT_EQ(LoadedName(AssetBundleType::ironAge), "iron v1");
    EXPECT_EQ(started, (std::vector<std::string>{"stone-2", "iron-1"}));
    EXPECT_EQ(finishes, 1);
    ASSERT_EQ(launcherModel->GetDataList().size(), 2u);
    for (const auto& record : launcherModel->GetDataList()) {
        SCOPED_TRACE(record->id);
        EXPECT_EQ(record->progression, 1.0f);
        EXPECT_EQ(record->downloadedSize, record->maxSize);
        // Rules out a pass where both sizes are merely zero; the equality above would hold then as
        // well.
        EXPECT_NE(record->maxSize, "0.0 bytes");
        EXPECT_FALSE(record->hasFailed);
    }
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info,
                            "DownloadAssetBundlesCommand => AssetBundle Download Command! stone-2 : StoneAge : 2.0"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info,
                            "DownloadAssetBundlesCommand => DOWNLOAD_ASSET_BUNDLE_COMPLETE => ironAge - v:1.0 - name: "
                            "iron v1"));
}

TEST_F(LaunchContentTest, ASlowDownloadNeverShowsItsFractionFallingAndEndsAtOne) {
    server.SetBundle("development", 5, {"stone-2", "2.0", support::BundleText(5, "s", "1", {})});
    server.SetDownloadFault(support::DownloadFault::SlowDrip);
    UseServer(server.BaseUrl());
    // The launch is driven by hand here so that progress can be sampled while frames are pumped.
    // Local bundles are loaded before the start signal.
    player->LoadLocalAssetBundleData(GameWorkspace::Development);
    launcherSignals->Start.Dispatch();

    std::vector<float> seen;
    // The sample is taken before the finish check, so the value at the moment of finishing is
    // included. Until the download has a record, the list is empty and nothing is sampled.
    ASSERT_TRUE(support::PumpFrames(engine, [&] {
        if (!launcherModel->GetDataList().empty()) {
            seen.push_back(launcherModel->GetDataList().front()->progression);
        }
        return finishes > 0;
    }));

    // With fewer samples the order check below would prove little, as one value is sorted by
    // definition.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Sorting allows equal neighbours, so 0, 0, 1 would pass it. This check also needs a value
    // strictly between: 0, 0.4, 1 passes both.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](float f) { return f > 0.0f && f < 1.0f; }), 0);
    EXPECT_EQ(seen.back(), 1.0f) << LogText();
}

// isInstalled states whether the new bundles should still arrive despite the fault; the test
// derives all its other expectations from it.
struct DownloadFaultCase {
    std::string name;
    support::DownloadFault fault;
    bool isInstalled;
};

void PrintTo(const DownloadFaultCase& c, std::ostream* out) {
    *out << c.name;
}

class DownloadFaultTest : public LaunchContentTest, public testing::WithParamInterface<DownloadFaultCase> {};

TEST_P(DownloadFaultTest, EndsWithOneFinishAndNeverTearsTheCache) {
    const DownloadFaultCase& c = GetParam();
    GivenCache(SeededRecords());
    ServeNewStoneAndBronze();
    server.SetDownloadFault(c.fault);
    UseServer(server.BaseUrl());

    Launch();

    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(started, (std::vector<std::string>{"stone-2", "bronze-2"}));
    // One fetch plus a HEAD and a GET for each of two bundles makes five. The count is the same
    // for failures, so a failed first bundle neither stops the second nor causes a retry.
    EXPECT_EQ(RequestLines().size(), 5u);
    EXPECT_EQ(FilesInCacheFolder(), (std::vector<std::string>{"bronzeage", "managers", "shared", "stoneage"}));
    for (const AssetBundleType type : {AssetBundleType::StoneAge, AssetBundleType::BronzeAge}) {
        const std::string name(AssetBundleTypeName(type));
        SCOPED_TRACE(name);
        const std::string served = type == AssetBundleType::StoneAge ? "stone v2" : "bronze v2";
        // File text and loaded name must change together. For stone age, that means "stone v2" in
        // both when installed, and the seed in both otherwise.
        EXPECT_EQ(ReadText(CachePath(type)), c.isInstalled ? ServedText(type, served) : SeedText(type));
        EXPECT_EQ(LoadedName(type), c.isInstalled ? served : "seed " + name);
    }
    const std::vector<std::string> installed{"1:0.0", "2:0.0", "5:2.0", "10:2.0"};
    EXPECT_EQ(Records(), c.isInstalled ? installed : kSeedRecords);
    ASSERT_EQ(launcherModel->GetDataList().size(), 2u);
    for (const auto& record : launcherModel->GetDataList()) {
        EXPECT_EQ(record->hasFailed, !c.isInstalled);
        EXPECT_EQ(record->progression == 1.0f, c.isInstalled);
        // The installed rows all break the HEAD answer, so no usable length is known: both sizes
        // stay at zero although the progression reaches 1.
        if (c.isInstalled) {
            EXPECT_EQ(record->maxSize, "0.0 bytes");
            EXPECT_EQ(record->downloadedSize, "0.0 bytes");
        }
    }
}

// The first four rows spoil only the size lookup, and the bundles still install. The last four
// spoil the download itself, and the cached versions must survive.
INSTANTIATE_TEST_SUITE_P(
    Faults, DownloadFaultTest,
    testing::Values(DownloadFaultCase{"HeadWithoutLength", support::DownloadFault::HeadWithoutLength, true},
                    DownloadFaultCase{"HeadNegativeLength", support::DownloadFault::HeadNegativeLength, true},
                    DownloadFaultCase{"HeadNonNumericLength", support::DownloadFault::HeadNonNumericLength, true},
                    DownloadFaultCase{"HeadNotFound", support::DownloadFault::HeadNotFound, true},
                    DownloadFaultCase{"NeverAnswer", support::DownloadFault::NeverAnswer, false},
                    DownloadFaultCase{"GetNotFound", support::DownloadFault::GetNotFound, false},
                    DownloadFaultCase{"TruncatedBody", support::DownloadFault::TruncatedBody, false},
                    DownloadFaultCase{"GarbageBytes", support::DownloadFault::GarbageBytes, false}),
    CaseName<DownloadFaultCase>);

// A case without a fault value means that the connection itself is refused, rather than that the
// server answers normally.
struct FetchFaultCase {
    std::string name;
    std::optional<support::FetchFault> fault;
};

void PrintTo(const FetchFaultCase& c, std::ostream* out) {
    *out << c.name;
}

class FetchFaultTest : public LaunchContentTest, public testing::WithParamInterface<FetchFaultCase> {};

TEST_P(FetchFaultTest, IsOneErrorLineAndOneFinishOnTheLoadedBundles) {
    const FetchFaultCase& c = GetParam();
    // Newer bundles are on offer in every case, so zero downloads must come from the fault and not
    // from having nothing to fetch.
    ServeNewStoneAndBronze();
    if (c.fault) {
        server.SetFetchFault(*c.fault);
        UseServer(server.BaseUrl());
    } else {
        UseServer(support::ContentServer::RefusedBaseUrl());
    }

    Launch();

    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(downloadDispatches, 0);
    // The search text stops at the underscore, so error lines with different endings match, and
    // together they must number exactly one.
    EXPECT_EQ(LinesContaining("AssetBundleApiUtils => FETCH_ASSET_BUNDLES_"), 1);
    EXPECT_EQ(Records(), kSeedRecords);
    EXPECT_EQ(LoadedName(AssetBundleType::StoneAge), "seed StoneAge");
}

INSTANTIATE_TEST_SUITE_P(Faults, FetchFaultTest,
                         testing::Values(FetchFaultCase{"NobodyListens", std::nullopt},
                                         FetchFaultCase{"NeverAnswer", support::FetchFault::NeverAnswer},
                                         FetchFaultCase{"ServerErrorPage", support::FetchFault::ServerErrorHtml},
                                         FetchFaultCase{"NotJson", support::FetchFault::NotJson},
                                         FetchFaultCase{"DataNull", support::FetchFault::DataNull},
                                         FetchFaultCase{"NoData", support::FetchFault::NoData},
                                         FetchFaultCase{"WrongMemberTypes", support::FetchFault::WrongMemberTypes},
                                         FetchFaultCase{"TypeZero", support::FetchFault::BundleTypeZero},
                                         FetchFaultCase{"TypeUnknown", support::FetchFault::BundleTypeUnknown},
                                         FetchFaultCase{"TypeAsText", support::FetchFault::BundleTypeAsText}),
                         CaseName<FetchFaultCase>);

TEST_F(LaunchContentTest, AnExceptionDuringADownloadStillEndsWithOneFinishAndFreesTheType) {
    GivenCache(SeededRecords());
    ServeNewStoneAndBronze();
    UseServer(server.BaseUrl());
    // Throws when the first download is announced. The returned connection is dropped on purpose,
    // and the cast silences the warning about that.
    static_cast<void>(assetBundleSignals->AssetBundleDownloadStarted.AddListener(
        [](const std::string&) { throw std::runtime_error("splash broke"); }));

    Launch();

    EXPECT_EQ(finishes, 1);
    // The exception ends the whole sequence, so the second bundle is not announced.
    EXPECT_EQ(started, (std::vector<std::string>{"stone-2"}));
    EXPECT_EQ(FilesInCacheFolder(), (std::vector<std::string>{"bronzeage", "managers", "shared", "stoneage"}));
    EXPECT_EQ(Records(), kSeedRecords);
    // Claiming the type succeeds only if the interrupted download gave its claim back; otherwise
    // later downloads of that type would be blocked.
    EXPECT_TRUE(launcherModel->TryBeginDownload(AssetBundleType::StoneAge));
}

TEST_F(LaunchContentTest, IdsReachTheServerUnchangedAndATypeListedTwiceIsDownloadedOnce) {
    // The ids hold characters with a meaning in URLs. Left unescaped, "a&asset_bundle_id=b" would
    // reach the server as two asset_bundle_id values, a and b, and "c#d" would lose everything
    // from the # on.
    const std::vector<std::pair<int, std::string>> ids{
        {5, "a&asset_bundle_id=b"}, {10, "c#d"}, {15, "e/f"}, {20, ".."}, {25, "g h"}};
    for (const auto& [type, id] : ids) {
        server.SetBundle("development", type,
                         {id, "2.0", ServedText(static_cast<AssetBundleType>(type), "served " + std::to_string(type))});
    }
    server.SetFetchFault(support::FetchFault::OneTypeTwice);
    UseServer(server.BaseUrl());

    Launch();

    std::vector<std::string> asked;
    for (const auto& request : server.Requests()) {
        if (request.method == "GET") {
            // Queries can repeat a key, so the count is checked before find, which would hide a
            // second value.
            EXPECT_EQ(request.query.count("asset_bundle_id"), 1u);
            EXPECT_EQ(request.query.count("workspace"), 1u);
            asked.push_back(request.query.find("asset_bundle_id")->second);
        }
    }
    // Five downloads for five ids: the type listed twice adds a log line but no further request.
    EXPECT_EQ(asked, (std::vector<std::string>{"a&asset_bundle_id=b", "c#d", "e/f", "..", "g h"}));
    EXPECT_EQ(LinesContaining("is listed earlier in the answer"), 1);
    EXPECT_EQ(Records(), (std::vector<std::string>{"1:0.0", "2:0.0", "5:2.0", "10:2.0", "15:2.0", "20:2.0", "25:2.0"}));
    EXPECT_EQ(finishes, 1);
}

TEST_F(LaunchContentTest, ATypeAlreadyDownloadingElsewhereIsSkippedAndTheNextEntryFollows) {
    GivenCache(SeededRecords());
    ServeNewStoneAndBronze();
    UseServer(server.BaseUrl());
    // Takes the stone age claim before the launch, standing in for a download that is running
    // elsewhere.
    ASSERT_TRUE(launcherModel->TryBeginDownload(AssetBundleType::StoneAge));

    Launch();

    EXPECT_EQ(LinesContaining("StoneAge is already downloading"), 1);
    EXPECT_EQ(started, (std::vector<std::string>{"bronze-2"}));
    EXPECT_EQ(Records(), (std::vector<std::string>{"1:0.0", "2:0.0", "5:0.0", "10:2.0"}));
    // Still refused after the launch, so skipping the entry did not release a claim that the
    // launch had not taken.
    EXPECT_FALSE(launcherModel->TryBeginDownload(AssetBundleType::StoneAge));
    EXPECT_EQ(finishes, 1);
}

TEST_F(LaunchContentTest, AnAnswerWithALineBreakInAnIdIsRefusedWhole) {
    // In a raw string literal the \r\n stays as backslash escapes, so it is the JSON parser that
    // turns them into a real line break inside the id.
    server.SetFetchAnswer(200,
                          R"({"message":"ok","data":[{"id":"s\r\nHost: x","bundle_type":5,"bundle_version":"2"}]})");
    UseServer(server.BaseUrl());

    Launch();

    // Only the fetch appears: the answer is rejected before any HEAD or GET could carry the id.
    EXPECT_EQ(RequestLines(), (std::vector<std::string>{"POST /assetBundle/fetch"}));
    EXPECT_EQ(downloadDispatches, 0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(LaunchContentTest, ACorruptCachedBundleIsSkippedAndKeepsItsRecord) {
    GivenCache(SeededRecords());
    // Overwrites the file after the cache was prepared, so the record says 0.0 is present while
    // the content cannot be read as a bundle.
    WriteText(CachePath(AssetBundleType::StoneAge), "{ not a bundle");

    Launch();

    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error, "LoadLocalBundlesCommand => Asset bundle is null. ageType: StoneAge"));
    EXPECT_EQ(bundles->GetAssetBundleVO(AssetBundleType::StoneAge), nullptr);
    // A later type still loads, so one unreadable file does not stop the loop over the local
    // bundles.
    EXPECT_EQ(LoadedName(AssetBundleType::BronzeAge), "seed BronzeAge");
    EXPECT_EQ(Records(), kSeedRecords);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace quarry
