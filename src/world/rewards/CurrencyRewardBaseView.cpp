#include "world/rewards/CurrencyRewardBaseView.hpp"

namespace quarry {

void CurrencyRewardBaseView::Drag(engine::Vector3 /*position*/) {}

}  // namespace quarry
