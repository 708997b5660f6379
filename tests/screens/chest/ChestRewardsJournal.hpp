/*
 * Turns signal dispatches into text lines, so a test can compare what the reward screens asked for
 * with plain strings. Listen hangs one callback on each signal of interest, and each callback
 * appends to a shared vector in dispatch order. Tests then read the whole list or the lines with a
 * given prefix, and can empty it between steps.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/screen/ScreenSignals.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "model/utils/CurrencyUtils.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_screens {

/// What the reward screens ask for, one line each, in order: "gold <amount> cause <n>", "elixir ...",
/// "diamonds ...", "cards <id> x<count>", "chest <amount> cause <n>", "opened", "closed", "clear <layer>".
class ChestRewardsJournal {
public:
    // The callbacks capture this, so the journal must stay at the same address once it listens. A
    // second call adds a second set of listeners beside the first.
    void Listen(PlayerSignals& player, AnalyticsSignals& analytics, UISignals& ui, ScreenSignals& screens) {
        links.push_back(player.AddSoftCurrency.AddListener(Currency("gold")));
        links.push_back(player.AddElixirCurrency.AddListener(Currency("elixir")));
        links.push_back(player.AddDiamondCurrency.AddListener(Currency("diamonds")));
        links.push_back(
            player.AddCards.AddListener([this](const std::shared_ptr<CardConfigVO>& card, std::int32_t count) {
                lines.push_back("cards " + card->configId + " x" + std::to_string(count));
            }));
        links.push_back(analytics.PlayerCurrencyChangedRouter.AddListener(
            [this](double amount, CurrencyChangeOperation cause, CurrencyType type,
                   const std::shared_ptr<engine::Object>&) {
                // The router reports changes of other currency types too; those are dropped here.
                if (type == CurrencyType::Chest) {
                    lines.push_back("chest " + CurrencyUtils::Format(amount) + " cause " +
                                    std::to_string(static_cast<int>(cause)));
                }
            }));
        links.push_back(ui.ChestOpeningScreenOpened.AddListener([this] { lines.emplace_back("opened"); }));
        links.push_back(ui.ChestOpeningScreenClosed.AddListener([this] { lines.emplace_back("closed"); }));
        links.push_back(screens.ClearLayerPanel.AddListener(
            [this](int layer) { lines.push_back("clear " + std::to_string(layer)); }));
    }

    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }
    // A plain prefix match that returns copies: "cl" finds both "closed" and "clear 2", and an
    // empty start finds every line.
    [[nodiscard]] std::vector<std::string> LinesStartingWith(std::string_view start) const {
        std::vector<std::string> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                     [start](const std::string& line) { return line.starts_with(start); });
        return found;
    }
    // The links stay, so recording goes on from an empty list.
    void Clear() { lines.clear(); }

private:
    using CurrencyListener =
        std::function<void(double, CurrencyChangeOperation, const std::shared_ptr<engine::Object>&)>;

    CurrencyListener Currency(std::string name) {
        return [this, name = std::move(name)](double amount, CurrencyChangeOperation cause,
                                              const std::shared_ptr<engine::Object>&) {
            lines.push_back(name + " " + CurrencyUtils::Format(amount) + " cause " +
                            std::to_string(static_cast<int>(cause)));
        };
    }

    std::vector<std::string> lines;
    // Declared after lines and so destroyed before it: the connections go while the vector their
    // callbacks write to still exists.
    std::vector<toolkit::ScopedConnection> links;
};

}  // namespace quarry::testing_screens
