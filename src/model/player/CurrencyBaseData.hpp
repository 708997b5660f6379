#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// One saved currency amount; it never goes below 0 through `Remove`.
class CurrencyBaseData : public engine::Object {
public:
    [[nodiscard]] virtual double Get() const { return _value; }
    /// The amount as the game shows it.
    [[nodiscard]] virtual std::string GetString() const;
    virtual void Add(double value) { _value += value; }
    /// Takes the value when there is enough and says whether it did; otherwise the amount stays.
    virtual bool Remove(double value);
    [[nodiscard]] virtual bool HasEnough(double value) const { return _value - value >= 0.0; }
    virtual void Reset() { _value = 0.0; }

private:
    friend void from_json(const nlohmann::json& json, CurrencyBaseData& data);

    double _value = 0.0;
};

/// {"currency": amount}
void to_json(nlohmann::json& json, const CurrencyBaseData& data);
void from_json(const nlohmann::json& json, CurrencyBaseData& data);

}  // namespace quarry
