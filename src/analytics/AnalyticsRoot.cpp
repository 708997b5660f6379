/*
 * Marks the root's object to survive scene changes, after the base's own step.
 */
#include "analytics/AnalyticsRoot.hpp"

namespace quarry {

void AnalyticsRoot::BeforeCreateContext() {
    MVCContextRoot::BeforeCreateContext();
    GetGameObject().SetSurvivesSceneChange(true);
}

}  // namespace quarry
