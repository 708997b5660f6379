/*
 * Hands a worker figure and the tools it still holds back to the pools.
 */
#include "gameplay/characters/StationCharacterRelease.hpp"

#include "gameplay/characters/StationCharacter.hpp"
#include "gameplay/characters/StationCharacterTool.hpp"
#include "model/pool/IPoolListModel.hpp"

namespace quarry {

void StationCharacterRelease::Release(IPoolListModel& pools, const std::shared_ptr<StationCharacter>& character) {
    if (!character) {
        return;
    }
    if (character->LeftTool()) {
        pools.ReleasePoolItem(character->LeftTool());
    }
    if (character->RightTool()) {
        pools.ReleasePoolItem(character->RightTool());
    }
    // The figure goes last because both tools are reached through it; once it is back in its pool
    // they could no longer be read from it reliably.
    pools.ReleasePoolItem(character);
}

}  // namespace quarry
