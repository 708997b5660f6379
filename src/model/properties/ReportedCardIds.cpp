/*
 * Records reported ids; a repeated id leaves the set unchanged.
 */
#include "model/properties/ReportedCardIds.hpp"

namespace quarry {

bool ReportedCardIds::MarkReported(std::string_view cardConfigId) {
    return ids.emplace(cardConfigId).second;
}

}  // namespace quarry
