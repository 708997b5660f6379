#pragma once

#include <memory>

#include "framework/context/BaseUIContext.hpp"

namespace quarry {

class ResourceSignals;
class UISignals;

/// The screens: the screen system of the base, the screens by key and the commands of the HUD and screens.
/// Only this context asks for the screen binder, so screens are mediated in its mediation binder.
class UIContext final : public BaseUIContext {
public:
    /// Nothing: the launcher starts the program.
    void Launch() override {}

    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<ResourceSignals> _resourceSignals;

protected:
    /// The base, then signals, screens and the UI commands.
    void mapBindings() override;

private:
    /// The two holders, shared; then the settings toggles, one instance of this context kept for the run.
    void BindSignals();
    /// The screens by key, in the screen table's order; each is opened with the ignore-history flag false.
    void BindViewMediators();
    /// One command per signal, not in sequence.
    void BindUICommands();
};

}  // namespace quarry
