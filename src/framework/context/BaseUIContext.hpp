#pragma once

#include <memory>

#include "framework/context/MVCContext.hpp"
#include "framework/screen/IMVCScreenBinder.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"

namespace quarry {

/// The context of the screen system: it shares the screen signals, model and binder with every context, and
/// alone binds the screen root's mediator and the two screen commands. Made by the root-object form it writes
/// "UI Canvas Context Created"; the parameterless form (used by roots) writes nothing.
class BaseUIContext : public MVCContext {
public:
    std::shared_ptr<::quarry::ScreenSignals> ScreenSignals;
    std::shared_ptr<IScreenModel> screenModel;
    std::shared_ptr<IMVCScreenBinder> screenBinder;

protected:
    void mapBindings() override;
    void OnMadeWithRootObject() override;
};

}  // namespace quarry
