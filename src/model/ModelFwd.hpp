#pragma once

// Game types that signal holders name only through `std::shared_ptr`. Several of them live in the world and
// screen layers; naming them here keeps this layer free of those headers.
//
// A signal learns its argument types at its first dispatch, so a holder of these signals can be created and
// destroyed anywhere; only code that dispatches one of its signals needs that signal's complete argument types.
//
// This is the one place where the model names types of the layers above it, and by declaration only.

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

// --- View contracts (src/model/views) ---
class IEntityView;

// --- Grid ---
class Node;
class NodeMovementData;
class NodeMovementInfoContainer;
class LocalNode;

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
class IEntityInfoUIBase;
class IUpgradeableInfoUIComponent;
class StationEntityInfoUIView;

// --- Tutorial ---
class TutorialAction;

// --- Screens ---
// Opened by the rules and the level flow through `IScreenModel::OpenScreen`, which needs only a declaration.
class ChestOpeningScreensView;
class NextMinePopUpScreensView;
class MenubarScreensView;
class TopBarScreensView;
class CollectCoinAnimationScreensView;
class SpinWheelScreensView;
class CardManagerScreensView;

}  // namespace quarry
