/*
 * Refreshes the cached price from base value, level and multiplier.
 */
#include "model/properties/Price.hpp"

namespace quarry {

void Price::OnValueChange() {
    _finalValue = _baseValue * _level / _multiplier;
}

}  // namespace quarry
