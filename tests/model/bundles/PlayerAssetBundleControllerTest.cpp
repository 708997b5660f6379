/*
 * Tests how the list of bundle versions is loaded, changed and stored, with a real preferences
 * store over a database in a temporary folder. A load picks the workspace, and the changes that
 * follow are stored under that workspace's key, so the tests load first and then compare the
 * controller's list with the stored JSON. Damaged text is covered by a table of cases, each with a
 * folder and store of its own.
 */
#include "model/bundles/PlayerAssetBundleController.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "support/TempFolder.hpp"

namespace quarry {
namespace {

class PlayerAssetBundleControllerTest : public testing::Test {
protected:
    // A missing key reads as JSON null, so the comparison in the test fails instead of the parser
    // throwing.
    [[nodiscard]] nlohmann::json StoredJson(std::string_view key) const {
        return nlohmann::json::parse(preferences->GetString(key).value_or("null"));
    }

    // Declaration order matters: the store is built on the folder's path and the controller on the
    // store, and destruction runs the other way round.
    support::TempFolder folder;
    std::shared_ptr<engine::PreferencesStore> preferences =
        std::make_shared<engine::PreferencesStore>(std::make_shared<engine::SaveDatabase>(folder.Path()));
    PlayerAssetBundleController controller{preferences};
};

TEST_F(PlayerAssetBundleControllerTest, FirstRunStoresAnEmptyListForTheWorkspace) {
    controller.LoadPlayerAssetBundleData(GameWorkspace::Development);

    EXPECT_TRUE(controller.GetList().empty());
    EXPECT_EQ(StoredJson("AssetBundle_development"), nlohmann::json::parse(R"({"data_list": []})"));
    EXPECT_FALSE(preferences->HasKey("AssetBundle_production"));
}

TEST_F(PlayerAssetBundleControllerTest, EveryChangeWritesTheWholeListOfItsWorkspace) {
    controller.LoadPlayerAssetBundleData(GameWorkspace::Production);

    controller.AddData(AssetBundleType::Shared, "1.0");
    controller.AddData(AssetBundleType::Shared, "2.0");
    controller.UpdateAssetBundleVersion(AssetBundleType::Shared, "3.0");
    // There is no record of this kind, so the update changes nothing and adds nothing.
    controller.UpdateAssetBundleVersion(AssetBundleType::MayaAge, "9.9");

    // A kind added twice keeps both records; lookups and updates reach the first.
    EXPECT_EQ(controller.GetData(AssetBundleType::Shared)->assetBundleVersion, "3.0");
    EXPECT_EQ(StoredJson("AssetBundle_production"),
              nlohmann::json::parse(R"({"data_list": [{"version": "3.0", "bundle_type": 1},
                                                       {"version": "2.0", "bundle_type": 1}]})"));
    EXPECT_EQ(controller.GetData(AssetBundleType::MayaAge), nullptr);
}

TEST_F(PlayerAssetBundleControllerTest, StoredListIsReadWithoutWritingIt) {
    // The exact text match at the end shows that the load did not write the list back in its own
    // form.
    const std::string text = R"({"data_list": [{"version": "a\"b", "bundle_type": 5}], "extra": 1})";
    ASSERT_TRUE(preferences->SetString("AssetBundle_development", text));

    controller.LoadPlayerAssetBundleData(GameWorkspace::Development);

    ASSERT_EQ(controller.GetList().size(), 1u);
    EXPECT_EQ(controller.GetData(AssetBundleType::StoneAge)->assetBundleVersion, "a\"b");
    EXPECT_EQ(preferences->GetString("AssetBundle_development"), text);
}

struct DamagedListCase {
    std::string_view name;
    std::string_view text;
    // Records that stay in the list after the load.
    std::size_t kept;
    std::size_t errorLines;
};

TEST(PlayerAssetBundleControllerDamageTest, OnlyWhatDoesNotReadIsLeftOutAndTheTextIsKept) {
    // A null record costs one error line and leaves two of three records. The number 5.0 counts as
    // the integer 5, so that case logs nothing.
    constexpr std::array kCases{
        DamagedListCase{"not a list", R"({"data_list": {"version": "1"}})", 0, 1},
        DamagedListCase{
            "null version among three",
            R"({"data_list": [{"version": "1", "bundle_type": 1}, null, {"version": "3", "bundle_type": 5}]})", 2, 1},
        DamagedListCase{"bundle type as text", R"({"data_list": [{"bundle_type": "x"}, {"version": "2"}]})", 1, 1},
        DamagedListCase{"integral bundle type", R"({"data_list": [{"version": "1", "bundle_type": 5.0}]})", 1, 0},
    };
    for (const DamagedListCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const support::TempFolder folder;
        const auto preferences =
            std::make_shared<engine::PreferencesStore>(std::make_shared<engine::SaveDatabase>(folder.Path()));
        ASSERT_TRUE(preferences->SetString("AssetBundle_development", c.text));
        PlayerAssetBundleController controller(preferences);
        const engine::CaptureLogSink log;

        controller.LoadPlayerAssetBundleData(GameWorkspace::Development);

        EXPECT_EQ(controller.GetList().size(), c.kept);
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), c.errorLines);
        const auto kept = preferences->GetString("AssetBundle_development.corrupt");
        // The copy holds the whole original text, not just the bad record, and exists only when
        // something was reported.
        EXPECT_EQ(kept, c.errorLines > 0 ? std::optional<std::string>(c.text) : std::nullopt);
    }
}

}  // namespace
}  // namespace quarry
