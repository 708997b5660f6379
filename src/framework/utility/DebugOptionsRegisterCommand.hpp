#pragma once

#include <memory>
#include <type_traits>

#include "engine/debug/DebugConsole.hpp"
#include "engine/debug/IDebugOptionContainer.hpp"
#include "framework/command/MVCCommand.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// Adds the injected options model to the debug console's option containers when the console is enabled;
/// nothing otherwise.
template <typename TModel>
class DebugOptionsRegisterCommand final : public MVCCommand<> {
    static_assert(std::is_base_of_v<engine::IDebugOptionContainer, TModel>,
                  "an options model lists its options for the console");

public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand<>::Inject(injector);
        injector.Get(Model);
        injector.Get(console);
    }

    void Execute() override {
        if (console->IsEnabled()) {
            console->AddOptionContainer(Model);
        }
    }

    std::shared_ptr<TModel> Model;

private:
    std::shared_ptr<engine::DebugConsole> console;
};

}  // namespace quarry
