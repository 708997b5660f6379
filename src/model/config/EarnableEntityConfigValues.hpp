#pragma once

#include <nlohmann/json_fwd.hpp>

#include "model/config/IEarnableEntityConfigVO.hpp"

namespace quarry {

/// The storage of `IEarnableEntityConfigVO` that stations and the forge share.
class EarnableEntityConfigValues : public IEarnableEntityConfigVO {
public:
    [[nodiscard]] double EarningValue() const override { return earningValue; }
    void SetEarningValue(double value) override { earningValue = value; }
    [[nodiscard]] double PriceValue() const override { return priceValue; }
    void SetPriceValue(double value) override { priceValue = value; }
    [[nodiscard]] float DurationValue() const override { return durationValue; }
    void SetDurationValue(float value) override { durationValue = value; }

protected:
    /// Reads the members "EarningValue", "PriceValue" and "DurationValue".
    void ReadEarnableValues(const nlohmann::json& json);

private:
    double earningValue = 0.0;
    double priceValue = 0.0;
    float durationValue = 0.0f;
};

}  // namespace quarry
