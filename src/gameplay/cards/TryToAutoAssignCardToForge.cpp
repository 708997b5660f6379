/*
 * Filters won cards down to forge cards and passes them on for the current forge through
 * `AttemptToAssign`; the card is not set on the forge here.
 */
#include "gameplay/cards/TryToAutoAssignCardToForge.hpp"

#include "model/config/CardConfigVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TryToAutoAssignCardToForge::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_cardListModel);
    injector.Get(_forgeListModel);
    injector.Get(_cardSignals);
}

void TryToAutoAssignCardToForge::Execute(std::string cardConfigId) {
    const std::shared_ptr<CardConfigVO> card = _cardListModel->GetCardConfigVO(cardConfigId);
    // An unknown id and a card for another kind of entity are both ignored without a log line.
    if (!card || card->assigneeType != EntityType::Forge) {
        return;
    }
    if (const std::shared_ptr<ForgeRuntimeVO> forge = _forgeListModel->GetCurrentForgeRuntimeVO()) {
        _cardSignals->AttemptToAssign.Dispatch(std::static_pointer_cast<ICardAssignableRuntimeVO>(forge),
                                               std::move(cardConfigId));
    }
}

}  // namespace quarry
