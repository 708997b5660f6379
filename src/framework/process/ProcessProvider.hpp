#pragma once

#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "framework/process/IProcessProvider.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

/// A context's process pools. New processes are injected through the context's injection binder.
class ProcessProvider : public IProcessProvider, public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;
    void ClearInactive() override;

protected:
    std::shared_ptr<Process> GetOfType(std::type_index type, ProcessFactory make) override;
    bool ReturnOfType(std::type_index type, const std::shared_ptr<Process>& process) override;

private:
    void Create(std::type_index type, ProcessFactory make);

    /// Weak: the binder owns this provider.
    std::weak_ptr<toolkit::InjectionBinder> injectionBinder;
    std::unordered_map<std::type_index, std::deque<std::shared_ptr<Process>>> inactiveByType;
    std::unordered_map<std::type_index, std::unordered_set<std::shared_ptr<Process>>> activeByType;
};

}  // namespace quarry
