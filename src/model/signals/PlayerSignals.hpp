#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Requests that change the player's currencies and cards, and the news that they changed.
/// A request carries a positive amount, its cause and the entity or record behind it (a new empty object when
/// there is none); a changed signal carries the new total.
class PlayerSignals : public engine::Object {
public:
    toolkit::Signal<> InitData;
    /// (amount, cause, event parameter)
    toolkit::Signal<double, CurrencyChangeOperation, std::shared_ptr<engine::Object>> AddSoftCurrency;
    /// (amount, cause, event parameter)
    toolkit::Signal<double, CurrencyChangeOperation, std::shared_ptr<engine::Object>> RemoveSoftCurrency;
    /// (new total, cause)
    toolkit::Signal<double, CurrencyChangeOperation> SoftCurrencyChanged;
    /// (amount, cause, event parameter)
    toolkit::Signal<double, CurrencyChangeOperation, std::shared_ptr<engine::Object>> AddElixirCurrency;
    /// (amount, cause, event parameter)
    toolkit::Signal<double, CurrencyChangeOperation, std::shared_ptr<engine::Object>> RemoveElixirCurrency;
    /// (new total, cause)
    toolkit::Signal<double, CurrencyChangeOperation> ElixirCurrencyChanged;
    /// (amount, cause, event parameter)
    toolkit::Signal<double, CurrencyChangeOperation, std::shared_ptr<engine::Object>> AddDiamondCurrency;
    /// (amount, cause, event parameter)
    toolkit::Signal<double, CurrencyChangeOperation, std::shared_ptr<engine::Object>> RemoveDiamondCurrency;
    /// (new total, cause)
    toolkit::Signal<double, CurrencyChangeOperation> DiamondCurrencyChanged;
    /// (card, count)
    toolkit::Signal<std::shared_ptr<CardConfigVO>, std::int32_t> AddCards;
    /// (card, count)
    toolkit::Signal<std::shared_ptr<CardConfigVO>, std::int32_t> RemoveCards;
    toolkit::Signal<std::shared_ptr<CardConfigVO>> CardsDataChanged;
};

}  // namespace quarry
