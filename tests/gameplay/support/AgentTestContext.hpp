/*
 * Extends the shared gameplay context with what the agent and assignment rules need: mediators for
 * the pooled agent and bubble views, and command rows on agent, assignable, game and level
 * signals. Both overrides call the base step first, so the mediators of the plain fake views stay
 * bound. The signal holders can be fetched here because the base context shares them in an earlier
 * step of its mapping.
 */
#pragma once

#include <memory>

#include "gameplay/agents/AttemptToRemoveAgentCommand.hpp"
#include "gameplay/agents/CreateAgentBubbleCommand.hpp"
#include "gameplay/agents/CreateAgentCommand.hpp"
#include "gameplay/agents/ReplaceAgentsNodeDataCommand.hpp"
#include "gameplay/assignment/AssignToAssigneeRoutingCommand.hpp"
#include "gameplay/assignment/InitEntityAssignmentsRoutingCommand.hpp"
#include "gameplay/assignment/SelectLogicToAssignableNeighbourCommand.hpp"
#include "gameplay/assignment/UnAssignAllEntitiesCommand.hpp"
#include "gameplay/assignment/UpdateMiningPowerRoutingCommand.hpp"
#include "gameplay/level/InitNodeEntitiesCommand.hpp"
#include "gameplay/support/FakeAgentBubbleView.hpp"
#include "gameplay/support/FakePooledAgentView.hpp"
#include "gameplay/support/GameplayTestContext.hpp"
#include "gameplay/support/StandInAgentBubbleMediator.hpp"
#include "gameplay/support/StandInAgentMediator.hpp"

namespace quarry::testing_gameplay {

/// The game context with the rows of the agent and assignment rules, as the game binds them, and the pooled agent
/// and bubble views with their stand-in mediators.
class AgentTestContext : public GameplayTestContext {
protected:
    void BindViewMediators() override {
        GameplayTestContext::BindViewMediators();
        // The agent view carries two mediators on one binding, the entity one that the other fake
        // world views use and one for agents. The bubble view below gets a single mediator of its
        // own.
        mediationBinder->Bind<FakePooledAgentView>()
            .To<StandInEntityMediator<FakePooledAgentView>>()
            .To<StandInAgentMediator>();
        mediationBinder->Bind<FakeAgentBubbleView>().To<StandInAgentBubbleMediator>();
    }

    void BindMoreCommands() override {
        GameplayTestContext::BindMoreCommands();
        // The rows hang on the signal objects inside these holders, so this must be the instance
        // the dispatching code gets. The base context shares each holder as a single instance,
        // which ensures that.
        const auto agentSignals = injectionBinder->GetInstance<AgentSignals>();
        const auto assignableSignals = injectionBinder->GetInstance<AssignableSignals>();
        commandBinder->Bind(agentSignals->CreateToSlot).To<CreateAgentBubbleCommand>();
        // In sequence, because the second command deals with entities that are waiting to be
        // placed; started first, it would run before the new agent exists.
        commandBinder->Bind(agentSignals->Create).To<CreateAgentCommand>().To<InitNodeEntitiesCommand>().InSequence();
        commandBinder->Bind(agentSignals->AttemptToRemove).To<AttemptToRemoveAgentCommand>();
        commandBinder->Bind(agentSignals->ReplaceAgentsNodeData).To<ReplaceAgentsNodeDataCommand>();
        commandBinder->Bind(agentSignals->SearchAssignableNeighbours).To<SelectLogicToAssignableNeighbourCommand>();
        commandBinder->Bind(assignableSignals->AssignToAssignee).To<AssignToAssigneeRoutingCommand>();
        commandBinder->Bind(assignableSignals->UpdateMiningPower).To<UpdateMiningPowerRoutingCommand>();
        commandBinder->Bind(injectionBinder->GetInstance<GameSignals>()->InitEntityAssignments)
            .To<InitEntityAssignmentsRoutingCommand>();
        commandBinder->Bind(injectionBinder->GetInstance<LevelSignals>()->Stop).To<UnAssignAllEntitiesCommand>();
    }
};

}  // namespace quarry::testing_gameplay
