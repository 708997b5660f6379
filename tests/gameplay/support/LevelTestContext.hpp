/*
 * Adds pooled versions of the fake world views and the command rows for loading and completing a
 * level. Wrapping FakeWorldView in FakePooledView joins the grid behaviour with the pool's hooks,
 * and each resulting type gets its own mediator row beside those of the base context. The load row
 * fills the level and the completion row empties it again, both working on the same shared models.
 */
#pragma once

#include "gameplay/assignment/InitEntityAssignmentsRoutingCommand.hpp"
#include "gameplay/level/ClearAllEntityListModelsCommand.hpp"
#include "gameplay/level/InitNodeEntitiesCommand.hpp"
#include "gameplay/level/LoadEntitiesRoutingCommand.hpp"
#include "gameplay/level/SendAllEntitiesToPoolCommand.hpp"
#include "gameplay/level/SendAllEnvironmentEntitiesToPoolCommand.hpp"
#include "gameplay/support/FakePooledView.hpp"
#include "gameplay/support/GameplayTestContext.hpp"
#include "model/commands/AddSoftCurrencyCommand.hpp"
#include "model/commands/ClearPlayerEntityDataCommand.hpp"

namespace quarry::testing_gameplay {

using PooledStationView = FakePooledView<FakeWorldView<EntityType::Station, IStationView>>;
/// A rock of normal stone.
class PooledResourceView final : public FakePooledView<FakeWorldView<EntityType::Resource, IResourceView>> {
public:
    // The override is why this is a class while the other pooled views are aliases. The type is
    // fixed, unlike the settable field of FakeResourceView.
    [[nodiscard]] quarry::ResourceType ResourceType() const override { return quarry::ResourceType::Normal; }
};
using PooledGateView = FakePooledView<FakeWorldView<EntityType::Gate, IGateView>>;
using PooledForgeView = FakePooledView<FakeWorldView<EntityType::Forge, IForgeView>>;
using PooledEnvironmentView = FakePooledView<FakeWorldView<EntityType::Environment, IEnvironmentView>>;

/// The game context with the level's load and completion rows as far as the entities go: the layout of the current
/// scene then its placing, and the completion's reset, returns and clearing; the pooled views of the test bundle
/// with their stand-in mediators.
class LevelTestContext : public GameplayTestContext {
protected:
    void BindViewMediators() override {
        GameplayTestContext::BindViewMediators();
        // Mediators are bound by view type, and PooledStationView is not a FakeStationView, so the
        // base rows do not cover it or the four below.
        Mediate<PooledStationView>();
        Mediate<PooledResourceView>();
        Mediate<PooledGateView>();
        Mediate<PooledForgeView>();
        Mediate<PooledEnvironmentView>();
    }

    void BindMoreCommands() override {
        GameplayTestContext::BindMoreCommands();
        const auto levelSignals = injectionBinder->GetInstance<LevelSignals>();
        // Loading comes first because placing works on the views it made; the other way round,
        // they would be left waiting for a later placing.
        commandBinder->Bind(levelSignals->Load)
            .To<LoadEntitiesRoutingCommand>()
            .To<InitNodeEntitiesCommand>()
            .InSequence();
        // The list models are cleared last. The commands that return entities to the pool are each
        // given a list model to work from, and would find nothing to return if the lists were
        // emptied before them.
        commandBinder->Bind(levelSignals->Completed)
            .To<ClearPlayerEntityDataCommand>()
            .To<SendAllEnvironmentEntitiesToPoolCommand>()
            .To<SendAllEntitiesToPoolCommand<IForgeListModel>>()
            .To<SendAllEntitiesToPoolCommand<IStationListModel>>()
            .To<SendAllEntitiesToPoolCommand<IAgentListModel>>()
            .To<SendAllEntitiesToPoolCommand<IResourceListModel>>()
            .To<SendAllEntitiesToPoolCommand<IGateListModel>>()
            .To<ClearAllEntityListModelsCommand>()
            .InSequence();
        commandBinder->Bind(injectionBinder->GetInstance<PlayerSignals>()->AddSoftCurrency)
            .To<AddSoftCurrencyCommand>();
        commandBinder->Bind(injectionBinder->GetInstance<GameSignals>()->InitEntityAssignments)
            .To<InitEntityAssignmentsRoutingCommand>();
    }
};

}  // namespace quarry::testing_gameplay
