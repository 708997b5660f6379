/*
 * Moves processes between an inactive queue and an active set, both kept per type. A request takes
 * the front of the queue, which is filled first when empty, and a return appends to the back.
 */
#include "framework/process/ProcessProvider.hpp"

#include "engine/log/Log.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ProcessProvider::Inject(toolkit::Injector& injector) {
    std::shared_ptr<toolkit::InjectionBinder> binder;
    injector.Get(binder);
    injectionBinder = binder;
}

void ProcessProvider::ClearInactive() {
    inactiveByType.clear();
}

std::shared_ptr<Process> ProcessProvider::GetOfType(std::type_index type, ProcessFactory make) {
    auto& inactive = inactiveByType[type];
    if (inactive.empty()) {
        // Create appends to this same queue, so the front exists afterwards.
        Create(type, make);
    }
    std::shared_ptr<Process> process = std::move(inactive.front());
    inactive.pop_front();
    activeByType[type].insert(process);
    process->OnGet();
    return process;
}

bool ProcessProvider::ReturnOfType(std::type_index type, const std::shared_ptr<Process>& process) {
    const auto active = activeByType.find(type);
    // The erase is also the membership test: a second return of the same process erases nothing,
    // so it cannot be queued twice.
    if (active == activeByType.end() || active->second.erase(process) == 0) {
        return false;
    }
    inactiveByType[type].push_back(process);
    process->OnReturn();
    return true;
}

void ProcessProvider::Create(std::type_index type, ProcessFactory make) {
    std::shared_ptr<Process> process = make();
    if (const auto binder = injectionBinder.lock()) {
        binder->InjectInto(*process);
    } else {
        engine::Log::Error("ProcessProvider", "no injection binder; the new process is not injected");
    }
    activeByType.try_emplace(type);
    inactiveByType[type].push_back(process);
    process->OnCreate();
}

}  // namespace quarry
