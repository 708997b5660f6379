#pragma once

#include <memory>

#include "engine/loop/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Object.hpp"
#include "framework/process/ContinuousProcess.hpp"
#include "framework/process/IProcessProvider.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// A process whose work is a routine on the context's update provider. T is the derived process type itself:
/// `class PanelLoadProcess final : public CoroutineProcess<PanelLoadProcess> { engine::Routine Routine() override; };`
/// With AutoReturn the process goes back to its provider when its routine ends. The routine that runs `Routine`
/// holds the process by shared pointer until `Routine` has ended.
template <typename T>
class CoroutineProcess : public ContinuousProcess {
public:
    void Inject(toolkit::Injector& injector) override {
        ContinuousProcess::Inject(injector);
        injector.Get(updateProvider);
    }

    [[nodiscard]] bool AutoReturn() const { return autoReturn; }
    void SetAutoReturn(bool shouldReturn) { autoReturn = shouldReturn; }

protected:
    /// The work as a routine.
    virtual engine::Routine Routine() = 0;

    void DoStart() override { updateProvider->StartCoroutine(RunToEnd(engine::SharedFrom(static_cast<T*>(this)))); }

    [[nodiscard]] const std::shared_ptr<IUpdateProvider>& UpdateProvider() const { return updateProvider; }

private:
    static engine::Routine RunToEnd(std::shared_ptr<T> self) {
        CoroutineProcess& process = *self;
        const engine::RoutineHandle work = process.updateProvider->StartCoroutine(process.Routine());
        if (engine::Engine::Current().Routines().IsRunning(work)) {
            co_await engine::WaitForRoutine(work);
        }
        if (process.autoReturn) {
            if (const auto provider = self->ProcessProvider()) {
                provider->Return(self);
            }
        }
    }

    std::shared_ptr<IUpdateProvider> updateProvider;
    bool autoReturn = false;
};

}  // namespace quarry
