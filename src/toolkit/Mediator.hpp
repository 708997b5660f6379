#pragma once

#include <cassert>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"
#include "toolkit/Connection.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/IMediator.hpp"
#include "toolkit/ScopedConnection.hpp"
#include "toolkit/Signal.hpp"

namespace toolkit {

/// The base of every view mediator: a component on the view's object.
/// Only a subclass whose `OnRegister` also runs this base's `OnRegister` is toggled: it is removed when its view
/// is disabled and registered again when the view is enabled again.
/// Warning: such a mediator's `OnRemove` runs twice when its enabled view is destroyed (disable, then
/// destruction), so removal must tolerate a second run.
/// Listeners added through `Listen` are also taken off when the component is destroyed, for a mediator that goes
/// without its `OnRemove` having run; its `OnRemove` still removes its own listeners.
class Mediator : public engine::Component, public IMediator, public IInjectable {
public:
    void PreRegister() override {}
    /// Marks the mediator registered and initialised.
    void OnRegister() override;
    void OnRemove() override;
    /// Registers again a mediator that was initialised and then removed.
    void OnEnabled() override;
    /// Removes a registered, initialised mediator.
    void OnDisabled() override;

    [[nodiscard]] bool IsRegistered() const { return _isRegistered; }
    [[nodiscard]] bool IsInited() const { return _isInited; }

protected:
    /// Adds a member function of this mediator as a listener and records it for the safety net:
    /// `Listen(signals->OnPanelClosed, &TopBarMediator::OnPanelClosed);`
    template <typename M, typename... A, typename... P>
    void Listen(Signal<A...>& signal, void (M::*method)(P...)) {
        auto* self = dynamic_cast<M*>(this);
        assert(self && "the listener must be a member function of this mediator");
        Record(signal.AddListener(self, method));
    }
    /// Records a listener added some other way.
    void Record(Connection connection);

    void OnDestroy() override;

private:
    std::vector<ScopedConnection> recorded;
    bool _isRegistered = false;
    bool _isInited = false;
};

}  // namespace toolkit
