/*
 * Loads the gate configuration and picks the current level's gate from the listed ones.
 */
#include "model/lists/GateListModel.hpp"

#include <algorithm>
#include <cstdint>

#include "model/config/ConfigDataSet.hpp"

namespace quarry {

void GateListModel::PostConstruct() {
    Base::PostConstruct();
    LoadConfigData(ConfigDataSet::kGateDataPath);
}

std::shared_ptr<GateRuntimeVO> GateListModel::GetCurrentLevelGate() const {
    const std::int32_t levelIndex = _playerModel->GetGameLevelIndex();
    // With gates of levels 1, 2 and 2 listed and the player on 2, the second entry is returned; no
    // match gives null.
    const auto found = std::find_if(_runtimeData.begin(), _runtimeData.end(),
                                    [levelIndex](const auto& gate) { return gate->GameLevel() == levelIndex; });
    return found != _runtimeData.end() ? *found : nullptr;
}

}  // namespace quarry
