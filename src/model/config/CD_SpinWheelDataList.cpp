/*
 * Finds spin wheel gifts by position or by id, and reads them from JSON.
 */
#include "model/config/CD_SpinWheelDataList.hpp"

#include <algorithm>
#include <string>

#include "engine/log/Log.hpp"
#include "model/config/ConfigJson.hpp"

namespace quarry {

std::shared_ptr<SpinWheelConfigVO> CD_SpinWheelDataList::GetSpinWheelConfigVO(std::int32_t index) const {
    // The sign is tested before the cast to an unsigned type. With 8 gifts, 0 to 7 pass while -1
    // and 8 are logged; an empty list rejects every index.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::Log::Error("CD_SpinWheelDataList",
                           "no gift at position " + std::to_string(index) + " of " + std::to_string(list.size()));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

// Unlike the lookup by position, a miss here returns null without logging.
std::shared_ptr<SpinWheelConfigVO> CD_SpinWheelDataList::GetSpinWheelConfigVO(std::string_view configId) const {
    const auto found =
        std::find_if(list.begin(), list.end(), [configId](const auto& gift) { return gift->configId == configId; });
    return found == list.end() ? nullptr : *found;
}

void from_json(const nlohmann::json& json, CD_SpinWheelDataList& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "list", asset.list);
}

}  // namespace quarry
