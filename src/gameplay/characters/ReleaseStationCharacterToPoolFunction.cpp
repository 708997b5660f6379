/*
 * Gives pooled access to `StationCharacterRelease::Release`, the same routine that
 * `CreateStationCharacterFunction` uses when it gives up, so both return a figure and its tools in
 * one order.
 */
#include "gameplay/characters/ReleaseStationCharacterToPoolFunction.hpp"

#include "gameplay/characters/StationCharacterRelease.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ReleaseStationCharacterToPoolFunction::Inject(toolkit::Injector& injector) {
    MVCVoidFunction::Inject(injector);
    injector.Get(_poolListModel);
}

void ReleaseStationCharacterToPoolFunction::Execute(std::shared_ptr<StationCharacter> character) {
    StationCharacterRelease::Release(*_poolListModel, character);
}

}  // namespace quarry
