/*
 * Lets nlohmann's library find these two functions by argument type, so json(response) and
 * json.get<GenericResponseVO>() work.
 */
#include "framework/backend/GenericResponseVO.hpp"

#include <cstdint>

namespace quarry {

void to_json(nlohmann::json& json, const GenericResponseVO& response) {
    json = nlohmann::json{{"success", response.success},
                          {"errorMessage", response.errorMessage},
                          {"responseCode", static_cast<std::int32_t>(response.responseCode)},
                          {"entity", response.entity ? nlohmann::json(*response.entity) : nlohmann::json(nullptr)}};
}

// Throws when the JSON is no object or a member has the wrong type; IBackendService::GetData
// catches that and returns a new answer.
void from_json(const nlohmann::json& json, GenericResponseVO& response) {
    response.success = json.value("success", response.success);
    response.errorMessage = json.value("errorMessage", response.errorMessage);
    response.responseCode =
        static_cast<ResponseCode>(json.value("responseCode", static_cast<std::int32_t>(response.responseCode)));
    const auto entity = json.find("entity");
    // Unlike the members above, a missing entity does not keep its old value but is cleared.
    if (entity == json.end() || entity->is_null()) {
        response.entity.reset();
    } else {
        response.entity = entity->get<std::string>();
    }
}

}  // namespace quarry
