/*
 * Loads the spin wheel's gifts and serves them by position, by id or by random draw. Inject must
 * have supplied the random source before a draw, because the draw dereferences it unchecked; the
 * other lookups need only the data.
 */
#include "model/lookup/SpinWheelListModel.hpp"

#include <utility>

#include "engine/log/Log.hpp"
#include "model/config/LoadAsset.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SpinWheelListModel::Inject(toolkit::Injector& injector) {
    IInjectable::Inject(injector);
    injector.Get(random);
}

void SpinWheelListModel::PostConstruct() {
    if (auto data = LoadAsset<CD_SpinWheelDataList>(kDataPath)) {
        _data = std::move(data);
    }
}

std::shared_ptr<SpinWheelConfigVO> SpinWheelListModel::GetSpinWheelConfigVO(std::int32_t index) const {
    return _data->GetSpinWheelConfigVO(index);
}

std::shared_ptr<SpinWheelConfigVO> SpinWheelListModel::GetSpinWheelConfigVO(std::string_view configId) const {
    return _data->GetSpinWheelConfigVO(configId);
}

const std::vector<std::shared_ptr<SpinWheelConfigVO>>& SpinWheelListModel::GetSpinWheelConfigVOList() const {
    return _data->list;
}

std::shared_ptr<SpinWheelConfigVO> SpinWheelListModel::GetRandomSpinWheelConfigVO() {
    // An empty list has no valid position to draw, so it is refused before the random source is
    // asked.
    if (_data->list.empty()) {
        engine::Log::Error("SpinWheelListModel", "there are no spin-wheel gifts to draw from");
        return nullptr;
    }
    // With 8 gifts the call is Range(0, 8), while the list's positions run from 0 to 7.
    return _data->GetSpinWheelConfigVO(random->Range(0, static_cast<int>(_data->list.size())));
}

}  // namespace quarry
