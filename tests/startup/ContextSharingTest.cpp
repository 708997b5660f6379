/*
 * Checks which objects the game, UI and launcher contexts of one loaded scene share and which they
 * keep apart. The fixture loads the scene in its constructor, so each test body starts with the
 * contexts in place. A probe function and a probe view do no game work: they only reveal which
 * context's injector or mediation binder served them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/function/MVCFunction.hpp"
#include "framework/mediation/MVCMediationBinder.hpp"
#include "framework/mediation/MVCView.hpp"
#include "framework/screen/IMVCScreenBinder.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "startup/StartupFixture.hpp"
#include "toolkit/Injector.hpp"

namespace {

/// Tells whether it was injected with the given update provider.
class IsUpdatedByFunction final : public quarry::MVCFunction<bool, std::shared_ptr<quarry::IUpdateProvider>> {
public:
    // The instance received depends solely on the injector passed in, so comparing it later tells
    // which context did the injecting.
    void Inject(toolkit::Injector& injector) override {
        MVCFunction::Inject(injector);
        injector.Get(updateProvider);
    }
    bool Execute(std::shared_ptr<quarry::IUpdateProvider> expected) override { return updateProvider == expected; }

private:
    std::shared_ptr<quarry::IUpdateProvider> updateProvider;
};

class ProbeScreensView final : public quarry::MVCView {};

// Casting to a reference throws std::bad_cast if the binder has another type, so a mismatch fails
// the test instead of giving a null to check.
quarry::MVCMediationBinder& MediationOf(const quarry::MVCContext& context) {
    return dynamic_cast<quarry::MVCMediationBinder&>(*context.mediationBinder);
}

class ContextSharingTest : public startup_test::StartupFixture {
protected:
    ContextSharingTest() { LoadScene(); }
};

}  // namespace

TEST_F(ContextSharingTest, HoldersAndModelsAskedForByTwoContextsAreOneInstance) {
    const auto game = Game();
    const auto ui = UI();
    const auto launcher = Launcher();
    EXPECT_EQ(ui->injectionBinder->GetInstance<quarry::PlayerSignals>(), game->_playerSignals);
    EXPECT_EQ(launcher->_playerSignals, game->_playerSignals);
    EXPECT_EQ(launcher->_uiSignals, ui->_uiSignals);
    EXPECT_EQ(ui->screenModel, game->injectionBinder->GetInstance<quarry::IScreenModel>());
    EXPECT_EQ(ui->injectionBinder->GetInstance<quarry::IStationListModel>(),
              game->injectionBinder->GetInstance<quarry::IStationListModel>());
}

TEST_F(ContextSharingTest, FunctionRunFromUICodeIsInjectedFromTheGameContext) {
    const auto& functions = UI()->functionBinder;

    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument. Matching the game's provider but not the UI's also proves that the two
    // contexts hold different providers.
    EXPECT_TRUE((functions->Run<bool, IsUpdatedByFunction>(Game()->updateProvider)));
    EXPECT_FALSE((functions->Run<bool, IsUpdatedByFunction>(UI()->updateProvider)));
}

TEST_F(ContextSharingTest, ScreenRowsAreMediatedInTheUIContextsBinder) {
    // Only the UI context asks for the screen binder, so the binder mediates in the UI context.
    UI()->screenBinder->Bind<ProbeScreensView>("Probe");

    EXPECT_NE(MediationOf(*UI()).GetBinding(typeid(ProbeScreensView)), nullptr);
    EXPECT_EQ(MediationOf(*Game()).GetBinding(typeid(ProbeScreensView)), nullptr);
}
