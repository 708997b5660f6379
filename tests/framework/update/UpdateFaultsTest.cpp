/*
 * Checks that a subscriber which throws costs an error line and nothing more. Each row of a table
 * subscribes a thrower in its own way, then the single test adds a witness behind it and runs two
 * frames. The scene's journal shows who ran and in what order, the captured log shows what was
 * reported, and a weak pointer shows whether the action is still held.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "framework/ProviderScene.hpp"
#include "framework/update/IScheduledUpdateAction.hpp"

namespace {

using framework_tests::ProviderScene;

/// Writes "thrower", then throws.
std::function<void()> Thrower(ProviderScene& scene) {
    return [&scene] {
        scene.journal.push_back("thrower");
        throw std::runtime_error("boom");
    };
}

struct FaultCase {
    std::string_view name;
    /// Subscribes the thrower, then a witness that writes "next"; returns the scheduled action it made, if any.
    std::function<std::shared_ptr<quarry::IScheduledUpdateAction>(ProviderScene&)> subscribe;
    std::vector<std::string> journalOfTwoFrames;
    std::string errorLine;
    std::size_t errorLines;
    /// Whether the frame list still holds the action after the two frames.
    bool isActionSubscribed;
};

const FaultCase kFaultCases[] = {
    {"a throwing update entry leaves the next entry its frame",
     [](ProviderScene& scene) {
         // An update entry has no action object, so the row returns null and its weak pointer
         // counts as expired from the start.
         scene.provider->AddUpdate(Thrower(scene));
         return nullptr;
     },
     {"thrower", "next", "thrower", "next"},
     "Updater[GameRoot] => Exception in an update: boom",
     2,
     false},
    {"a throwing per-frame callback is called again next frame",
     [](ProviderScene& scene) { return scene.provider->AddUpdateScheduledAction(10.0f, Thrower(scene), nullptr); },
     {"thrower", "next", "thrower", "next"},
     "ScheduledUpdateAction => Exception in a per-frame callback: boom",
     2,
     true},
    {"a throwing completion callback still detaches its action",
     [](ProviderScene& scene) {
         // With a duration of 0 the first frame calls the per-frame callback once and then
         // completes. The second frame holds only "next", because the throw did not stop the
         // action from being detached.
         return scene.provider->AddUpdateScheduledAction(0.0f, scene.Writer("tick"), Thrower(scene));
     },
     {"tick", "thrower", "next", "next"},
     "ScheduledUpdateAction => Exception in a completion callback: boom",
     1,
     false},
};

TEST(UpdateFaultsTest, AThrowingSubscriberIsOneErrorLineAndTheFrameGoesOn) {
    for (const FaultCase& row : kFaultCases) {
        SCOPED_TRACE(row.name);
        ProviderScene scene;
        engine::CaptureLogSink log;
        // The returned shared pointer dies at the end of this statement. From here on the action
        // lives only if something inside the provider holds it.
        const std::weak_ptr<quarry::IScheduledUpdateAction> action = row.subscribe(scene);
        scene.provider->AddUpdate(scene.Writer("next"));

        scene.RunFrames(2);

        EXPECT_EQ(scene.Take(), row.journalOfTwoFrames);
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, row.errorLine));
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), row.errorLines);
        EXPECT_EQ(!action.expired(), row.isActionSubscribed);
    }
}

}  // namespace
