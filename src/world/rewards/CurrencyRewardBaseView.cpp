#include "world/rewards/CurrencyRewardBaseView.hpp"

namespace quarry {

void CurrencyRewardBaseView::Select() {
    if (onSelected) {
        onSelected();
    }
}

void CurrencyRewardBaseView::Release(const std::shared_ptr<Node>& node) {
    if (onReleased) {
        onReleased(node);
    }
}

void CurrencyRewardBaseView::Drag(engine::Vector3 /*position*/) {}

}  // namespace quarry
