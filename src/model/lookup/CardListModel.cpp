/*
 * Finds card configurations by name, by reward or by container type. PostConstruct loads the asset
 * and copies its cards into a list; the name lookup asks the asset, the other two scan the list
 * and take the first card that fits.
 */
#include "model/lookup/CardListModel.hpp"

#include <algorithm>

#include "model/config/LoadAsset.hpp"

namespace quarry {

void CardListModel::PostConstruct() {
    if (auto data = LoadAsset<CD_CardDataList>(kDataPath)) {
        _data = std::move(data);
    }
    // Copied once, so GetCardConfigVOList can return a reference; a later change of `_data` would
    // not show in it.
    _list = _data->dict.Values();
}

const std::vector<std::shared_ptr<CardConfigVO>>& CardListModel::GetCardConfigVOList() const {
    return _list;
}

std::shared_ptr<CardConfigVO> CardListModel::GetCardConfigVO(std::string_view cardConfigName) const {
    return _data->GetCardConfigVO(cardConfigName);
}

std::shared_ptr<CardConfigVO> CardListModel::GetCardConfigVO(const CardReward& cardReward) const {
    return FirstCard([&cardReward](const CardConfigVO& card) { return IsCardOfReward(card, cardReward); });
}

// Station cards must also match the station type; for a forge the card type is enough. Rewards of
// other entity types match no card.
bool CardListModel::IsCardOfReward(const CardConfigVO& card, const CardReward& cardReward) {
    switch (cardReward.entityType) {
        case EntityType::Station:
            return card.assigneeType == EntityType::Station && card.stationType == cardReward.stationType &&
                   card.type == cardReward.cardType;
        case EntityType::Forge:
            return card.assigneeType == EntityType::Forge && card.type == cardReward.cardType;
        default:
            return false;
    }
}

std::shared_ptr<CardConfigVO> CardListModel::GetCardConfigVO(const CardContainerType& data) const {
    return FirstCard([&data](const CardConfigVO& card) {
        return card.assigneeType == data.entityType && card.type == data.cardType &&
               (data.entityType != EntityType::Station || card.stationType == data.stationType);
    });
}

// Defined in this source file, so it can be instantiated only for calls made here; a caller
// elsewhere would need the definition in the header.
template <typename TPredicate>
std::shared_ptr<CardConfigVO> CardListModel::FirstCard(TPredicate fits) const {
    const auto found = std::find_if(_list.begin(), _list.end(),
                                    [&fits](const std::shared_ptr<CardConfigVO>& card) { return fits(*card); });
    return found == _list.end() ? nullptr : *found;
}

}  // namespace quarry
