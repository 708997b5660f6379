/*
 * Builds small scenes and checks the JSON that UiDump::Read makes of them: the open screens, the
 * info panels and the controls in each. Screens are found through the ScreenModel bound in the
 * shared binder, while info panels come from a canvas component in the scene. The fixture's Open
 * adds a game object and also enters its view in the model, and the tests then change one side or
 * the other and dump again. One test clicks at a dumped rectangle, to show that its numbers match
 * the coordinates of the input.
 */
#include "app/UiDump.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "framework/screen/PanelVO.hpp"
#include "framework/screen/ScreenModel.hpp"
#include "model/views/IEntityInfoCanvasView.hpp"
#include "support/UiBuilder.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace {

using nlohmann::json;

constexpr float kFrame = 1.0f / 60.0f;

/// An info canvas that shows one panel, for the entity on (2, 3).
class OnePanelCanvas final : public engine::Component, public quarry::IEntityInfoCanvasView {
public:
    [[nodiscard]] std::vector<NodePanel> GetPanelsByNode() const override { return {{{2, 3}, panel}}; }

    // Does not own the panel. The test sets it after adding the component and keeps the object
    // alive itself.
    engine::GameObject* panel = nullptr;
};

/// A settings screen open on layer 4: a close button at (100, 200) of 80 x 40 and a title with an inline tag.
class UiDumpTest : public testing::Test {
protected:
    UiDumpTest() {
        // Binds the very model the fixture holds, so screens opened or removed later show up in
        // the next dump.
        shared.Bind<quarry::IScreenModel>().ToValue(screens);
        settings = Open("Settings", 4);
        // The rectangle is given by two corners, (100, 200) and (180, 240), while the dump gives a
        // corner and a size.
        close = ui.Add<engine::Image, engine::Button>(*settings, "Close", {{100, 200}, {180, 240}});
        const auto title = ui.Add<engine::Text>(*settings, "Title", {{0, 300}, {300, 340}});
        title->GetComponent<engine::Text>()->SetText("<sprite=gold> Settings");
    }

    // The panel gets its request, with key and layer, before it joins the model, because the dump
    // reports both. Screens stand in CurrentPanels in the order they were opened.
    std::shared_ptr<engine::GameObject> Open(const std::string& key, int layer) {
        auto object = ui.Add(key, {{0, 0}, {540, 960}});
        const auto panel = object->AddComponent<quarry::MVCScreenView<>>();
        auto request = std::make_shared<quarry::PanelVO>();
        request->SetKey(key);
        request->SetLayerIndex(layer);
        panel->SetVo(request);
        screens->CurrentPanels().push_back(panel);
        return object;
    }
    [[nodiscard]] json Dump() { return quarry::UiDump::Read(7, shared, engine.GetScene()); }
    // Gives a null value when no control has that path. Reading a member of it with at() then
    // throws, so a missing control still fails the test.
    [[nodiscard]] static json Control(const json& screen, const std::string& path) {
        for (const json& control : screen.at("controls")) {
            if (control.at("path") == path) {
                return control;
            }
        }
        return json();
    }

    engine::Engine engine;
    testing_support::UiBuilder ui{engine};
    std::shared_ptr<quarry::ScreenModel> screens = std::make_shared<quarry::ScreenModel>();
    toolkit::InjectionBinder shared;
    std::shared_ptr<engine::GameObject> settings;
    std::shared_ptr<engine::GameObject> close;
};

TEST_F(UiDumpTest, AnOpenScreenListsItsControlsWithRawTextFlagsAndRectangle) {
    const json dump = Dump();

    EXPECT_EQ(dump.at("frame"), 7);
    ASSERT_EQ(dump.at("screens").size(), 1u);
    const json& screen = dump.at("screens")[0];
    EXPECT_EQ(screen.at("key"), "Settings");
    EXPECT_EQ(screen.at("layer"), 4);
    EXPECT_EQ(screen.at("shown"), true);
    const json button = Control(screen, "Close");
    EXPECT_EQ(button.at("kind"), "button");
    EXPECT_EQ(button.at("interactable"), true);
    // The size is the difference of the corners: 180 - 100 = 80 and 240 - 200 = 40.
    EXPECT_EQ(button.at("rect"), (json{100, 200, 80, 40}));
    EXPECT_EQ(Control(screen, "Title").at("text"), "<sprite=gold> Settings");
}

TEST_F(UiDumpTest, APressAtTheMiddleOfADumpedRectangleClicksThatControl) {
    const json rect = Control(Dump().at("screens")[0], "Close").at("rect");
    // Corner plus half the size: 100 + 80 / 2 = 140 and 200 + 40 / 2 = 220.
    const engine::Vector2 middle{rect[0].get<float>() + rect[2].get<float>() / 2,
                                 rect[1].get<float>() + rect[3].get<float>() / 2};
    int clicks = 0;
    (void)close->GetComponent<engine::Button>()->OnClick().Connect([&clicks] { ++clicks; });
    auto script = std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
    script->At(2, engine::InputEvent::Press(middle));
    // The release comes a frame after the press, at the same point, so that the pair makes one
    // click on the button.
    script->At(3, engine::InputEvent::Release(middle));
    engine.GetInput().SetSource(script);

    // Four frames take the run past frame 3, where the release is due.
    for (int frame = 0; frame < 4; ++frame) {
        engine.RunFrame(kFrame);
    }

    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDumpTest, AHiddenScreenSaysSoAndAClosedOneIsGoneFromTheNextDump) {
    const auto shop = Open("Shop", 2);
    // Hides the object but leaves its view in the model, so the screen must still be listed, with
    // "shown" false.
    settings->SetActive(false);

    const json both = Dump();
    // Index 1 is the shop, since the fixture opened Settings first. Its game object stays in the
    // scene, so the shop vanishes from the dump because it left the model.
    screens->CurrentPanels().erase(screens->CurrentPanels().begin() + 1);
    const json after = Dump();

    ASSERT_EQ(both.at("screens").size(), 2u);
    EXPECT_EQ(both.at("screens")[0].at("shown"), false);
    // Close was not switched off itself. It counts as inactive because the screen above it is.
    EXPECT_EQ(Control(both.at("screens")[0], "Close").at("active"), false);
    EXPECT_EQ(both.at("screens")[1].at("key"), "Shop");
    ASSERT_EQ(after.at("screens").size(), 1u);
    EXPECT_EQ(after.at("screens")[0].at("key"), "Settings");
}

TEST_F(UiDumpTest, AnInfoPanelIsListedByItsEntitysNodeAndFoundByIt) {
    const auto canvas = ui.Add("StationsInfoCanvas", {{0, 0}, {540, 960}});
    // Placed inside the canvas at (20, 500). The button below is placed relative to this panel, so
    // its corner (10, 10) ends up at (30, 510) in the dump, with a size of 50 x 30.
    const auto panel = ui.Add(*canvas, "StationPanel", {{20, 500}, {220, 600}});
    (void)ui.Add<engine::Image, engine::Button>(*panel, "GoldButton", {{10, 10}, {60, 40}});
    canvas->AddComponent<OnePanelCanvas>()->panel = panel.get();

    const json panels = Dump().at("panels");

    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].at("node"), (json{{"x", 2}, {"y", 3}}));
    EXPECT_EQ(Control(panels[0], "GoldButton").at("rect"), (json{30, 510, 50, 30}));
    EXPECT_EQ(quarry::UiDump::FindPanel(engine.GetScene(), {2, 3}), panel.get());
    // The swapped coordinates must find nothing, which guards against mixing up x and y.
    EXPECT_EQ(quarry::UiDump::FindPanel(engine.GetScene(), {3, 2}), nullptr);
}

// A binder without a screen model must not make the dump throw. Both lists are still present,
// since at() would throw on a missing one, and both are empty.
TEST_F(UiDumpTest, BeforeTheScreenModelIsBoundTheDumpIsEmpty) {
    toolkit::InjectionBinder empty;

    const json dump = quarry::UiDump::Read(1, empty, engine.GetScene());

    EXPECT_TRUE(dump.at("screens").empty());
    EXPECT_TRUE(dump.at("panels").empty());
}

}  // namespace
