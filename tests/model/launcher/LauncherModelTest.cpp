/*
 * Covers the launcher's list of bundle records and its guard against starting the same download
 * twice. No binder builds the model here, so each test calls PostConstruct itself before using it.
 */
#include "model/launcher/LauncherModel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarry {
namespace {

std::shared_ptr<DownloadAssetBundleVO> Record(std::string id, std::string version) {
    auto record = std::make_shared<DownloadAssetBundleVO>();
    record->id = std::move(id);
    record->bundleVersion = std::move(version);
    return record;
}

TEST(LauncherModelTest, RecordsStayInOrderAndAnIdFindsItsFirstRecord) {
    LauncherModel model;
    model.PostConstruct();
    const auto first = Record("stone", "1.0");
    model.AddData(first);
    model.AddData(Record("bronze", "1.0"));
    // The id is not a unique key: this record is kept as a third entry, yet a lookup of "stone"
    // still gives the first one.
    model.AddData(Record("stone", "2.0"));

    EXPECT_EQ(model.GetDataList().size(), 3u);
    EXPECT_EQ(model.GetData("stone"), first);
    // Ids are compared with case.
    EXPECT_EQ(model.GetData("Stone"), nullptr);
    EXPECT_EQ(model.GetData("iron"), nullptr);
}

TEST(LauncherModelTest, OneDownloadPerBundleTypeAtATime) {
    LauncherModel model;
    model.PostConstruct();

    EXPECT_TRUE(model.TryBeginDownload(AssetBundleType::StoneAge));
    EXPECT_FALSE(model.TryBeginDownload(AssetBundleType::StoneAge));
    EXPECT_TRUE(model.TryBeginDownload(AssetBundleType::BronzeAge));
    // Ending a download frees its type for another begin; until then a second begin is refused.
    model.EndDownload(AssetBundleType::StoneAge);
    EXPECT_TRUE(model.TryBeginDownload(AssetBundleType::StoneAge));
}

}  // namespace
}  // namespace quarry
