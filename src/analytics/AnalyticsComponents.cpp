/*
 * Registers AnalyticsRoot with the component registry under the text "AnalyticsRoot", which ties
 * that name to the C++ type.
 */
#include "analytics/AnalyticsComponents.hpp"

#include "analytics/AnalyticsRoot.hpp"
#include "engine/resources/ComponentRegistry.hpp"

namespace quarry {

void AnalyticsComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<AnalyticsRoot>("AnalyticsRoot");
}

}  // namespace quarry
