#include "world/WorldComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "gameplay/characters/StationCharacter.hpp"
#include "gameplay/characters/StationCharacterTool.hpp"
#include "gameplay/pool/PoolableItem.hpp"
#include "world/agents/AgentBubbleSparksVFXItem.hpp"
#include "world/agents/AgentBubbleView.hpp"
#include "world/agents/AgentView.hpp"
#include "world/debug/GridDrawer.hpp"
#include "world/debug/NodeRenderer.hpp"
#include "world/entities/CageResourceView.hpp"
#include "world/entities/EnvironmentView.hpp"
#include "world/entities/ForgeView.hpp"
#include "world/entities/GateView.hpp"
#include "world/entities/ResourceView.hpp"
#include "world/entities/StationView.hpp"
#include "world/grid/GridView.hpp"
#include "world/indicators/GridNodeIndicatorView.hpp"
#include "world/info/AgentsInfoCanvasView.hpp"
#include "world/info/AssigneeEntityInfoUI.hpp"
#include "world/info/AssignorEntityInfoUI.hpp"
#include "world/info/EntityInfoLevelUIComponent.hpp"
#include "world/info/EntityInfoProgressionUIComponent.hpp"
#include "world/info/GateNextAgeButton.hpp"
#include "world/info/GatesInfoCanvasView.hpp"
#include "world/info/IncomeInfoUIComponent.hpp"
#include "world/info/ResourceRewardUI.hpp"
#include "world/info/ResourcesInfoCanvasView.hpp"
#include "world/info/UIMultiGraphicButton.hpp"
#include "world/info/UpgradeableEntityInfoUIComponent.hpp"
#include "world/input/AutoRotate.hpp"
#include "world/input/CameraSizeFitter.hpp"
#include "world/input/NodeSelectorView.hpp"
#include "world/level/LevelManager.hpp"
#include "world/panels/ForgeEntityInfoUIView.hpp"
#include "world/panels/ForgesInfoCanvasView.hpp"
#include "world/panels/StationEntityInfoUIView.hpp"
#include "world/panels/StationsInfoCanvasView.hpp"
#include "world/rewards/ElixirRewardView.hpp"
#include "world/rewards/RewardCollectView.hpp"
#include "world/rewards/SoftCurrencyRewardView.hpp"

namespace quarry {

void WorldComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<GridView>("GridView");
    registry.Register<GridDrawer>("GridDrawer");
    registry.Register<LevelManager>("LevelManager");
    registry.Register<NodeSelectorView>("NodeSelectorView");
    registry.Register<CameraSizeFitter>("CameraSizeFitter");
    registry.Register<AutoRotate>("AutoRotate");
    registry.Register<NodeRenderer>("NodeRenderer");
    registry.Register<GridNodeIndicatorView>("GridNodeIndicatorView");
    registry.Register<AvailableMiningNodeIndicator>("AvailableMiningNodeIndicator");
    registry.Register<MergeableIndicator>("MergeableIndicator");
    registry.Register<MergedIndicator>("MergedIndicator");
    registry.Register<SelectedEntityTargetNodeIndicator>("SelectedEntityTargetNodeIndicator");
    registry.Register<AgentView>("AgentView");
    registry.Register<AgentAnimatorEventsTransmitter>("AgentAnimatorEventsTransmitter");
    registry.Register<AgentBubbleSparksVFXItem>("AgentBubbleSparksVFXItem");
    registry.Register<AgentBubbleView>("AgentBubbleView");
    registry.Register<StationView>("StationView");
    registry.Register<ForgeView>("ForgeView");
    registry.Register<GateView>("GateView");
    registry.Register<ResourceView>("ResourceView");
    registry.Register<CageResourceView>("CageResourceView");
    registry.Register<EnvironmentView>("EnvironmentView");
    registry.Register<StationCharacter>("StationCharacter");
    registry.Register<StationCharacterTool>("StationCharacterTool");
    registry.Register<PoolableItem>("PoolableItem");
    registry.Register<SoftCurrencyRewardView>("SoftCurrencyRewardView");
    registry.Register<ElixirRewardView>("ElixirRewardView");
    registry.Register<RewardCollectView>("RewardCollectView");
    registry.Register<AgentsInfoCanvasView>("AgentsInfoCanvasView");
    registry.Register<StationsInfoCanvasView>("StationsInfoCanvasView");
    registry.Register<ResourcesInfoCanvasView>("ResourcesInfoCanvasView");
    registry.Register<GatesInfoCanvasView>("GatesInfoCanvasView");
    registry.Register<ForgesInfoCanvasView>("ForgesInfoCanvasView");
    registry.Register<EntityInfoLevelUIComponent>("EntityInfoLevelUIComponent");
    registry.Register<EntityInfoProgressionUIComponent>("EntityInfoProgressionUIComponent");
    registry.Register<AssigneeEntityInfoUI>("AssigneeEntityInfoUI");
    registry.Register<AssignorEntityInfoUI>("AssignorEntityInfoUI");
    registry.Register<ResourceRewardUI>("ResourceRewardUI");
    registry.Register<IncomeInfoUIComponent>("IncomeInfoUIComponent");
    registry.Register<UpgradeableEntityInfoUIComponent>("UpgradeableEntityInfoUIComponent");
    registry.Register<UIMultiGraphicButton>("UIMultiGraphicButton");
    registry.Register<GateNextAgeButton>("GateNextAgeButton");
    registry.Register<StationEntityInfoUIView>("StationEntityInfoUIView");
    registry.Register<ForgeEntityInfoUIView>("ForgeEntityInfoUIView");
}

}  // namespace quarry
