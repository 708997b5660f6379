#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/SafeSerializedScriptableObject.hpp"
#include "model/config/SpinWheelConfigVO.hpp"

namespace quarry {

/// The spin wheel's gifts, in the order the wheel shows them.
class CD_SpinWheelDataList : public SafeSerializedScriptableObject {
public:
    std::vector<std::shared_ptr<SpinWheelConfigVO>> list;

    /// The gift at that position; a position outside the list gives nothing after an error line.
    [[nodiscard]] std::shared_ptr<SpinWheelConfigVO> GetSpinWheelConfigVO(std::int32_t index) const;
    /// The first gift with that id, or nothing.
    [[nodiscard]] std::shared_ptr<SpinWheelConfigVO> GetSpinWheelConfigVO(std::string_view configId) const;
};

void from_json(const nlohmann::json& json, CD_SpinWheelDataList& asset);

}  // namespace quarry
