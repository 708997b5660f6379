/*
 * Tests how BundleModel queues, downloads, reads and replaces content bundles, with fakes for
 * everything outside it. A load passes from the fake loader, whose downloads the test finishes by
 * hand, to the fake reader, which turns the bytes into a FakeBundle or refuses them, and ends by
 * settling its promise. The model moves on only when a frame runs, so each step by hand is
 * followed by RunFrames. Bundles and promises write into one shared journal, which shows the order
 * of unloading, loading and settling. The last part checks how application versions are packed
 * into cache versions.
 */
#include "framework/bundle/BundleModel.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Template.hpp"
#include "framework/FrameworkFixture.hpp"
#include "framework/bundle/BundleCacheVersion.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using quarry::BundleLoadData;

/// A download or a load of every object that the test finishes by hand.
class FakeDownload final : public quarry::IBundleDownload {
public:
    // Done means finished or failed, so a waiting model has to ask Error before it uses the bytes.
    [[nodiscard]] bool IsDone() const override { return text.has_value() || error.has_value(); }
    [[nodiscard]] std::span<const std::byte> Bytes() const override {
        // Valid only after Finish, since there is no text to point at before that or after Fail.
        // The view points into this object and lasts no longer than it does.
        return std::as_bytes(std::span<const char>(text->data(), text->size()));
    }
    [[nodiscard]] std::optional<std::string> Error() const override { return error; }

    void Finish(std::string downloaded) { text = std::move(downloaded); }
    void Fail(std::string reason) { error = std::move(reason); }

private:
    std::optional<std::string> text;
    std::optional<std::string> error;
};

class FixedVersion final : public engine::IDeviceInfo {
public:
    [[nodiscard]] engine::RuntimePlatform Platform() const override { return engine::RuntimePlatform::Linux; }
    [[nodiscard]] std::string ApplicationVersion() const override { return version; }
    // Open to change, so that a test can set another version before it makes a further model.
    std::string version = "1.2.3";
};

/// A bundle that writes down what is done to it.
class FakeBundle final : public quarry::IContentBundle {
public:
    // Keeps a reference to the journal, which must therefore outlive the bundle.
    FakeBundle(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}

    [[nodiscard]] std::shared_ptr<const engine::IAsyncOperation> LoadAllObjectsAsync() override {
        journal.push_back("load all " + name);
        // The same object on every call, so a test can finish it through `allObjects` before or
        // after the model asks for it.
        return allObjects;
    }
    [[nodiscard]] std::shared_ptr<const engine::Template> LoadTemplate(std::string_view asset) override {
        if (asset != "miner") {
            return nullptr;
        }
        // Stands away from the origin on purpose: only then can a test see that the model moved it
        // to 0, 0, 0.
        return engine::Template::Parse(R"({"name": "miner", "transform": {"position": [4, 5, 6]}})", name);
    }
    void Unload(bool unloadAllObjects) override {
        journal.push_back("unload " + name + (unloadAllObjects ? " with objects" : ""));
    }

    /// Done once the test finishes it.
    std::shared_ptr<FakeDownload> allObjects = std::make_shared<FakeDownload>();

private:
    std::string name;
    std::vector<std::string>& journal;
};

/// Downloads that the test finishes by hand.
class FakeLoader final : public quarry::IBundleLoader {
public:
    [[nodiscard]] bool IsCacheReady() const override { return isReady; }
    void ClearCache() override { ++clears; }
    [[nodiscard]] std::shared_ptr<quarry::IBundleDownload> Download(std::string_view url,
                                                                    std::uint32_t version) override {
        // Noted as "<url> v<version>", so one comparison covers both the address and the cache
        // version.
        requested.push_back(std::string(url) + " v" + std::to_string(version));
        // Kept in the order of the calls: `downloads[1]` is the second download started, whichever
        // bundle it is for.
        downloads.push_back(std::make_shared<FakeDownload>());
        return downloads.back();
    }

    bool isReady = true;
    int clears = 0;
    std::vector<std::string> requested;
    std::vector<std::shared_ptr<FakeDownload>> downloads;
};

/// A file "bundle <name>" is a bundle; anything else is refused.
class FakeReader final : public quarry::IBundleReader {
public:
    explicit FakeReader(std::vector<std::string>& journal) : journal(journal) {}
    [[nodiscard]] quarry::BundleReadResult Read(std::span<const std::byte> bytes,
                                                std::string_view /*origin*/) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        constexpr std::string_view kPrefix = "bundle ";
        if (!text.starts_with(kPrefix)) {
            // No bundle, only a reason; the model passes this text on as the error of the load's
            // promise.
            return {nullptr, "not a bundle file"};
        }
        // "bundle stone-v1" gives a bundle named "stone-v1". That name comes from the file and may
        // differ from the one the load was asked for.
        auto bundle = std::make_shared<FakeBundle>(std::string(text.substr(kPrefix.size())), journal);
        made.push_back(bundle);
        return {bundle, ""};
    }

    std::vector<std::shared_ptr<FakeBundle>> made;

private:
    std::vector<std::string>& journal;
};

class BundleModelTest : public framework_test::FrameworkFixture {
protected:
    // The three fakes must be bound before Instantiate, which hands them to the model. They go
    // into the binder of the root's own context.
    BundleModelTest() {
        toolkit::InjectionBinder& binder = *root->context()->injectionBinder;
        binder.Bind<engine::IDeviceInfo>().ToValue(device);
        binder.Bind<quarry::IBundleLoader>().ToValue(loader);
        binder.Bind<quarry::IBundleReader>().ToValue(reader);
        model = binder.Instantiate<quarry::BundleModel>();
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(framework_test::kFrame);
        }
    }
    /// Notes how the load's promise settles.
    void Watch(quarry::IBundleModel::LoadPromise promise, const std::string& label) {
        promise
            .Then([this, label](const std::shared_ptr<BundleLoadData>& data) {
                journal.push_back(label + " loaded " + data->Name + " from " + data->Path);
            })
            .Catch([this, label](const quarry::PromiseError& error) {
                journal.push_back(label + " failed: " + error.message);
            });
    }
    void Arrive(std::size_t download, const std::string& text) {
        // `at` throws if the model has not started that download yet, so a wrong order in a test
        // shows up here.
        loader->downloads.at(download)->Finish(text);
        RunFrames(1);
    }

    std::shared_ptr<framework_test::TestRoot> root = MakeRoot("GameRoot");
    // Hides the inherited `journal` of FrameworkFixture. It stands above `reader`, which takes a
    // reference to it and must be destroyed first.
    std::vector<std::string> journal;
    std::shared_ptr<FixedVersion> device = std::make_shared<FixedVersion>();
    std::shared_ptr<FakeLoader> loader = std::make_shared<FakeLoader>();
    std::shared_ptr<FakeReader> reader = std::make_shared<FakeReader>(journal);
    std::shared_ptr<quarry::BundleModel> model;
};

TEST_F(BundleModelTest, TwoLoadsOfOnePathMakeOneDownloadAndBothGetItsRecord) {
    Watch(model->LoadBundle("shared", "https://cdn/shared", false), "first");
    // Loads are matched by path, not by name: this one starts no download and receives the record
    // of the first, so its data is named "shared".
    Watch(model->LoadBundle("shared-again", "https://cdn/shared", false), "second");

    Arrive(0, "bundle shared");

    EXPECT_THAT(loader->requested, ElementsAre("https://cdn/shared v" + std::to_string(model->versionBase())));
    // The waiting load is served before the arrived one's promise is resolved.
    EXPECT_THAT(journal, ElementsAre("second loaded shared from https://cdn/shared",
                                     "first loaded shared from https://cdn/shared"));
}

TEST_F(BundleModelTest, AFailedDownloadRejectsOnlyItsOwnLoadAndTheNextOneStarts) {
    Watch(model->LoadBundle("shared", "https://cdn/shared", false), "shared");
    Watch(model->LoadBundle("managers", "https://cdn/managers", false), "managers");
    EXPECT_EQ(loader->downloads.size(), 1u) << "one download at a time";

    // The one frame after this both rejects the failed load and starts the next, since download 1
    // has to exist for Arrive below.
    loader->downloads[0]->Fail("HTTP 404");
    RunFrames(1);
    Arrive(1, "bundle managers");

    EXPECT_THAT(journal, ElementsAre("shared failed: HTTP 404", "managers loaded managers from https://cdn/managers"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "BundleModel => shared bundle loading problem. HTTP 404 https://cdn/shared"));
    // A failed load leaves no record behind under its name.
    EXPECT_EQ(model->GetBundleByName("shared"), nullptr);
}

TEST_F(BundleModelTest, ADownloadedFileThatIsNoBundleIsRefusedBeforeUse) {
    Watch(model->LoadBundle("shared", "https://cdn/shared", true), "shared");

    Arrive(0, "<html>captive portal</html>");

    EXPECT_THAT(journal, ElementsAre("shared failed: not a bundle file"));
    // The load asked for all objects, but the reader refused the file, so no bundle was made whose
    // objects could be loaded.
    EXPECT_THAT(reader->made, IsEmpty());
}

TEST_F(BundleModelTest, ReloadingANameUnloadsTheOldBundleOnlyOnceTheNewOneHasArrived) {
    model->LoadBundle("stone", "https://cdn/stone-v1", false);
    Arrive(0, "bundle stone-v1");

    Watch(model->LoadBundle("stone", "https://cdn/stone-v2", false), "reload");
    // Frames pass without an arrival, to show that waiting alone does not unload anything.
    RunFrames(3);
    EXPECT_THAT(journal, IsEmpty()) << "the old bundle stays while the new one downloads";
    EXPECT_EQ(model->GetBundleByName("stone")->Path, "https://cdn/stone-v1");
    Arrive(1, "bundle stone-v2");

    // The old bundle goes, together with its objects, before the new load's promise is resolved,
    // so a callback never finds both in place.
    EXPECT_THAT(journal, ElementsAre("unload stone-v1 with objects", "reload loaded stone from https://cdn/stone-v2"));
    EXPECT_EQ(model->GetBundleByName("stone")->Path, "https://cdn/stone-v2");
}

TEST_F(BundleModelTest, LoadsWaitForTheCacheAndALoadOfEveryObjectForItsObjects) {
    loader->isReady = false;
    Watch(model->LoadBundle("shared", "https://cdn/shared", true), "shared");
    // While the cache is not ready, the load stays queued without a request to the loader.
    RunFrames(2);
    EXPECT_THAT(loader->requested, IsEmpty());
    loader->isReady = true;
    RunFrames(1);

    Arrive(0, "bundle shared");
    // The bundle has arrived, but the promise stays open until its objects are loaded too.
    EXPECT_THAT(journal, ElementsAre("load all shared"));
    // Turns IsDone true for the load of all objects; the frame after it lets the model notice.
    reader->made.at(0)->allObjects->Finish("");
    RunFrames(1);

    EXPECT_THAT(journal, ElementsAre("load all shared", "shared loaded shared from https://cdn/shared"));
    EXPECT_EQ(loader->clears, 1) << "the cache is cleared once, when the model is made";
}

TEST_F(BundleModelTest, ATemplateHandedOutStandsAtTheOriginAndAMissingOneIsAnError) {
    model->LoadBundle("shared", "https://cdn/shared", false);
    Arrive(0, "bundle shared");

    const auto miner = model->GetPrefabByAssetName("shared", "miner");
    const auto missing = model->GetPrefabByAssetName("shared", "dragon");
    const auto noBundle = model->GetPrefabByAssetName("bronze", "miner");

    ASSERT_NE(miner, nullptr);
    // The fake's template stood at 4, 5, 6; the model hands it out with its position set to zero.
    EXPECT_EQ(miner->Top().transform.at("position"), nlohmann::json({0.0, 0.0, 0.0}));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(noBundle, nullptr);
    // One line for the asset that the bundle lacks and one for the bundle that was never loaded.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 2u);
}

TEST_F(BundleModelTest, TheCataloguesKeepTheFirstEntryOfAKey) {
    model->AddBundleData("shared", {"shared", 1.0f, "a", 10, 1});
    model->AddBundleData("shared", {"shared", 2.0f, "b", 20, 2});
    model->AddAssetBundleData("chapters", {{1, "stone"}});
    // Same catalogue and same inner key 1, so "bronze" is dropped and "stone" stays.
    model->AddAssetBundleData("chapters", {{1, "bronze"}});

    EXPECT_EQ(model->GetBundleDatas().at("shared").Path, "a");
    EXPECT_EQ(model->GetChaptersAndLevels().at("chapters").at(1), "stone");
}

struct VersionCase {
    const char* version;
    // Empty when the text is no version or one of its parts does not fit into its bits.
    std::optional<std::uint32_t> cacheVersion;
};

TEST(BundleCacheVersionTest, EachDotPartKeepsItsOwnPlace) {
    // The first part sits from bit 21, the second from bit 11 and the third below it, which leaves
    // room for 1023, 1023 and 2047. So "1.2.3" is 2097152 + 4096 + 3 = 2101251. "12.3" and "1.23"
    // must differ, as they would not if the digits were simply joined. A part one above its limit
    // is refused, because it would spill into its neighbour, and a missing third part counts as 0.
    const std::vector<VersionCase> cases{
        {"1.2.3", (1u << 21) | (2u << 11) | 3u},
        {"12.3", (12u << 21) | (3u << 11)},
        {"1.23", (1u << 21) | (23u << 11)},
        {"1.2", (1u << 21) | (2u << 11)},
        {"0.1.0", 1u << 11},
        {"1023.1023.2047", (1023u << 21) | (1023u << 11) | 2047u},
        {"1024.0.0", std::nullopt},
        {"1.2.2048", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.2.3.4", std::nullopt},
        {"1..3", std::nullopt},
        {"1.2-beta", std::nullopt},
        {"", std::nullopt},
        {"-1.0", std::nullopt},
    };
    for (const VersionCase& row : cases) {
        SCOPED_TRACE(row.version);
        EXPECT_EQ(quarry::BundleCacheVersion::FromApplicationVersion(row.version), row.cacheVersion);
    }
}

TEST_F(BundleModelTest, AnApplicationVersionWithoutACacheVersionLoadsAtZeroAfterOneErrorLine) {
    device->version = "2.0.0-rc1";
    // A second model is needed, because the fixture made its own while the version was still
    // "1.2.3".
    const auto other = root->context()->injectionBinder->Instantiate<quarry::BundleModel>();

    // Zero is a fallback that keeps loading possible; the log line names the version text that
    // could not be used.
    EXPECT_EQ(other->versionBase(), 0u);
    EXPECT_TRUE(log.Contains("2.0.0-rc1"));
}

}  // namespace
