/*
 * Checks when an asynchronous resource load completes. The fixture points the global resource root
 * at a temporary folder holding one file, and each test drives an engine by hand, one frame at a
 * time. A request stays pending until a frame runs, so the tests compare its state before and
 * after RunFrame. The first test observes this from inside a routine that writes to a journal
 * shared with the test body; the others hold the requests themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ResourceRequest.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/GameObject.hpp"
#include "support/TempFolder.hpp"

using testing::ElementsAre;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using Journal = std::vector<std::string>;

// Takes its parameters by value: they are kept with the suspended coroutine, so they still exist
// after the wait.
engine::Routine LoadAndWait(std::shared_ptr<Journal> journal, std::string path) {
    const std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(path);
    // std::to_string turns the bool into a number, so a pending request is written as "done: 0".
    journal->push_back("started, done: " + std::to_string(request->IsDone()));
    co_await engine::WaitForOperation(request);
    const std::int64_t frame = engine::Engine::Current().GetClock().FrameCount();
    journal->push_back("frame " + std::to_string(frame) + ": " + request->Text().value_or("<nothing>"));
}

/// Starts its load in its first Update, the way a screen request does.
class Loader final : public engine::Component {
public:
    Loader(std::shared_ptr<Journal> journal, std::string path) : journal(std::move(journal)), path(std::move(path)) {}

protected:
    void Start() override { StartRoutine(LoadAndWait(journal, path)); }

private:
    std::shared_ptr<Journal> journal;
    std::string path;
};

class ResourcesAsyncTest : public testing::Test {
protected:
    // Relies on the member order: folder must be built before previousRoot, whose initialiser
    // already uses its path.
    ResourcesAsyncTest() : previousRoot(engine::Resources::SetRoot(folder.Path())) {
        std::filesystem::create_directories(folder.Path() / "Screens");
        std::ofstream(folder.Path() / "Screens" / "Splash.json", std::ios::binary) << "splash text";
    }
    // The body runs before the members are destroyed, so the old root is back before the temporary
    // folder goes.
    ~ResourcesAsyncTest() override { engine::Resources::SetRoot(previousRoot); }

    support::TempFolder folder;
    std::filesystem::path previousRoot;
    engine::Engine engine;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ResourcesAsyncTest, CompletesInTheNextFrameNeverInTheOneThatAskedForIt) {
    engine.GetScene().CreateGameObject("loader")->AddComponent<Loader>(journal, "Screens/Splash");

    engine.RunFrame(kFrame);  // Start asks; the routine phase of the same frame must still wait
    EXPECT_THAT(*journal, ElementsAre("started, done: 0"));
    engine.RunFrame(kFrame);
    // The second entry carries the frame in which the routine resumed: it started in frame 1 and
    // the clock already reads 2 while the second frame runs.
    EXPECT_THAT(*journal, ElementsAre("started, done: 0", "frame 2: splash text"));
}

TEST_F(ResourcesAsyncTest, RequestMadeBetweenFramesIsDoneAtTheStartOfTheNextFrame) {
    const auto request = engine::Resources::LoadAsync("Screens/Splash");
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(request->Text().has_value());
    EXPECT_FLOAT_EQ(request->Progress(), 0.0f);

    engine.RunFrame(kFrame);

    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), engine::Resources::Load("Screens/Splash"));
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
}

TEST_F(ResourcesAsyncTest, MissingOrRefusedResourceIsDoneWithNothing) {
    engine::CaptureLogSink log;
    const auto missing = engine::Resources::LoadAsync("Screens/Nothing");
    const auto refused = engine::Resources::LoadAsync("../Secret");

    engine.RunFrame(kFrame);

    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Text().has_value());
    EXPECT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Text().has_value());
    // Two failed loads give one line: a missing resource is silent, only the refused path is
    // logged.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error, "Resources => refusing a path outside the resource folder: ../Secret"));
}

}  // namespace
