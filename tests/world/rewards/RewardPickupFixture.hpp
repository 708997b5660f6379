/*
 * Sets up a small grid on which real reward pickups can be dropped, collected and observed. The
 * context adds the rewards model, the pickup mediators and the command that pays out gold; the
 * fixture supplies matching templates, and its listeners copy every pickup signal they hear into
 * one record. A test calls DropReward, acts on the returned view and reads the record. Teardown
 * has to empty the pools' users before the base fixture goes.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "model/commands/AddSoftCurrencyCommand.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/lists/MiningRewardsModel.hpp"
#include "world/WorldComponents.hpp"
#include "world/rewards/ElixirCurrencyRewardMediator.hpp"
#include "world/rewards/RewardCollectMediator.hpp"
#include "world/rewards/SoftCurrencyRewardMediator.hpp"

namespace quarry::testing_world {

/// The gameplay context with the rewards model and the real pickup and collect-effect mediators.
class RewardPickupContext : public testing_gameplay::GameplayTestContext {
protected:
    void BindModels() override {
        GameplayTestContext::BindModels();
        // Shared under its interface, so the mediators, the fixture and the tests all work on the
        // same reward list.
        Share<IMiningRewardsModel, MiningRewardsModel>();
    }
    void BindViewMediators() override {
        GameplayTestContext::BindViewMediators();
        mediationBinder->Bind<SoftCurrencyRewardView>().To<SoftCurrencyRewardMediator>();
        mediationBinder->Bind<ElixirRewardView>().To<ElixirCurrencyRewardMediator>();
        mediationBinder->Bind<RewardCollectView>().To<RewardCollectMediator>();
    }
    void BindMoreCommands() override {
        // Gold sent by a pickup thus runs through the real command and changes the player model,
        // besides being recorded. This class binds no such command for elixir.
        commandBinder->Bind(injectionBinder->GetInstance<PlayerSignals>()->AddSoftCurrency)
            .To<AddSoftCurrencyCommand>();
    }
};

/// What the pickups sent while a test ran.
struct CollectRecord {
    struct Payment {
        double amount;
        CurrencyChangeOperation cause;
        std::shared_ptr<engine::Object> parameter;
    };
    std::vector<Payment> gold;
    std::vector<Payment> elixir;
    std::vector<std::shared_ptr<Node>> labelsRemoved;
    std::vector<engine::Vector3> goldFlights;
    std::vector<engine::Vector3> elixirFlights;
};

/// A 4 x 4 grid on level 0 whose Shared bundle holds the real pickup and collect-effect templates.
class RewardPickupFixture : public testing_gameplay::GameplayFixture<RewardPickupContext> {
protected:
    RewardPickupFixture() {
        // The registry is shared and outlives a single test, while the fixture is built anew for
        // each one, so the components are registered only if they aren't there yet.
        if (!engine::ComponentRegistry::Shared().Has("SoftCurrencyRewardView")) {
            WorldComponents::Register(engine::ComponentRegistry::Shared());
        }
        auto templates = testing_gameplay::TestBundleTemplates();
        // Both pickup templates get this child, a single local node at (0, 0); the collect effect
        // below goes without one.
        const std::string marker =
            R"({"name": "local_node", "components": [{"type": "LocalNode", "localNodeId": {"x": 0, "y": 0}}]})";
        templates["CoinItem"] =
            R"({"name": "CoinItem", "components": [{"type": "SoftCurrencyRewardView"}], "children": [)" + marker + "]}";
        templates["ElixirItem"] =
            R"({"name": "ElixirItem", "components": [{"type": "ElixirRewardView"}], "children": [)" + marker + "]}";
        templates["coin_collect"] = R"({"name": "coin_collect", "components": [{"type": "RewardCollectView"}]})";
        // The bundle is complete before SetUp starts the base fixture, so the added templates are
        // there from the first load on.
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(std::move(templates));
    }

    void SetUp() override {
        GameplayFixture::SetUp();
        // The grid is built before the listeners are attached, so the record starts empty of
        // anything its creation may send.
        InitGrid({{4, 4}});
        RecordSignals();
    }

    /// As the level ends: every pickup back to the pool, and the collect effects too (a pooled view's mediator holds
    /// the models, and the pool's object holds the view).
    void TearDown() override {
        Get<IMiningRewardsModel>()->SendAllRewardsToPoolCommand();
        // No effect is found when nothing was collected or when it has already run out, so null is
        // an ordinary result here.
        if (const auto effect = rootObject->GetComponentInChildren<RewardCollectView>(); effect) {
            Get<IPoolListModel>()->ReleasePoolItem(effect);
        }
        // The removed mediators go at the end of a frame.
        RunFrame();
        GameplayFixture::TearDown();
    }

    /// The pickup a reward of this currency and amount leaves on the node.
    template <typename TView>
    std::shared_ptr<TView> DropReward(CurrencyType currency, double amount, Vector2Int nodeId) {
        Get<IMiningRewardsModel>()->CreateReward(currency, amount, tables->GetNode(nodeId));
        const auto& list = Get<IMiningRewardsModel>()->GetRewardList();
        // The newest reward is at the back of the list. The result is null if no reward was
        // created or if its view isn't a TView, so the currency and the view type must match.
        return list.empty() ? nullptr : std::dynamic_pointer_cast<TView>(list.back()->BaseView());
    }

    CollectRecord sent;

private:
    void RecordSignals() {
        auto player = Get<PlayerSignals>();
        auto resource = Get<ResourceSignals>();
        // Makes a listener that appends to the given list. The inner lambda refers to the list
        // itself and not to the parameter, so it stays valid after this call for as long as the
        // record lives.
        const auto pay = [](std::vector<CollectRecord::Payment>& into) {
            return [&into](double amount, CurrencyChangeOperation cause, const std::shared_ptr<engine::Object>& p) {
                into.push_back({amount, cause, p});
            };
        };
        listeners.emplace_back(player->AddSoftCurrency.AddListener(pay(sent.gold)));
        listeners.emplace_back(player->AddElixirCurrency.AddListener(pay(sent.elixir)));
        listeners.emplace_back(resource->DisableCurrencyRewardUI.AddListener(
            [this](const std::shared_ptr<Node>& node) { sent.labelsRemoved.push_back(node); }));
        listeners.emplace_back(resource->CollectSoftCurrencyReward.AddListener(
            [this](engine::Vector3 point) { sent.goldFlights.push_back(point); }));
        listeners.emplace_back(resource->CollectElixirCurrencyReward.AddListener(
            [this](engine::Vector3 point) { sent.elixirFlights.push_back(point); }));
    }

    // Declared after the record and therefore destroyed before it, so no listener is left
    // connected to lists that are gone.
    std::vector<toolkit::ScopedConnection> listeners;
};

}  // namespace quarry::testing_world
