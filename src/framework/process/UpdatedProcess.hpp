/*
 * Drives a process through three per-frame hooks until one of them asks to return. Starting runs
 * OnStart and then registers the Step methods with the update provider; each Step calls its hook
 * and, on request, hands the process back. The process provider answers with OnReturn, which takes
 * the registrations off again, so the listening mark must match what is registered.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "framework/process/ContinuousProcess.hpp"
#include "framework/process/IProcessProvider.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// A process doing per-frame work on the context's update provider; T is the derived process type itself.
/// A hook that sets shouldReturn sends the process back to its provider. While listening, the provider's lists
/// hold the process by shared pointer.
template <typename T>
class UpdatedProcess : public ContinuousProcess {
public:
    void Inject(toolkit::Injector& injector) override {
        ContinuousProcess::Inject(injector);
        injector.Get(updateProvider);
    }

    void OnReturn() override {
        ContinuousProcess::OnReturn();
        // A process that finishes inside OnStart arrives here before it was registered, so there
        // is nothing to remove.
        if (isListeningUpdater) {
            updateProvider->RemoveUpdate({this, &UpdatedProcess::StepUpdate});
            updateProvider->RemoveFixedUpdate({this, &UpdatedProcess::StepFixedUpdate});
            updateProvider->RemoveLateUpdate({this, &UpdatedProcess::StepLateUpdate});
            isListeningUpdater = false;
        }
    }

protected:
    void DoStart() override {
        bool shouldReturn = false;
        OnStart(shouldReturn);
        // By the time ReturnSelf is done the process may already be back in the pool, so it must
        // not be registered afterwards.
        if (shouldReturn) {
            ReturnSelf();
            return;
        }
        if (!isListeningUpdater) {
            const auto self = engine::SharedFrom(static_cast<T*>(this));
            updateProvider->AddUpdate({self, &UpdatedProcess::StepUpdate});
            updateProvider->AddFixedUpdate({self, &UpdatedProcess::StepFixedUpdate});
            updateProvider->AddLateUpdate({self, &UpdatedProcess::StepLateUpdate});
            isListeningUpdater = true;
        }
    }

    virtual void OnStart(bool& shouldReturn) { static_cast<void>(shouldReturn); }
    virtual void OnUpdate(bool& shouldReturn) { static_cast<void>(shouldReturn); }
    virtual void OnFixedUpdate(bool& shouldReturn) { static_cast<void>(shouldReturn); }
    virtual void OnLateUpdate(bool& shouldReturn) { static_cast<void>(shouldReturn); }

    [[nodiscard]] const std::shared_ptr<IUpdateProvider>& UpdateProvider() const { return updateProvider; }

private:
    void StepUpdate() { Step(&UpdatedProcess::OnUpdate); }
    void StepFixedUpdate() { Step(&UpdatedProcess::OnFixedUpdate); }
    void StepLateUpdate() { Step(&UpdatedProcess::OnLateUpdate); }

    // The call through a member pointer is still virtual, so it reaches the override in T.
    void Step(void (UpdatedProcess::*hook)(bool&)) {
        bool shouldReturn = false;
        (this->*hook)(shouldReturn);
        if (shouldReturn) {
            ReturnSelf();
        }
    }

    void ReturnSelf() {
        if (const auto provider = ProcessProvider()) {
            // The provider looks in the active set of typeid(T), so T must be the type the process
            // was requested as.
            provider->Return(engine::SharedFrom(static_cast<T*>(this)));
        }
    }

    std::shared_ptr<IUpdateProvider> updateProvider;
    bool isListeningUpdater = false;
};

}  // namespace quarry
