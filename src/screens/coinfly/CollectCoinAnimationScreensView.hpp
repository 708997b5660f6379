#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "screens/coinfly/RewardCurrencyAnimationPoolableItem.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class RandomSource;
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The coin fly: bursts of currency icons that spring out around a screen point and fly to a top bar icon, which
/// swells as each one arrives. Open on its own layer for the whole level; it draws nothing else and catches no
/// press.
class CollectCoinAnimationScreensView final : public MVCScreenView<> {
public:
    using Item = std::shared_ptr<RewardCurrencyAnimationPoolableItem>;

    /// An icon arrived (or found its target gone) and is done with.
    toolkit::Signal<Item> OnAnimationCompletedObject;

    /// Sends the items out, icon i (from 0) springing i x 0.025 s after the call: under this view beneath the
    /// icons already there, at `start` (screen pixels) scaled by `iconScaleSize`, out to a point drawn in the
    /// circle of `_circleMultiplier` canvas units in `spreadTime` (quartic in and out), then to where `target`
    /// stands at that moment in `movementTime` (quadratic in). An arrival swells the target's parent to 1.2 and
    /// eases it back to 1 in 0.2 s, restarting any swell under way; with the target gone there is no swell.
    /// Items without an icon rectangle are skipped.
    /// The point in the unit circle takes two draws: a radius of sqrt(u) and an angle of 2 pi v, for u then v
    /// from `random`'s NextFloat, so the points fall evenly over the circle's area.
    void AnimateEarnCurrency(engine::Vector3 start, const std::shared_ptr<engine::RectTransform>& target,
                             const std::vector<Item>& items, engine::RandomSource& random);
    /// The icons still out, in the order sent, handed over with their tweens killed: no callback of theirs follows.
    [[nodiscard]] std::vector<Item> RecallItemsInFlight();

    // --- Settings ---
    [[nodiscard]] int IconAmount() const { return iconAmount; }
    [[nodiscard]] float IconScaleSize() const { return iconScaleSize; }
    [[nodiscard]] float MovementTime() const { return movementTime; }
    [[nodiscard]] float SpreadTime() const { return spreadTime; }
    [[nodiscard]] float CircleMultiplier() const { return _circleMultiplier; }

    /// Reads "iconAmount", "iconScaleSize", "movementTime", "spreadTime" and "_circleMultiplier".
    void ReadFields(const engine::TemplateFields& fields);

    static constexpr float kStaggerSeconds = 0.025f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.2f;

private:
    void Spread(const Item& item, std::size_t index, engine::Vector3 start,
                const std::weak_ptr<engine::RectTransform>& target, engine::Vector2 direction);
    void Fly(const Item& item, const std::weak_ptr<engine::RectTransform>& target);
    void Arrive(const Item& item, const std::weak_ptr<engine::RectTransform>& target);
    void Pulse(engine::RectTransform& target) const;
    void KillTweensOf(const RewardCurrencyAnimationPoolableItem& item) const;
    [[nodiscard]] static std::shared_ptr<engine::RectTransform> Alive(const std::weak_ptr<engine::RectTransform>& rect);
    [[nodiscard]] static engine::Vector2 PointInUnitCircle(engine::RandomSource& random);

    int iconAmount = 50;
    float iconScaleSize = 0.75f;
    float movementTime = 0.8f;
    float spreadTime = 0.25f;
    float _circleMultiplier = 500.0f;
    std::vector<Item> itemsInFlight;
};

}  // namespace quarry
