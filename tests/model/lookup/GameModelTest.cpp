/*
 * Checks which workspace the model reports after PostConstruct has read the game status asset,
 * once with the asset written and once without it.
 */
#include "model/lookup/GameModel.hpp"

#include <gtest/gtest.h>

#include "engine/log/CaptureLogSink.hpp"
#include "support/ResourceFolder.hpp"

namespace quarry {
namespace {

TEST(GameModelTest, WorkspaceComesFromTheGameStatus) {
    support::ResourceFolder folder;
    folder.Write(GameModel::kDataPath, R"({"gameWorkspace": 1})");
    GameModel model;

    model.PostConstruct();

    EXPECT_EQ(model.GetGameWorkspace(), GameWorkspace::Production);
}

TEST(GameModelTest, WithoutTheGameStatusTheWorkspaceIsDevelopment) {
    support::ResourceFolder folder;
    // Created before PostConstruct, because the missing asset is reported while the model loads.
    engine::CaptureLogSink log;
    GameModel model;

    model.PostConstruct();

    EXPECT_EQ(model.GetGameWorkspace(), GameWorkspace::Development);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "LoadAsset => no asset RD_GameStatus at \"Data/GameStatus\""));
}

}  // namespace
}  // namespace quarry
