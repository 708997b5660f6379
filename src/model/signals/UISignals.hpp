#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Screens and the HUD.
class UISignals : public engine::Object {
public:
    /// (agent level)
    toolkit::Signal<std::int32_t> BuyAgent;
    /// (screen point, target element)
    toolkit::Signal<engine::Vector3, std::shared_ptr<engine::RectTransform>> StartAddSoftCurrencyAnimation;
    /// (screen point, target element)
    toolkit::Signal<engine::Vector3, std::shared_ptr<engine::RectTransform>> StartAddElixirCurrencyAnimation;
    /// (screen point, target element)
    toolkit::Signal<engine::Vector3, std::shared_ptr<engine::RectTransform>> StartAddDiamondCurrencyAnimation;
    toolkit::Signal<> OpenSettingsScreen;
    toolkit::Signal<> CloseSettingsScreen;
    toolkit::Signal<> SpinWheelScreenOpened;
    toolkit::Signal<> SpinWheelScreenClosed;
    toolkit::Signal<> ChestOpeningScreenOpened;
    toolkit::Signal<> ChestOpeningScreenClosed;
    /// (gift config id, world point)
    toolkit::Signal<std::string, engine::Vector3> SpinWheelGiftSelected;
    toolkit::Signal<> SpinWheelFreeSpinClicked;
    toolkit::Signal<> SpinWheelRVSpinClicked;
    /// (gift config id)
    toolkit::Signal<std::string> StartWheelSpinning;
};

}  // namespace quarry
