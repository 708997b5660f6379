#pragma once

#include <memory>

#include "engine/resources/TemplateFields.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/hud/CurrencyUIPanelBase.hpp"

namespace quarry {

/// A currency panel with the icon its flying coins head for; one class per currency, so the top bar finds each.
template <typename TCurrency>
class CurrencyIconPanel : public CurrencyUIPanelBase {
public:
    /// The currency's icon, the coin fly's target.
    std::shared_ptr<engine::RectTransform> icon;

    /// Reads "_text" and "icon", a path to the icon's object.
    void ReadFields(const engine::TemplateFields& fields) {
        CurrencyUIPanelBase::ReadFields(fields);
        fields.ReadComponentReference<engine::RectTransform>("icon", [this](const auto& rect) { icon = rect; });
    }
};

}  // namespace quarry
