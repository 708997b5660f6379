/*
 * Checks when a click on a button reaches its listeners, and how the listener list behaves when it
 * changes or throws during a click. The fixture puts a button under a panel that carries a canvas
 * group and counts clicks through one listener, so state on the button, its object or the group
 * above can each block the click. The click cases are table driven, and the listener tests add
 * their own callbacks next to the counting one.
 */
#include "engine/ui/Button.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

using testing::ElementsAre;

namespace {

class ButtonTest : public testing::Test {
public:
    ButtonTest() {
        button = buttonObject->AddComponent<engine::Button>();
        group = panel->AddComponent<engine::CanvasGroup>();
        (void)button->OnClick().Connect([this] { ++clicks; });
    }

    // Declaration order matters: the panel is created in the engine's scene and the button object
    // under the panel, both before the constructor body adds components.
    engine::Engine engine;
    std::shared_ptr<engine::GameObject> panel = engine.GetScene().CreateGameObject("Panel");
    std::shared_ptr<engine::GameObject> buttonObject = panel->CreateChild("Close");
    std::shared_ptr<engine::Button> button;
    std::shared_ptr<engine::CanvasGroup> group;
    int clicks = 0;
};

struct ClickCase {
    const char* name;
    // Changes the fixture just before the click, starting from a button that can be clicked.
    std::function<void(ButtonTest&)> arrange;
    bool clicks;
};

class ButtonClickTest : public ButtonTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClickNotifiesOnlyWhenThePressWouldCount) {
    GetParam().arrange(*this);

    button->Click();

    // Checks the answer of CanClick against the same expectation as the click itself, so the two
    // cannot drift apart.
    EXPECT_EQ(button->CanClick(), GetParam().clicks);
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
}

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores. A disabled group is ignored even while it is set to not interactable, so that case
// still clicks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClickTest,
    testing::Values(ClickCase{"interactable", [](ButtonTest&) {}, true},
                    ClickCase{"not_interactable", [](ButtonTest& t) { t.button->SetInteractable(false); }, false},
                    ClickCase{"component_disabled", [](ButtonTest& t) { t.button->SetEnabled(false); }, false},
                    ClickCase{"object_inactive", [](ButtonTest& t) { t.panel->SetActive(false); }, false},
                    ClickCase{"group_above_not_interactable", [](ButtonTest& t) { t.group->SetInteractable(false); },
                              false},
                    ClickCase{"group_disabled_does_not_count",
                              [](ButtonTest& t) {
                                  t.group->SetInteractable(false);
                                  t.group->SetEnabled(false);
                              },
                              true},
                    ClickCase{"interactable_again",
                              [](ButtonTest& t) {
                                  t.button->SetInteractable(false);
                                  t.button->SetInteractable(true);
                              },
                              true}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectAsTheyShould) {
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, because the real id is
    // known only once the second listener is connected.
    engine::CallbackList<engine::Button>::ListenerId second = 0;
    (void)button->OnClick().Connect([&] {
        calls.push_back("first");
        button->OnClick().Disconnect(second);
        (void)button->OnClick().Connect([&] { calls.push_back("added"); });
    });
    second = button->OnClick().Connect([&] { calls.push_back("second"); });

    button->Click();
    // The second listener is removed before its turn and does not run, and the one added during
    // the click waits for the next click.
    EXPECT_THAT(calls, ElementsAre("first"));
    calls.clear();
    button->Click();
    // The first listener adds another one on this click too, but that one again has to wait, so
    // "added" appears once. Disconnecting the id already removed changes nothing.
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    engine::CaptureLogSink log;
    const auto throwing = button->OnClick().Connect([] { throw std::runtime_error("no gold"); });
    (void)button->OnClick().Connect([this] { ++clicks; });

    button->Click();

    // One count comes from the fixture's listener, connected before the throwing one, and one from
    // the listener connected after it.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "Button => Exception in a listener: no gold"));
    button->OnClick().Disconnect(throwing);
    // Three listeners were connected and one removed; throwing did not remove any by itself.
    EXPECT_EQ(button->OnClick().Count(), 2u);
}

}  // namespace
