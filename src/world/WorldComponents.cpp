/*
 * Ties name strings to component classes in the registry it is given, so that templates and scene
 * files can ask for a component by text. It keeps no state of its own: everything goes into the
 * registry passed in. The component headers are included here, which leaves WorldComponents.hpp
 * with just a forward declaration of the registry.
 */
#include "world/WorldComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "gameplay/pool/PoolableItem.hpp"
#include "world/agents/AgentBubbleSparksVFXItem.hpp"
#include "world/agents/AgentBubbleView.hpp"
#include "world/agents/AgentView.hpp"
#include "world/debug/GridDrawer.hpp"
#include "world/debug/NodeRenderer.hpp"
#include "world/grid/GridView.hpp"
#include "world/indicators/GridNodeIndicatorView.hpp"
#include "world/input/AutoRotate.hpp"
#include "world/input/CameraSizeFitter.hpp"
#include "world/input/NodeSelectorView.hpp"
#include "world/level/LevelManager.hpp"
#include "world/rewards/ElixirRewardView.hpp"
#include "world/rewards/RewardCollectView.hpp"
#include "world/rewards/SoftCurrencyRewardView.hpp"

namespace quarry {

void WorldComponents::Register(engine::ComponentRegistry& registry) {
    // The string is what files refer to: a class can be renamed freely, but its string must stay
    // as long as a file uses it.
    registry.Register<GridView>("GridView");
    registry.Register<GridDrawer>("GridDrawer");
    registry.Register<LevelManager>("LevelManager");
    registry.Register<NodeSelectorView>("NodeSelectorView");
    registry.Register<CameraSizeFitter>("CameraSizeFitter");
    registry.Register<AutoRotate>("AutoRotate");
    registry.Register<NodeRenderer>("NodeRenderer");
    registry.Register<GridNodeIndicatorView>("GridNodeIndicatorView");
    // This class and the next three have no include named after them above; they arrive through
    // another header, so dropping an include that looks unused can break these lines.
    registry.Register<AvailableMiningNodeIndicator>("AvailableMiningNodeIndicator");
    registry.Register<MergeableIndicator>("MergeableIndicator");
    registry.Register<MergedIndicator>("MergedIndicator");
    registry.Register<SelectedEntityTargetNodeIndicator>("SelectedEntityTargetNodeIndicator");
    registry.Register<AgentView>("AgentView");
    registry.Register<AgentAnimatorEventsTransmitter>("AgentAnimatorEventsTransmitter");
    registry.Register<AgentBubbleSparksVFXItem>("AgentBubbleSparksVFXItem");
    registry.Register<AgentBubbleView>("AgentBubbleView");
    registry.Register<PoolableItem>("PoolableItem");
    registry.Register<SoftCurrencyRewardView>("SoftCurrencyRewardView");
    registry.Register<ElixirRewardView>("ElixirRewardView");
    registry.Register<RewardCollectView>("RewardCollectView");
}

}  // namespace quarry
