#pragma once

#include <memory>

#include "framework/IMVCScreenBinder.hpp"
#include "framework/IScreenModel.hpp"
#include "framework/MVCContext.hpp"
#include "framework/ScreenSignals.hpp"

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
