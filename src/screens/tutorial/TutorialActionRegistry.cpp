/*
 * Turns a step type's name into a new step object through a fixed table. Create searches the table
 * with Find and calls the matching row's factory; an unknown name is logged and gives null, which
 * the tutorial model takes as no step.
 */
#include "screens/tutorial/TutorialActionRegistry.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/log/Log.hpp"
#include "model/config/TutorialStepTypes.hpp"
#include "screens/tutorial/actions/BuyAgentTutorialAction.hpp"
#include "screens/tutorial/actions/CollectResourceCoinsTutorialAction.hpp"
#include "screens/tutorial/actions/DragAgentToResourceTutorialAction.hpp"
#include "screens/tutorial/actions/MergeAgentsTutorialAction.hpp"
#include "screens/tutorial/actions/OpenAgentBubbleTutorialAction.hpp"

namespace quarry {

namespace {

// One table row. The name is a view and owns no text, so it must refer to a constant that outlives
// the table.
struct StepClass {
    std::string_view name;
    std::shared_ptr<TutorialAction> (*create)();
};

// Gives every step class the same function signature, so one pointer type fits all rows.
template <typename TStep>
std::shared_ptr<TutorialAction> Make() {
    return std::make_shared<TStep>();
}

// A new step class needs a row here, or Create refuses its name.
constexpr std::array kStepClasses{
    StepClass{TutorialStepTypes::kOpenAgentBubble, &Make<OpenAgentBubbleTutorialAction>},
    StepClass{TutorialStepTypes::kMergeAgents, &Make<MergeAgentsTutorialAction>},
    StepClass{TutorialStepTypes::kDragAgentToResource, &Make<DragAgentToResourceTutorialAction>},
    StepClass{TutorialStepTypes::kCollectResourceCoins, &Make<CollectResourceCoinsTutorialAction>},
    StepClass{TutorialStepTypes::kBuyAgent, &Make<BuyAgentTutorialAction>},
};

// Matches the whole name, case included. The returned pointer stays valid because the table is
// static.
const StepClass* Find(std::string_view tutorialType) {
    const auto found = std::find_if(kStepClasses.begin(), kStepClasses.end(),
                                    [tutorialType](const StepClass& step) { return step.name == tutorialType; });
    return found == kStepClasses.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<TutorialAction> TutorialActionRegistry::Create(std::string_view tutorialType) {
    if (const StepClass* step = Find(tutorialType)) {
        return step->create();
    }
    engine::Log::Error("TutorialActionRegistry", "no tutorial step class \"" + std::string(tutorialType) + "\"");
    return nullptr;
}

}  // namespace quarry
