#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/function/MVCFunctionBinder.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/player/PlayerTestFixture.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/support/FakeEntityView.hpp"
#include "support/ResourceFolder.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry::testing_lists {

/// A configuration folder of its own, the player model on the test stores, and a binder with both (and the GUID
/// source of new saved records) from which each test makes its list models.
class ListModelFixture : public testing_player::PlayerTestFixture {
protected:
    ListModelFixture() {
        BindPlayerSources(*binder);
        binder->Bind<IPlayerModel>().ToValue(player);
        binder->Bind<AgentSignals>().ToValue(agentSignals);
        binder->Bind<toolkit::InjectionBinder>().ToValue(binder);
        binder->Bind<IMVCCommandBinder>().ToValue(nullptr);
        binder->Bind<IMVCFunctionBinder>().To<MVCFunctionBinder>().ToSingleton();
    }
    // The binder holds itself and the function binder that holds it.
    ~ListModelFixture() override {
        binder->Unbind<toolkit::InjectionBinder>();
        binder->Unbind<IMVCFunctionBinder>();
    }

    /// A model of the binder, its configuration read from `resources` now.
    template <typename TModel>
    [[nodiscard]] std::shared_ptr<TModel> Make() const {
        return binder->Instantiate<TModel>();
    }

    /// Places an entity as a level load does: a new saved record of type TRecord, a listed value object, completed
    /// with a view of its own.
    template <typename TRecord, typename TModel>
    std::shared_ptr<typename TModel::RuntimeType> Place(TModel& model, const std::string& configId, Vector2Int nodeId,
                                                        std::int32_t level = 1, std::int32_t gameLevel = 0) {
        const auto config = model.GetConfigVO(configId);
        // A rock's placement serves every kind.
        LevelResourceEntityData placement;
        placement.configId = configId;
        placement.level = level;
        placement.nodeId = nodeId;
        const auto record = player->template AddPlayerEntityData<TRecord>(*config, placement);
        auto runtimeVO = model.AddRuntimeData(configId, nodeId, record->runtimeId);
        auto view = std::make_shared<testing_model::FakeEntityView>();
        view->runtimeId = record->runtimeId;
        runtimeVO->Initialize(level, *config, view, *record, gameLevel);
        return runtimeVO;
    }

    /// The saved records under the key, as written to the store.
    [[nodiscard]] nlohmann::json SavedList(std::string_view key) const {
        return nlohmann::json::parse(Stored(key).value_or(R"({"list": []})"))["list"];
    }
    [[nodiscard]] std::vector<std::string> SavedRuntimeIds(std::string_view key) const {
        std::vector<std::string> ids;
        for (const nlohmann::json& record : SavedList(key)) {
            ids.push_back(record["runtime_id"].get<std::string>());
        }
        return ids;
    }

    support::ResourceFolder resources;
    std::shared_ptr<PlayerModel> player = LoadedModel();
    std::shared_ptr<toolkit::InjectionBinder> binder = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<AgentSignals> agentSignals = std::make_shared<AgentSignals>();
};

}  // namespace quarry::testing_lists
