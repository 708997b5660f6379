#pragma once

// Game types that signal holders name only through `std::shared_ptr`. Several of them live in the world and
// screen layers; naming them here keeps this layer free of those headers.
//
// Warning: a signal learns its argument types when it is constructed, so a signal holder can only be created
// (or destroyed) in code that sees the complete argument types of all of its signals. Listening to a holder
// and dispatching one of its signals need only the types of that signal.

namespace quarry {

// --- Configuration and saved records ---
class CardConfigVO;
class PlayerCardData;

// --- Entity runtime value objects ---
class IEntityRuntimeVO;
class IAssignorEntityRuntimeVO;
class IAssigneeEntityRuntimeVO;
class IEarnableEntityRuntimeVO;
class IUpgradeableRuntimeVO;
class ICardAssignableRuntimeVO;
class AgentRuntimeVO;
class StationRuntimeVO;
class AssigneeData;

// --- Grid ---
class Node;
class NodeMovementInfoContainer;

// --- Gameplay containers ---
class AgentCreationInfoContainer;
class MergeAgentsContainer;
class SearchAssigneeNeighboursDataContainer;
class MiningDataContainer;
class EarnableTickProgressContainer;
class UpgradeDataContainer;

// --- Content delivery ---
class AssetBundleFetchResult;

// --- World views ---
class IEntityView;
class IEntityInfoUIBase;
class IUpgradeableInfoUIComponent;
class StationEntityInfoUIView;

// --- Tutorial ---
class TutorialAction;

}  // namespace quarry
