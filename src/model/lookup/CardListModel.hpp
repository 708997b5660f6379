/*
 * Declares card lookups by configuration id, by chest reward and by container slot, next to access
 * to the whole list. The data pointer starts on an empty data object and PostConstruct loads the
 * asset, so lookups belong after that call. The full list is handed out by reference, so a caller
 * must not keep it beyond the model's lifetime.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/config/CD_CardDataList.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

class CardListModel : public ICardListModel, public toolkit::IInjectable {
public:
    static constexpr std::string_view kDataPath = "Data/ConfigData/CD_CardDataList";

    /// Loads the cards; without the asset the model holds none.
    void PostConstruct() override;

    [[nodiscard]] const std::vector<std::shared_ptr<CardConfigVO>>& GetCardConfigVOList() const override;
    [[nodiscard]] std::shared_ptr<CardConfigVO> GetCardConfigVO(std::string_view cardConfigName) const override;
    [[nodiscard]] std::shared_ptr<CardConfigVO> GetCardConfigVO(const CardReward& cardReward) const override;
    [[nodiscard]] std::shared_ptr<CardConfigVO> GetCardConfigVO(const CardContainerType& data) const override;

    /// Whether the card is the one a chest's reward row stands for.
    [[nodiscard]] static bool IsCardOfReward(const CardConfigVO& card, const CardReward& cardReward);

private:
    template <typename TPredicate>
    [[nodiscard]] std::shared_ptr<CardConfigVO> FirstCard(TPredicate fits) const;

    // Allocated with the model, so the pointer is already non-null before PostConstruct runs.
    std::shared_ptr<CD_CardDataList> _data = std::make_shared<CD_CardDataList>();
    std::vector<std::shared_ptr<CardConfigVO>> _list;
};

}  // namespace quarry
