#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/IMessageReceiver.hpp"
#include "framework/mediation/MVCView.hpp"
#include "framework/screen/IPanel.hpp"
#include "framework/screen/IPanelVO.hpp"

namespace quarry {

/// The message the screen manager sends to a new screen object so that a typed screen view reads its parameter.
inline constexpr std::string_view kCastParamsMessage = "CastParams";

template <typename TParam = void>
class MVCScreenView;

/// The base of a screen view: the screen manager creates it from a template and registers it by hand, so it
/// never registers by itself. Its screen key lives in the screen model's mapping.
/// `class SettingsScreenView : public MVCScreenView<> {};`
template <>
class MVCScreenView<void> : public MVCView, public IPanel {
public:
    [[nodiscard]] const std::shared_ptr<IPanelVO>& vo() const override { return panelVO; }
    void SetVo(std::shared_ptr<IPanelVO> newPanelVO) override { panelVO = std::move(newPanelVO); }
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    /// Always empty.
    [[nodiscard]] virtual std::string Key() const { return {}; }
    [[nodiscard]] bool autoRegisterWithContext() const override { return false; }

private:
    std::shared_ptr<IPanelVO> panelVO;
};

/// A screen view with a parameter: the screen manager sends `kCastParamsMessage` to the new screen object after setting
/// its record and before registering it, so the mediator finds `screenParam` set.
/// `class ChestOpeningScreenView : public MVCScreenView<std::shared_ptr<MiningCompleteChestReward>> {};`
template <typename TParam>
class MVCScreenView : public MVCScreenView<void>, public engine::IMessageReceiver {
public:
    /// Stores the record's Params as TParam; an absent parameter gives TParam's empty value.
    /// Warning: throws ValueException (TypeMismatch) for a parameter of another type.
    void CastParams() {
        const auto& record = vo();
        screenParam = (!record || record->Params().IsEmpty()) ? TParam{} : record->Params().template As<TParam>();
    }

    void OnMessage(std::string_view name) override {
        if (name == kCastParamsMessage) {
            CastParams();
        }
    }

protected:
    TParam screenParam{};
};

}  // namespace quarry
