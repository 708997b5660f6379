#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/screen/IScreenModel.hpp"

namespace quarry {

/// The launch's first step: opens the splash over everything, without holding the launch; the game screens
/// close it when they open (`OpenGameScreensCommand` clears the splash layer).
class OpenSplashScreenCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IScreenModel> _screenModel;
};

}  // namespace quarry
