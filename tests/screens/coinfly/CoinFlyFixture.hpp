#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/camera/Camera.hpp"
#include "engine/camera/Display.hpp"
#include "engine/platform/RandomSource.hpp"
#include "engine/resources/Template.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "screens/coinfly/CollectCoinAnimationScreensMediator.hpp"
#include "screens/coinfly/StartAddDiamondCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/coinfly/StartAddElixirCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/coinfly/StartAddSoftCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/support/HudFixture.hpp"

namespace quarry::testing_screens {

/// Draws what the test scripted, over and over.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws) : draws(std::move(draws)) {}
    float NextFloat() override { return draws[next++ % draws.size()]; }

private:
    std::vector<float> draws;
    std::size_t next = 0;
};

/// The HUD's context with the coin fly's screen and its three commands.
class CoinFlyContext : public HudTestContext {
protected:
    void BindViewMediators() override {
        HudTestContext::BindViewMediators();
        mediationBinder->Bind<CollectCoinAnimationScreensView>().To<CollectCoinAnimationScreensMediator>();
    }
    void BindMoreCommands() override {
        HudTestContext::BindMoreCommands();
        const auto resource = injectionBinder->GetInstance<ResourceSignals>();
        commandBinder->Bind(resource->CollectSoftCurrencyReward)
            .To<StartAddSoftCurrencyAnimationFromWorldSpaceCommand>();
        commandBinder->Bind(resource->CollectElixirCurrencyReward)
            .To<StartAddElixirCurrencyAnimationFromWorldSpaceCommand>();
        commandBinder->Bind(resource->CollectDiamondCurrencyReward)
            .To<StartAddDiamondCurrencyAnimationFromWorldSpaceCommand>();
    }
};

/// The shipped Shared bundle's template texts of these names.
inline std::map<std::string, std::string, std::less<>> ShippedSharedTemplates(const std::vector<std::string>& names) {
    std::map<std::string, std::string, std::less<>> templates;
    for (const std::string& name : names) {
        const auto path =
            std::filesystem::path(QUARRY_SOURCE_ROOT) / "content" / "bundles" / "shared" / (name + ".json");
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            throw std::invalid_argument("no shipped Shared template " + name);
        }
        std::ostringstream text;
        text << file.rdbuf();
        templates[name] = text.str();
    }
    return templates;
}

/// A 540 x 960 display with a camera on the world, the shipped top bar and coin-fly screens open (listed as open
/// panels), the shipped icon templates in the Shared bundle and a scripted random source.
class CoinFlyFixture : public testing_gameplay::GameplayFixture<CoinFlyContext> {
protected:
    static constexpr int kIconAmount = 50;

    CoinFlyFixture() {
        random = scripted;
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(
            ShippedSharedTemplates({"soft_currency_icon", "elixir_currency_icon", "diamond_currency_icon"}));
    }

    void SetUp() override {
        GameplayFixture::SetUp();
        if (!engine::ComponentRegistry::Shared().Has("CollectCoinAnimationScreensView")) {
            ScreensComponents::Register(engine::ComponentRegistry::Shared());
        }
        engine.GetDisplay().SetPixelSize(540, 960);
        cameraObject = engine.GetScene().CreateGameObject("Camera");
        cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        topBar = OpenScreen<TopBarScreensView>("Topbar");
        coinFly = OpenScreen<CollectCoinAnimationScreensView>("CollectCoinAnimation");
        completions.push_back(coinFly->OnAnimationCompletedObject.AddListener(
            [this](const CollectCoinAnimationScreensView::Item&) { ++completed; }));
    }

    /// Every icon back in the pool before the screens and the camera go.
    void TearDown() override {
        completions.clear();
        for (const auto& screen :
             {engine::SharedFrom(&coinFly->GetGameObject()), engine::SharedFrom(&topBar->GetGameObject())}) {
            engine.GetScene().Destroy(*screen);
        }
        engine.GetScene().Destroy(*cameraObject);
        RunFrame();
        GameplayFixture::TearDown();
    }

    /// The shipped screen template made under the game root, registered and listed as open.
    template <typename TView>
    std::shared_ptr<TView> OpenScreen(std::string_view name) {
        const auto found = engine::Template::Load("Screens/" + std::string(name));
        auto view = found ? found->Instantiate(rootObject.get())->template GetComponent<TView>() : nullptr;
        if (!view) {
            throw std::invalid_argument("no shipped screen " + std::string(name) + " with its view");
        }
        view->Initialize();
        Get<IScreenModel>()->CurrentPanels().push_back(view);
        return view;
    }

    /// The icons flying under the coin-fly screen, from the first child to the last.
    [[nodiscard]] std::vector<std::shared_ptr<RewardCurrencyAnimationPoolableItem>> IconsOut() const {
        std::vector<std::shared_ptr<RewardCurrencyAnimationPoolableItem>> icons;
        for (engine::GameObject* child : coinFly->GetGameObject().GetChildren()) {
            if (auto icon = child->GetComponent<RewardCurrencyAnimationPoolableItem>()) {
                icons.push_back(std::move(icon));
            }
        }
        return icons;
    }

    /// Frames of (float)1/60 s until the time has passed.
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += testing_gameplay::kFrame) {
            RunFrame();
        }
    }

    std::shared_ptr<ScriptedRandom> scripted = std::make_shared<ScriptedRandom>(std::vector<float>{0.25f, 0.25f});
    std::shared_ptr<engine::GameObject> cameraObject;
    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<TopBarScreensView> topBar;
    std::shared_ptr<CollectCoinAnimationScreensView> coinFly;
    int completed = 0;

private:
    std::vector<toolkit::ScopedConnection> completions;
};

}  // namespace quarry::testing_screens
