/*
 * Runs each icon through a chain of tween callbacks: Spread starts the move outwards, its
 * completion calls Fly, and the end of that flight calls Arrive. The list of items in flight is
 * the shared state: Spread adds to it, and an item leaves it either in Arrive or all at once in
 * RecallItemsInFlight. The target is held weakly along the whole chain and checked again at each
 * stage, because it may be destroyed while icons are still out.
 */
#include "screens/coinfly/CollectCoinAnimationScreensView.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/loop/Engine.hpp"
#include "engine/platform/RandomSource.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tween/TweenRunner.hpp"

namespace quarry {

namespace {

// The component must belong to an object in a scene, since the tween runner is reached through
// both.
engine::TweenRunner& TweensOf(const engine::Component& component) {
    return component.GetGameObject().GetScene().GetEngine().Tweens();
}

}  // namespace

void CollectCoinAnimationScreensView::AnimateEarnCurrency(engine::Vector3 start,
                                                          const std::shared_ptr<engine::RectTransform>& target,
                                                          const std::vector<Item>& items,
                                                          engine::RandomSource& random) {
    const std::weak_ptr<engine::RectTransform> weakTarget = target;
    std::size_t index = 0;
    for (const Item& item : items) {
        if (!item || !item->iconRectTransform) {
            continue;
        }
        // The index advances only for items that are sent, so a skipped one uses up neither a
        // stagger step nor random draws.
        Spread(item, index++, start, weakTarget, PointInUnitCircle(random));
    }
}

std::vector<CollectCoinAnimationScreensView::Item> CollectCoinAnimationScreensView::RecallItemsInFlight() {
    std::vector<Item> recalled = std::exchange(itemsInFlight, {});
    for (const Item& item : recalled) {
        // The dereference relies on AnimateEarnCurrency, which lets only items with an icon
        // rectangle into the list.
        KillTweensOf(*item);
    }
    return recalled;
}

void CollectCoinAnimationScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    // The current value is passed along as the fallback, so a setting that the template leaves out
    // keeps its default from the header.
    iconAmount = fields.ReadInt("iconAmount", iconAmount);
    iconScaleSize = fields.ReadFloat("iconScaleSize", iconScaleSize);
    movementTime = fields.ReadFloat("movementTime", movementTime);
    spreadTime = fields.ReadFloat("spreadTime", spreadTime);
    _circleMultiplier = fields.ReadFloat("_circleMultiplier", _circleMultiplier);
}

void CollectCoinAnimationScreensView::Spread(const Item& item, std::size_t index, engine::Vector3 start,
                                             const std::weak_ptr<engine::RectTransform>& target,
                                             engine::Vector2 direction) {
    engine::GameObject& icon = item->gameObject();
    icon.SetParent(&GetGameObject(), false);
    icon.SetAsFirstSibling();
    engine::RectTransform& rect = *item->iconRectTransform;
    rect.GetTransform().SetPosition(start);
    rect.GetTransform().SetLocalScale(engine::Vector3{iconScaleSize, iconScaleSize, iconScaleSize});
    itemsInFlight.push_back(item);

    // Read only after the icon has its new parent and position, so the spread is measured from the
    // start point under this view. With a multiplier of 500, a direction of (0.6, 0) ends 300
    // units to the right.
    const engine::Vector2 from = rect.AnchoredPosition();
    const engine::Vector2 to{from.x + direction.x * _circleMultiplier, from.y + direction.y * _circleMultiplier};
    TweensOf(*this)
        .AnchorMove(rect, to, spreadTime)
        ->WithEase(engine::Ease::InOutQuart)
        .WithDelay(static_cast<float>(index) * kStaggerSeconds)
        .OnComplete([self = engine::SharedFrom(this), item, target] { self->Fly(item, target); });
}

// The target's position is read once, as the flight starts, so a target that moves later is not
// followed. If the target is gone, the icon skips the flight but still goes through Arrive, which
// takes it off the list and reports it as done.
void CollectCoinAnimationScreensView::Fly(const Item& item, const std::weak_ptr<engine::RectTransform>& target) {
    const std::shared_ptr<engine::RectTransform> aim = Alive(target);
    if (!aim) {
        Arrive(item, target);
        return;
    }
    TweensOf(*this)
        .Move(item->iconRectTransform->GetTransform(), aim->GetTransform().Position(), movementTime)
        ->WithEase(engine::Ease::InQuad)
        .OnComplete([self = engine::SharedFrom(this), item, target] { self->Arrive(item, target); });
}

void CollectCoinAnimationScreensView::Arrive(const Item& item, const std::weak_ptr<engine::RectTransform>& target) {
    if (const std::shared_ptr<engine::RectTransform> aim = Alive(target)) {
        Pulse(*aim);
    }
    // The item leaves the list before the signal goes out, so a recall made by a listener cannot
    // hand over an icon that has already been reported.
    itemsInFlight.erase(std::remove(itemsInFlight.begin(), itemsInFlight.end(), item), itemsInFlight.end());
    OnAnimationCompletedObject.Dispatch(item);
}

void CollectCoinAnimationScreensView::Pulse(engine::RectTransform& target) const {
    engine::GameObject* holder = target.GetGameObject().GetParent();
    if (holder == nullptr) {
        return;
    }
    engine::Transform& transform = holder->GetTransform();
    engine::TweenRunner& tweens = TweensOf(*this);
    // An earlier shrink has to end first, or it would go on writing the same scale alongside the
    // new one.
    tweens.Kill(transform);
    transform.SetLocalScale(engine::Vector3{kPulseScale, kPulseScale, kPulseScale});
    tweens.Scale(transform, engine::Vector3{1.0f, 1.0f, 1.0f}, kPulseSeconds)->WithEase(engine::Ease::OutQuad);
}

// Two kills are needed because the stages animate different objects: the spread runs on the
// rectangle, the flight on its transform. A recalled icon may be in either stage.
void CollectCoinAnimationScreensView::KillTweensOf(const RewardCurrencyAnimationPoolableItem& item) const {
    engine::TweenRunner& tweens = TweensOf(*this);
    tweens.Kill(*item.iconRectTransform);
    tweens.Kill(item.iconRectTransform->GetTransform());
}

// A successful lock is not enough: another owner can keep the component's memory alive after its
// object has gone or been marked for destruction.
std::shared_ptr<engine::RectTransform> CollectCoinAnimationScreensView::Alive(
    const std::weak_ptr<engine::RectTransform>& rect) {
    std::shared_ptr<engine::RectTransform> alive = rect.lock();
    return alive && alive->HasGameObject() && !alive->IsMarkedForDestruction() ? alive : nullptr;
}

engine::Vector2 CollectCoinAnimationScreensView::PointInUnitCircle(engine::RandomSource& random) {
    // The square root offsets the growth of area with the radius squared: a draw of 0.25 gives
    // radius 0.5, and the disc of that radius holds a quarter of the area. Separate statements
    // also fix the order of the two draws.
    const float radius = std::sqrt(random.NextFloat());
    const float angle = 2.0f * std::numbers::pi_v<float> * random.NextFloat();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace quarry
