/*
 * Holds the step class names as compile-time text and sorts them into groups. The step rules
 * compare a step's name with the single constants and ask the two lookups whether it is known and
 * whether it affects the canvas blocker. The views refer to string literals, so they stay valid
 * for the whole run.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quarry {

/// The class names of the tutorial's steps, as the step list names them.
struct TutorialStepTypes {
    static constexpr std::string_view kBuyAgent = "BuyAgentTutorialAction";
    static constexpr std::string_view kOpenAgentBubble = "OpenAgentBubbleTutorialAction";
    static constexpr std::string_view kMergeAgents = "MergeAgentsTutorialAction";
    static constexpr std::string_view kDragAgentToResource = "DragAgentToResourceTutorialAction";
    static constexpr std::string_view kCollectResourceCoins = "CollectResourceCoinsTutorialAction";
    static constexpr std::string_view kCollectStationGold = "CollectStationGoldTutorialAction";
    static constexpr std::string_view kUpgradeForge = "UpgradeForgeTutorialAction";
    static constexpr std::string_view kAssignCardToStation = "AssignCardToStationTutorialAction";

    // A new step name has to be added here as well, or IsKnown turns it down and its step is
    // reported.
    static constexpr std::array kAll{
        kBuyAgent,           kOpenAgentBubble, kMergeAgents,        kDragAgentToResource, kCollectResourceCoins,
        kCollectStationGold, kUpgradeForge,    kAssignCardToStation};
    /// The steps that open the canvas blocker or clear its layer.
    static constexpr std::array kTouchingTheBlocker{kOpenAgentBubble, kMergeAgents, kDragAgentToResource,
                                                    kCollectResourceCoins, kUpgradeForge};

    // The match is exact, including upper and lower case.
    [[nodiscard]] static bool IsKnown(std::string_view type) {
        return std::find(kAll.begin(), kAll.end(), type) != kAll.end();
    }
    // False for the hire, station gold and card steps, and also for an unknown name.
    [[nodiscard]] static bool TouchesTheBlocker(std::string_view type) {
        return std::find(kTouchingTheBlocker.begin(), kTouchingTheBlocker.end(), type) != kTouchingTheBlocker.end();
    }
};

}  // namespace quarry
