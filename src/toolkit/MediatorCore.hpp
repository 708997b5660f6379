#pragma once

#include <type_traits>
#include <vector>

#include "toolkit/Connection.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/IMediator.hpp"
#include "toolkit/ScopedConnection.hpp"
#include "toolkit/Signal.hpp"

namespace toolkit {

/// What every mediator shares, a scene component or a plain object: the registration flags, the hooks' base
/// behaviour and the listeners recorded through `Listen`.
/// Only a subclass whose `OnRegister` also runs this base's `OnRegister` is toggled: it is removed when its view
/// is disabled and registered again when the view is enabled again.
/// Warning: a subclass that overrides `OnRemove` runs this base's `OnRemove` too, or keeps hearing its signals.
/// Such a mediator's `OnRemove` runs twice when its enabled view is destroyed (disable, then destruction), so
/// removal must tolerate a second run.
class MediatorCore : public IMediator, public IInjectable {
public:
    void PreRegister() override {}
    /// Marks the mediator registered and initialised.
    void OnRegister() override;
    /// Marks the mediator removed and takes off every listener it recorded.
    void OnRemove() override;
    /// Registers again a mediator that was initialised and then removed.
    void OnEnabled() override;
    /// Removes a registered, initialised mediator.
    void OnDisabled() override;

    [[nodiscard]] bool IsRegistered() const { return _isRegistered; }
    [[nodiscard]] bool IsInited() const { return _isInited; }

protected:
    /// Adds a member function of this mediator as a listener, taken off by `OnRemove`:
    /// `Listen(signals->OnPanelClosed, &TopBarMediator::OnPanelClosed);`
    /// A listener that takes itself off keeps its own named `ScopedConnection` instead.
    template <typename M, typename... A, typename... P>
    void Listen(Signal<A...>& signal, void (M::*method)(P...)) {
        static_assert(std::is_base_of_v<MediatorCore, M>, "Listen takes a member function of the listening mediator");
        Record(signal.AddListener(static_cast<M*>(this), method));
    }
    /// Records a listener added some other way, taken off by `OnRemove` as well.
    void Record(Connection connection);
    /// Takes off every recorded listener without changing the flags.
    void ForgetListeners() { recorded.clear(); }

private:
    std::vector<ScopedConnection> recorded;
    bool _isRegistered = false;
    bool _isInited = false;
};

}  // namespace toolkit
