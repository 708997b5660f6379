/*
 * Declares the slot type that also serves as the base of the highlighted copy. Init sets the gift
 * data and the display together, while the setters change single data fields.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.hpp"
#include "model/enums/SpinWheelGiftType.hpp"

namespace engine {
// Declarations are enough here, because the header only holds shared pointers and references to
// these types.
class CanvasGroup;
class Image;
class RectTransform;
class TemplateFields;
class Text;
}  // namespace engine

namespace quarry {

/// One slot of the wheel: the gift's label and icon, its gift and its angle on the wheel.
class GiftItemUI : public engine::Component {
public:
    void Init(std::string configId, std::string amountText, std::string sprite, SpinWheelGiftType giftType, int angle);

    [[nodiscard]] const std::string& ConfigId() const { return _configId; }
    // Changes the id alone; the label and icon keep showing what Init gave them.
    void SetConfigId(std::string configId) { _configId = std::move(configId); }
    [[nodiscard]] SpinWheelGiftType GiftType() const { return _giftType; }
    void SetGiftType(SpinWheelGiftType giftType) { _giftType = giftType; }
    [[nodiscard]] int Angle() const { return _angle; }
    void SetAngle(int angle) { _angle = angle; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& AmountText() const { return _txtAmount; }
    [[nodiscard]] const std::shared_ptr<engine::CanvasGroup>& Group() const { return _canvasGroup; }

    /// Reads "_txtAmount", "_icon", "_rectTransform" and "_canvasGroup" (paths).
    void ReadFields(const engine::TemplateFields& fields);

protected:
    // Protected so that a derived item can animate these parts; each stays null until its
    // reference is read.
    std::shared_ptr<engine::Text> _txtAmount;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<engine::RectTransform> _rectTransform;
    std::shared_ptr<engine::CanvasGroup> _canvasGroup;

private:
    std::string _configId;
    // An unfilled slot already reads as TimeSkip, so the type does not tell whether Init has run;
    // the empty id does.
    SpinWheelGiftType _giftType = SpinWheelGiftType::TimeSkip;
    int _angle = 0;
};

}  // namespace quarry
