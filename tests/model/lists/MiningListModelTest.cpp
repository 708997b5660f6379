/*
 * Checks that a mining model keeps one record for a mined object, even after that object has left
 * its resource list. The fixture writes a configuration with a single rock and builds the resource
 * list from it, and the tests ask the mining model for records by the value objects of rocks
 * placed there.
 */
#include "model/lists/MiningListModel.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "model/config/ConfigDataSet.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/records/PlayerResourceData.hpp"

namespace quarry {
namespace {

class MiningListModelTest : public testing_lists::ListModelFixture {
protected:
    MiningListModelTest() {
        resources.Write(ConfigDataSet::kResourcesDataPath, R"({"dict": [
            {"configId": "rock_stone", "name": "Stone Rock", "ageType": 5, "ResourceType": 0}]})");
        rocks = Make<ResourceListModel>();
    }

    std::shared_ptr<ResourceRuntimeVO> PlaceRock(Vector2Int nodeId) {
        return Place<PlayerResourceData>(*rocks, "rock_stone", nodeId);
    }

    std::shared_ptr<ResourceListModel> rocks;
    MiningListModel mining;
};

TEST_F(MiningListModelTest, EachMinedObjectHasOneRecordForTheWholeRun) {
    const auto rock = PlaceRock({1, 1});
    const auto record = mining.GetMiningData(rock);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->assigneeRuntimeVO, rock);

    EXPECT_EQ(mining.GetMiningData(rock), record);
    // Removal reaches only the resource list, so the same record must still answer, and the list
    // must not grow to two.
    rocks->RemoveRuntimeData<PlayerResourceData>(rock->RuntimeId());
    EXPECT_EQ(mining.GetMiningData(rock), record);
    EXPECT_EQ(mining.GetMiningDataList().size(), 1u);
}

TEST_F(MiningListModelTest, NewObjectNeverTakesTheRecordOfAFreedOne) {
    auto first = PlaceRock({1, 1});
    const auto firstRecord = mining.GetMiningData(first);
    rocks->RemoveRuntimeData<PlayerResourceData>(first->RuntimeId());
    // Gives up the test's own reference as well. A lookup that relied on an address alone could
    // then take a new rock for the old one; placing it on the same node rules out the node as a
    // key too.
    first.reset();

    const auto second = PlaceRock({1, 1});
    const auto secondRecord = mining.GetMiningData(second);

    EXPECT_NE(secondRecord, firstRecord);
    EXPECT_EQ(secondRecord->assigneeRuntimeVO, second);
    EXPECT_EQ(mining.GetMiningDataList(), (std::vector{firstRecord, secondRecord}));
}

}  // namespace
}  // namespace quarry
