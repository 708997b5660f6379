/*
 * Checks ScreenModel without a screen manager. Opening by layer turns the view type into its
 * mapped key and dispatches OpenPanel, while opening with a ready record fills it in and
 * dispatches DisplayPanel; the fixture's listeners collect both kinds of request. Nothing here
 * creates a panel in reply, so tests that look for open screens first put views into CurrentPanels
 * themselves.
 */
#include "framework/screen/ScreenModel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "framework/screen/PanelVO.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"
#include "toolkit/TypeKey.hpp"

namespace screen_test {

/// Complete here, where its mapping is made; the screen is opened from a file that only declares it.
class DeclaredElsewhereScreenView final : public quarry::MVCScreenView<> {};

// The function is defined in another translation unit. It and the view class must stay in a named
// namespace: in an unnamed one each unit would have its own type, and the key mapped here would
// not be found there.
void OpenDeclaredElsewhereScreen(quarry::IScreenModel& model);

}  // namespace screen_test

namespace {

using quarry::IPanelVO;
using quarry::OpenNormalPanelArgs;
using quarry::PanelVO;
using toolkit::TypeKey;

class SettingsScreenView : public quarry::MVCScreenView<> {};
// The fixture gives it no mapping, so it shows what happens to an unknown type.
class SpinWheelScreenView : public quarry::MVCScreenView<> {};
class CardScreenView : public quarry::MVCScreenView<int> {};

class ScreenModelTest : public testing::Test {
protected:
    ScreenModelTest() {
        // The binding has to be a singleton and come before the model is made. Otherwise the model
        // could dispatch on other signals than the ones the listeners below are added to.
        binder->Bind<quarry::ScreenSignals>().ToSingleton();
        signals = binder->GetInstance<quarry::ScreenSignals>();
        model = binder->Instantiate<quarry::ScreenModel>();
        model->AddMapping(TypeKey::Of<SettingsScreenView>(), "Settings");
        // The key differs from the type's name, so a test that sees "CardManager" knows it came
        // from the mapping.
        model->AddMapping(TypeKey::Of<CardScreenView>(), "CardManager");
        model->AddMapping(TypeKey::Of<screen_test::DeclaredElsewhereScreenView>(), "Declared");
        static_cast<void>(
            signals->OpenPanel.AddListener([this](const OpenNormalPanelArgs& args) { opened.push_back(args); }));
        static_cast<void>(signals->DisplayPanel.AddListener(
            [this](const std::shared_ptr<IPanelVO>& vo) { displayed.push_back(vo); }));
    }

    /// An open panel of the view type whose record has the key.
    template <typename TView>
    std::shared_ptr<TView> AddOpenPanel(const std::string& key) {
        auto view = engine.GetScene().CreateGameObject(key)->AddComponent<TView>();
        auto record = std::make_shared<PanelVO>();
        record->SetKey(key);
        view->SetVo(record);
        // Takes the place of a real opening, which would need a manager to create the panel and
        // list it.
        model->CurrentPanels().push_back(view);
        return view;
    }

    // Leaves the key absent, so tests can tell whether a later key was set by the model.
    static std::shared_ptr<PanelVO> Named(const std::string& name) {
        auto record = std::make_shared<PanelVO>();
        record->SetName(name);
        return record;
    }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    std::shared_ptr<toolkit::InjectionBinder> binder = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<quarry::ScreenSignals> signals;
    std::shared_ptr<quarry::ScreenModel> model;
    std::vector<OpenNormalPanelArgs> opened;
    std::vector<std::shared_ptr<IPanelVO>> displayed;
};

// By default a record clears its own layer and panels with the same key, leaves other layers
// alone, and enters the history.
TEST(PanelVOTest, StartsWithTheRequestDefaults) {
    const PanelVO record;
    EXPECT_EQ(record.LayerIndex(), 0);
    EXPECT_FALSE(record.RemoveAll());
    EXPECT_TRUE(record.RemoveLayer());
    EXPECT_TRUE(record.RemoveSamePanels());
    EXPECT_FALSE(record.IgnoreHistory());
    EXPECT_FALSE(record.NotCancellable());
    EXPECT_FALSE(record.Name().has_value());
    EXPECT_FALSE(record.Key().has_value());
    EXPECT_TRUE(record.Params().IsEmpty());
    EXPECT_FALSE(record.OnCancel);
}

TEST_F(ScreenModelTest, FirstMappingOfATypeStays) {
    // The fixture already mapped this type to "Settings"; the second call must neither replace
    // that key nor add to it.
    model->AddMapping(TypeKey::Of<SettingsScreenView>(), "Other");
    EXPECT_EQ(model->GetScreenKeyWithType(TypeKey::Of<SettingsScreenView>()), "Settings");
}

TEST_F(ScreenModelTest, UnmappedTypeLogsAndRequestsWithAnAbsentKey) {
    model->OpenScreen<SpinWheelScreenView>(3, false);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "ScreenModel => Screen Mapping Not Found! with this key: SpinWheelScreenView"));
    ASSERT_EQ(opened.size(), 1U);
    // The error does not stop the request: it goes out with no key, and the receiver has to refuse
    // it.
    EXPECT_FALSE(opened[0].PanelKey.has_value());
}

TEST_F(ScreenModelTest, OpenScreenByLayerRequestsTheMappedKey) {
    model->OpenScreen<SettingsScreenView>(4, true);
    model->OpenScreen<CardScreenView, int>(2, false, 7);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0].PanelKey, "Settings");
    EXPECT_EQ(opened[0].LayerIndex, 4);
    EXPECT_TRUE(opened[0].IgnoreHistory);
    // A screen opened without a parameter carries an empty value, not a zero.
    EXPECT_TRUE(opened[0].PanelParam.IsEmpty());
    EXPECT_EQ(opened[1].PanelKey, "CardManager");
    EXPECT_EQ(opened[1].PanelParam.As<int>(), 7);
}

TEST_F(ScreenModelTest, ScreenOpensFromAFileThatOnlyDeclaresItsViewType) {
    // OpenScreen is instantiated there with an incomplete view type, so its template must not need
    // the full class. The type key made there must also equal the one mapped in the fixture.
    screen_test::OpenDeclaredElsewhereScreen(*model);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].PanelKey, "Declared");
    EXPECT_EQ(opened[0].LayerIndex, 6);
}

TEST_F(ScreenModelTest, OpenScreenWithARecordSetsOnlyItsKeyAndParams) {
    auto record = Named("Menu");
    record->SetLayerIndex(5);
    model->OpenScreen<CardScreenView, int>(record, 3);
    ASSERT_EQ(displayed.size(), 1U);
    // The same object is passed on, not a copy, so the checks below on the caller's record also
    // describe what the listener received.
    EXPECT_EQ(displayed[0], record);
    EXPECT_EQ(record->Key(), "CardManager");
    EXPECT_EQ(record->Name(), "Menu");
    EXPECT_EQ(record->LayerIndex(), 5);
    EXPECT_EQ(record->Params().As<int>(), 3);
}

TEST_F(ScreenModelTest, FindsOpenScreensByTypeAndKey) {
    EXPECT_EQ(model->GetScreen<SettingsScreenView>(), nullptr);
    // The card view goes in first, so the search by type has to pass over a panel that does not
    // match.
    AddOpenPanel<CardScreenView>("CardManager");
    const auto settings = AddOpenPanel<SettingsScreenView>("Settings");
    EXPECT_EQ(model->GetScreen<SettingsScreenView>(), settings);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments.
    EXPECT_NE((model->GetScreen<CardScreenView, int>()), nullptr);
    EXPECT_TRUE(model->HasScreenOpened("Settings"));
    EXPECT_FALSE(model->HasScreenOpened("SpinWheel"));
}

TEST_F(ScreenModelTest, HistoryDataListsEveryNameWithAComma) {
    EXPECT_EQ(model->GetHistoryData(), "");
    // A comma follows each name, also the last, and the nameless record adds an empty one:
    // "Menubar," then "," then "Settings,".
    model->History() = {Named("Menubar"), std::make_shared<PanelVO>(), Named("Settings")};
    EXPECT_EQ(model->GetHistoryData(), "Menubar,,Settings,");
}

}  // namespace
