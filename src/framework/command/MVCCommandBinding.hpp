#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Object.hpp"
#include "framework/command/MVCCommandBody.hpp"
#include "framework/command/MVCCommandType.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/SignalBase.hpp"

namespace quarry {

class MVCCommandBinder;

/// A signal bound to an ordered list of command types (each at most once), run all at once (the default) or
/// one after another (`InSequence`), optionally only once.
/// `commandBinder->Bind(gridSignals->StartNodeSelector).To<CheckPointerCommand>().To<SelectNodeCommand>().InSequence();`
class MVCCommandBinding final : public engine::Object {
public:
    using CommandList = std::vector<MVCCommandType>;

    MVCCommandBinding(MVCCommandBinder& binder, toolkit::SignalBase& key);

    /// Appends the command type unless the binding has it already.
    template <typename TCommand>
    MVCCommandBinding& To() {
        return To(MVCCommandType::Of<TCommand>());
    }
    MVCCommandBinding& To(const MVCCommandType& commandType);
    MVCCommandBinding& InSequence();
    MVCCommandBinding& InParallel();
    MVCCommandBinding& Once();
    /// Names the binding, so that only an `Unbind` that gives the same name removes it.
    MVCCommandBinding& ToName(toolkit::BindingName bindingName) {
        name = std::move(bindingName);
        return *this;
    }

    [[nodiscard]] toolkit::SignalBase& Key() const { return *key; }
    /// The command types as they are now; a list handed out never changes, so a running dispatch keeps its own.
    [[nodiscard]] const std::shared_ptr<const CommandList>& Commands() const { return commands; }
    [[nodiscard]] bool IsSequence() const { return isSequence; }
    [[nodiscard]] bool IsOnce() const { return isOnce; }
    [[nodiscard]] const toolkit::BindingName& Name() const { return name; }

private:
    MVCCommandBinder* binder;
    toolkit::SignalBase* key;
    std::shared_ptr<const CommandList> commands;
    toolkit::BindingName name;
    bool isSequence = false;
    bool isOnce = false;
};

}  // namespace quarry
