#pragma once

#include <memory>

#include "engine/scene/GameObject.hpp"
#include "toolkit/MediatorCore.hpp"

namespace quarry {

/// A mediator that is a plain object rather than a scene component: the mediation binder keeps it for its view
/// and drops it when the view goes. Hooks and listeners behave as for any mediator (see toolkit::MediatorCore).
/// A subclass that lists members of its own calls this `Inject` first.
class MediatorLite : public toolkit::MediatorCore {
public:
    /// Takes the context's root object.
    void Inject(toolkit::Injector& injector) override;

    [[nodiscard]] const std::shared_ptr<engine::GameObject>& contextView() const { return _contextView; }
    void SetContextView(std::shared_ptr<engine::GameObject> root) { _contextView = std::move(root); }

private:
    std::shared_ptr<engine::GameObject> _contextView;
};

}  // namespace quarry
