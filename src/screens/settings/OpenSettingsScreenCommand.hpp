#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/screen/IScreenModel.hpp"

namespace quarry {

/// Opens the settings screen on its layer.
class OpenSettingsScreenCommand final : public MVCCommand<> {
public:
    static constexpr int kSettingsLayer = 9;

    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IScreenModel> _screenModel;
};

}  // namespace quarry
