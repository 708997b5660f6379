/*
 * Builds a worker figure by taking it and its tools from the pools one at a time. Each tool is
 * attached to the figure as soon as it is taken, so a later failure can give everything back by
 * releasing the figure alone. The caller owns the release of a figure it receives.
 */
#include "gameplay/characters/CreateStationCharacterFunction.hpp"

#include "engine/log/Log.hpp"
#include "gameplay/characters/StationCharacter.hpp"
#include "gameplay/characters/StationCharacterRelease.hpp"
#include "gameplay/characters/StationCharacterTool.hpp"
#include "model/lists/IStationCharacterModel.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CreateStationCharacterFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_stationCharacterModel);
    injector.Get(_poolListModel);
}

std::shared_ptr<StationCharacter> CreateStationCharacterFunction::Execute(std::string cardConfigId,
                                                                          ToolType leftHandTool,
                                                                          ToolType rightHandTool) {
    const std::shared_ptr<StationCharacterConfigVO> characterConfig =
        _stationCharacterModel->GetCharacterConfigVO(cardConfigId);
    // The figure's own configuration id wins over the card id, so cards that share a character
    // also share its pool.
    const std::string& poolKey = characterConfig ? characterConfig->configId : cardConfigId;
    auto character = _poolListModel->GetPoolItem<StationCharacter>(poolKey, AssetBundleType::Managers);
    if (!character) {
        return nullptr;
    }
    std::shared_ptr<StationCharacterTool> tool;
    if (!TakeTool(leftHandTool, tool)) {
        StationCharacterRelease::Release(*_poolListModel, character);
        return nullptr;
    }
    // Attached before the right tool is looked up: if that lookup fails, the release below finds
    // the left tool on the figure and returns it too.
    character->SetLeftTool(tool);
    // `TakeTool` leaves `tool` untouched for None. Without this reset, a left tool with None on
    // the right would put the same tool in both hands.
    tool.reset();
    if (!TakeTool(rightHandTool, tool)) {
        StationCharacterRelease::Release(*_poolListModel, character);
        return nullptr;
    }
    character->SetRightTool(tool);
    return character;
}

// True does not promise a tool: `tool` stays as it was for None, and can be null when the pool has
// none to give.
bool CreateStationCharacterFunction::TakeTool(ToolType type, std::shared_ptr<StationCharacterTool>& tool) const {
    if (type == ToolType::None) {
        return true;
    }
    const std::shared_ptr<StationCharacterToolConfigVO> toolConfig = _stationCharacterModel->GetToolConfigVO(type);
    if (!toolConfig) {
        engine::Log::Error("CreateStationCharacterFunction", "no tool configured for tool type " +
                                                                 std::to_string(static_cast<int>(type)) +
                                                                 "; the figure goes back to the pool");
        return false;
    }
    // The age number is used directly as the bundle type, so the values of the two enums must stay
    // aligned.
    tool = _poolListModel->GetPoolItem<StationCharacterTool>(toolConfig->configId,
                                                             static_cast<AssetBundleType>(toolConfig->ageType));
    return true;
}

}  // namespace quarry
