#include "framework/backend/DummyBackendService.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "framework/backend/GenericResponseVO.hpp"
#include "framework/context/ContextKeys.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Does nothing itself; it gives the root a component for the service to wait on.
class Anchor final : public engine::Component {};

class DummyBackendServiceTest : public testing::Test {
protected:
    DummyBackendServiceTest() {
        root->AddComponent<Anchor>();
        binder->Bind<engine::GameObject>().ToName(quarry::CONTEXT_VIEW).ToValue(root);
        binder->Bind<quarry::DummyBackendService>().ToSingleton();
        service = binder->GetInstance<quarry::DummyBackendService>();
    }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    std::shared_ptr<engine::GameObject> root = engine.GetScene().CreateGameObject("GameRoot");
    std::shared_ptr<toolkit::InjectionBinder> binder = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<quarry::DummyBackendService> service;
};

TEST_F(DummyBackendServiceTest, ARequestIsAnsweredAfterATenthOfASecondWithANewRecord) {
    bool isAnswered = false;
    service->Request("amazon-auth_login", R"({"token":"SECRET"})").Then([&] { isAnswered = true; });

    // 5 frames of 1/60 s are about 0.083 s and 7 are about 0.117 s. The sixth would land on 0.1 s
    // itself, where rounding could decide either way, so nothing is checked there.
    for (int frame = 0; frame < 5; ++frame) {
        engine.RunFrame(kFrame);
    }
    EXPECT_FALSE(isAnswered) << "5 frames are less than 0.1 s";
    for (int frame = 0; frame < 2; ++frame) {
        engine.RunFrame(kFrame);
    }

    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(service->GetData<quarry::GenericResponseVO>("amazon-auth_login").responseCode, quarry::ResponseCode::New);
    // The answer was already read once on the line above; BackendService would return an empty
    // text now.
    EXPECT_NE(service->GetData("amazon-auth_login"), "") << "the stand-in keeps its answers";
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(DummyBackendServiceTest, AnEmptyCommandIsWarnedAboutAndStoresNothing) {
    service->Request("");

    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning, "DummyBackendService => Extension cmd missing!"));
    EXPECT_EQ(service->GetData(""), "");
}

TEST_F(DummyBackendServiceTest, WithoutAComponentToWaitOnTheRequestIsRejected) {
    root->GetComponent<Anchor>()->GetGameObject().GetScene().Destroy(*root->GetComponent<Anchor>());
    std::string refusal;

    // No frame is run here: the promise is already rejected when Request returns, and Catch still
    // delivers the reason.
    service->Request("amazon-auth_login").Catch([&](const quarry::PromiseError& error) { refusal = error.message; });

    EXPECT_EQ(refusal, "no component to wait on for amazon-auth_login");
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
}

}  // namespace
