/*
 * Runs a level list model against two scenes written as JSON, checking how a level number leads to
 * a scene and how a scene becomes the current one. The fixture writes the data and then calls
 * PostConstruct, so each test starts with loaded scenes and no current scene. Setting the current
 * scene by level also selects and activates that level within it.
 */
#include "model/lookup/LevelListModel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "support/ResourceFolder.hpp"

namespace quarry {
namespace {

// All the lists are left empty, so one level differs from another only in its number.
std::string Level(int index) {
    return R"({"level": )" + std::to_string(index) + R"(, "gridSize": {"x": 3, "y": 3},
        "agentCreationSlotDataList": [], "stationDataList": [], "resourceDataList": [], "environmentDataList": [],
        "gateDataList": [], "forgeDataList": [], "floorDataList": []})";
}

class LevelListModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level 1 appears in both scenes: the first scene holding it wins.
        folder.Write(LevelListModel::kDataPath, R"({"list": [
            {"ageType": 5, "levelList": [)" + Level(0) +
                                                    "," + Level(1) + R"(]},
            {"ageType": 10, "levelList": [)" + Level(1) +
                                                    "," + Level(2) + "]}]}");
        model.PostConstruct();
    }

    support::ResourceFolder folder;
    LevelListModel model;
};

TEST_F(LevelListModelTest, SceneIsTheFirstThatHoldsTheLevel) {
    EXPECT_EQ(model.GetLevelSceneVO(0)->ageType, AgeType::StoneAge);
    EXPECT_EQ(model.GetLevelSceneVO(1)->ageType, AgeType::StoneAge);
    EXPECT_EQ(model.GetLevelSceneVO(2)->ageType, AgeType::BronzeAge);
    EXPECT_EQ(model.GetLevelSceneVO(3), nullptr);
    EXPECT_EQ(model.GetCurrentLevelSceneVO(), nullptr);
}

TEST_F(LevelListModelTest, SettingTheCurrentSceneStartsItsLevel) {
    model.SetCurrentLevelSceneVO(2);

    const auto scene = model.GetCurrentLevelSceneVO();
    ASSERT_EQ(scene, model.GetLevelSceneVO(2));
    ASSERT_NE(scene->currentLevelVO, nullptr);
    EXPECT_EQ(scene->currentLevelVO->level, 2);
    EXPECT_TRUE(scene->currentLevelVO->isLevelActive);
    // Position 0 of the second scene is level 1, which stays inactive when level 2 starts.
    EXPECT_FALSE(scene->levelList[0]->isLevelActive);

    // Completing ends the activity but leaves the level selected, so currentLevelVO must still be
    // level 2.
    scene->LevelCompleted();

    EXPECT_FALSE(scene->currentLevelVO->isLevelActive);
    EXPECT_EQ(scene->currentLevelVO->level, 2);
}

TEST_F(LevelListModelTest, UnknownLevelKeepsTheCurrentSceneAndLogs) {
    model.SetCurrentLevelSceneVO(0);
    engine::CaptureLogSink log;

    model.SetCurrentLevelSceneVO(7);

    EXPECT_EQ(model.GetCurrentLevelSceneVO(), model.GetLevelSceneVO(0));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "LevelListModel => no level scene holds level 7"));
}

}  // namespace
}  // namespace quarry
