#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/RandomSource.hpp"
#include "model/config/CD_SpinWheelDataList.hpp"
#include "model/lookup/ISpinWheelListModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// The spin wheel's gifts. Injected: the random source the gifts are drawn from.
class SpinWheelListModel : public ISpinWheelListModel, public toolkit::IInjectable {
public:
    static constexpr std::string_view kDataPath = "Data/ConfigData/CD_SpinWheelDataList";

    void Inject(toolkit::Injector& injector) override;
    /// Loads the gifts; without the asset the model holds none.
    void PostConstruct() override;

    [[nodiscard]] std::shared_ptr<SpinWheelConfigVO> GetSpinWheelConfigVO(std::int32_t index) const override;
    [[nodiscard]] std::shared_ptr<SpinWheelConfigVO> GetSpinWheelConfigVO(std::string_view configId) const override;
    [[nodiscard]] const std::vector<std::shared_ptr<SpinWheelConfigVO>>& GetSpinWheelConfigVOList() const override;
    [[nodiscard]] std::shared_ptr<SpinWheelConfigVO> GetRandomSpinWheelConfigVO() override;

private:
    std::shared_ptr<engine::RandomSource> random;
    std::shared_ptr<CD_SpinWheelDataList> _data = std::make_shared<CD_SpinWheelDataList>();
};

}  // namespace quarry
