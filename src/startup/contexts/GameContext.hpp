#pragma once

#include <memory>

#include "framework/context/MVCContext.hpp"

namespace quarry {

class AgentSignals;
class AssetBundleSignals;
class AssignableSignals;
class CardSignals;
class EarnableSignals;
class GameSignals;
class GridSignals;
class LevelSignals;
class PlayerSignals;
class TutorialSignals;
class UpgradeableSignals;

/// The world: the shared signal holders and models, the world views' mediators and every rule's commands.
/// Its root comes first in the scene: every function object is injected from the first context's bindings.
/// Order: the target frame rate, the base, signals, models (made and injected in table order), views, then the
/// command tables.
class GameContext final : public MVCContext {
public:
    /// Nothing: the launcher starts the program.
    void Launch() override {}

    std::shared_ptr<GameSignals> _gameSignals;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<AssignableSignals> _assignableSignals;
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<EarnableSignals> _earnableSignals;
    std::shared_ptr<UpgradeableSignals> _upgradeableSignals;
    std::shared_ptr<CardSignals> _cardSignals;
    std::shared_ptr<TutorialSignals> _tutorialSignals;
    std::shared_ptr<AssetBundleSignals> _assetBundleSignals;

protected:
    void mapBindings() override;

private:
    static constexpr int kTargetFrameRate = 60;

    void BindSignals();
    void BindModels();
    void BindViewMediators();
    void BindGameCommands();
    void BindPlayerCommands();
    void BindGridCommands();
    void BindLevelCommands();
    void BindAssignableCommands();
    void BindAgentCommands();
    void BindEarnableCommands();
    void BindUpgradeableCommands();
    void BindCardCommands();
    void BindTutorialSignals();
};

}  // namespace quarry
