/*
 * Tests for LogUtils, which writes the sender's type name, an arrow and the message at the level
 * of the method called. A CaptureLogSink is set up before each test logs, and the lines are then
 * looked up in it. The sender types sit in a nested namespace so that the tests show it is left
 * out of the name.
 */
#include "model/utils/LogUtils.hpp"

#include <gtest/gtest.h>

#include "engine/log/CaptureLogSink.hpp"

namespace game::model {

struct IModel {
    // A virtual function makes the type polymorphic; without one, typeid on an IModel reference
    // would give IModel, not the derived class.
    virtual ~IModel() = default;
};

struct PlayerModel : IModel {};

template <typename T>
struct ListModel {};

}  // namespace game::model

namespace {

using engine::LogLevel;
using quarry::LogUtils;

TEST(LogUtilsTest, WritesTheSendersDynamicTypeNameAndTheMessage) {
    engine::CaptureLogSink sink;
    const game::model::PlayerModel player;
    const game::model::IModel& sender = player;
    LogUtils::Log(sender, "Level Data Loaded!");
    EXPECT_TRUE(sink.HasLine(LogLevel::Info, "PlayerModel => Level Data Loaded!"));
}

TEST(LogUtilsTest, WarningsAndErrorsKeepTheirLevel) {
    engine::CaptureLogSink sink;
    const game::model::PlayerModel sender;
    LogUtils::LogWarning(sender, "low");
    LogUtils::LogError(sender, "broken");
    EXPECT_TRUE(sink.HasLine(LogLevel::Warning, "PlayerModel => low"));
    EXPECT_TRUE(sink.HasLine(LogLevel::Error, "PlayerModel => broken"));
    // Exactly two entries, so neither call writes a second line at another level.
    EXPECT_EQ(sink.Entries().size(), 2u);
}

TEST(LogUtilsTest, TemplateSendersKeepTheirArgumentsAndEmptyMessagesLeaveTheArrow) {
    engine::CaptureLogSink sink;
    const game::model::ListModel<game::model::PlayerModel> sender;
    LogUtils::LogError(sender, "");
    // The namespace is dropped inside the template argument too, and the space after the arrow
    // stays.
    EXPECT_TRUE(sink.HasLine(LogLevel::Error, "ListModel<PlayerModel> => "));
}

}  // namespace
