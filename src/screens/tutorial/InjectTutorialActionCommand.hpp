#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "screens/tutorial/TutorialAction.hpp"

namespace quarry {

/// Gives a new tutorial step its members and this context's command binder, then registers it.
class InjectTutorialActionCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<TutorialAction> _action;
};

}  // namespace quarry
