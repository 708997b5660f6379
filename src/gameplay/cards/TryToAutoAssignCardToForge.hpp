#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "model/signals/CardSignals.hpp"

namespace quarry {

/// After cards are won: a forge card goes to the forge on the grid at once, replacing the card it has. Without a
/// forge the card only joins the stacks; the next forge takes its card when it is listed.
class TryToAutoAssignCardToForge final : public MVCCommand<std::string> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::string cardConfigId) override;

private:
    std::shared_ptr<ICardListModel> _cardListModel;
    std::shared_ptr<IForgeListModel> _forgeListModel;
    std::shared_ptr<CardSignals> _cardSignals;
};

}  // namespace quarry
