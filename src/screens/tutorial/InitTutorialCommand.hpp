#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "screens/tutorial/ITutorialModel.hpp"

namespace quarry {

/// At a level's load: looks the tutorial step up at once when the overlay is open, else opens the overlay,
/// whose mediator looks it up when it registers.
class InitTutorialCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IScreenModel> _screenModel;
    std::shared_ptr<ITutorialModel> _tutorialModel;
};

}  // namespace quarry
