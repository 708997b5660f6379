/*
 * Sets up a headless game for HUD screen tests: a context that adds the HUD's signals, models,
 * mediators and purchase command to the gameplay one, and a fixture that builds a small level on
 * top of it. SetUp runs the base first, fills in the level's slots, initialises the tables and
 * then starts recording purchase signals as text lines. Tests open shipped screens through
 * OpenShipped, fill the agent slots with FillSlots and read the recorded lines or the error log.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.hpp"
#include "framework/screen/PanelVO.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "gameplay/support/GameplayTestContext.hpp"
#include "model/grid/Node.hpp"
#include "model/launcher/LauncherModel.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/signals/UISignals.hpp"
#include "model/utils/CurrencyUtils.hpp"
#include "screens/ScreensComponents.hpp"
#include "screens/hud/BuyAgentCommand.hpp"
#include "screens/hud/MenubarScreensMediator.hpp"
#include "screens/hud/TopBarScreensMediator.hpp"
#include "screens/nextmine/NextMinePopUpScreensMediator.hpp"
#include "screens/settings/SettingsScreensMediator.hpp"
#include "screens/settings/SettingsToggleState.hpp"
#include "screens/splash/SplashScreensMediator.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_screens {

/// The game context with the HUD's signals and the purchase row.
class HudTestContext : public testing_gameplay::GameplayTestContext {
protected:
    void BindSignals() override {
        GameplayTestContext::BindSignals();
        // Shared as one instance, so the command bound in BindMoreCommands and the listeners of a
        // test meet on the same signals.
        Share<UISignals>();
    }
    void BindModels() override {
        GameplayTestContext::BindModels();
        Share<SettingsToggleState>();
        Share<ILauncherModel, LauncherModel>();
    }
    void BindViewMediators() override {
        GameplayTestContext::BindViewMediators();
        mediationBinder->Bind<MenubarScreensView>().To<MenubarScreensMediator>();
        mediationBinder->Bind<TopBarScreensView>().To<TopBarScreensMediator>();
        mediationBinder->Bind<NextMinePopUpScreensView>().To<NextMinePopUpScreensMediator>();
        mediationBinder->Bind<SettingsScreensView>().To<SettingsScreensMediator>();
        mediationBinder->Bind<SplashScreensView>().To<SplashScreensMediator>();
    }
    void BindMoreCommands() override {
        // Reads the signal from the shared UISignals, so BindSignals must have run before this.
        commandBinder->Bind(injectionBinder->GetInstance<UISignals>()->BuyAgent).To<BuyAgentCommand>();
    }
};

/// A headless game with one 4 x 3 level whose agent slots stand at (0, 0) and (1, 0), and a record of what the
/// purchase dispatches, in order.
class HudFixture : public testing_gameplay::GameplayFixture<HudTestContext> {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        auto scene = testing_model::MakeGridScene({{4, 3}});
        // The slots have to be in the level before tables->Init reads the scene. FillSlots repeats
        // these two ids, so a change here needs the same change there.
        scene->currentLevelVO->agentCreationSlotDataList = {{{0, 0}}, {{1, 0}}};
        tables->Init(scene);
        RecordPurchases();
    }

    /// The shipped screen template at Resources/Screens/<name>, made under the game root and registered.
    template <typename TView>
    std::shared_ptr<TView> OpenShipped(std::string_view name, std::shared_ptr<IPanelVO> record = nullptr) {
        // The registry is shared by the whole process, and tests run one after another in it. One
        // view name stands for the full set, so the components are registered only the first time.
        if (!engine::ComponentRegistry::Shared().Has("MenubarScreensView")) {
            ScreensComponents::Register(engine::ComponentRegistry::Shared());
        }
        const auto found = engine::Template::Load("Screens/" + std::string(name));
        if (!found) {
            // Throws instead of returning null, so a misspelt or missing template fails the test
            // here with its name and not later at a null view.
            throw std::invalid_argument("no shipped screen " + std::string(name));
        }
        auto view = found->Instantiate(rootObject.get())->template GetComponent<TView>();
        if (!view) {
            throw std::invalid_argument("the shipped screen " + std::string(name) + " has no view of its kind");
        }
        // The record goes in, and its message goes out, before Initialize, so the view already has
        // its data when it initialises. Without a record no message is sent.
        if (record) {
            view->SetVo(std::move(record));
            engine::SendMessageToComponents(view->GetGameObject(), kCastParamsMessage);
        }
        view->Initialize();
        return view;
    }

    void FillSlots() const {
        for (Vector2Int id : {Vector2Int{0, 0}, Vector2Int{1, 0}}) {
            // Marks the nodes directly and creates no agent, so no signal is dispatched and the
            // purchase record stays as it was.
            tables->GetNode(id)->state = NodeState::Occupied;
        }
    }
    [[nodiscard]] std::size_t ErrorLines(const std::string& sender) const {
        std::size_t count = 0;
        for (const auto& entry : log.Entries()) {
            // The && binds tighter than the ?:, so an entry adds 1 only when both the sender and
            // the level match.
            count += entry.sender == sender && entry.level == engine::LogLevel::Error ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> purchases;
    // Null until the first CreateToSlot, then the container of the latest one.
    std::shared_ptr<AgentCreationInfoContainer> request;

private:
    void RecordPurchases() {
        links.push_back(Get<AnalyticsSignals>()->BuyAgent.AddListener(
            [this](std::int32_t level) { purchases.push_back("event " + std::to_string(level)); }));
        // Notes the purchased agent count as it stands during the dispatch, so a test can tell
        // whether the count rose before or after the price was taken. A missing parameter adds "
        // null" to the line, which puts the argument under test as well.
        links.push_back(Get<PlayerSignals>()->RemoveSoftCurrency.AddListener(
            [this](double price, CurrencyChangeOperation cause, const std::shared_ptr<engine::Object>& parameter) {
                purchases.push_back("remove " + CurrencyUtils::Format(price) + "/" +
                                    std::to_string(static_cast<int>(cause)) + (parameter ? "" : " null") + " count " +
                                    std::to_string(Get<IPlayerModel>()->GetPurchasedAgentCount()));
            }));
        links.push_back(Get<AgentSignals>()->CreateToSlot.AddListener(
            [this](const std::shared_ptr<AgentCreationInfoContainer>& made) {
                purchases.push_back("create");
                request = made;
            }));
    }

    // Comes after purchases and request, so the listeners are gone before the members they write
    // to.
    std::vector<toolkit::ScopedConnection> links;
};

}  // namespace quarry::testing_screens
