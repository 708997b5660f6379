#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/scene/Object.hpp"
#include "framework/process/Process.hpp"

namespace quarry {

/// Pools of processes by type: `auto load = processes->Get<PanelLoadProcess>(); ...; processes->Return(load);`
/// Returned processes are reused first-returned, first-reused.
class IProcessProvider : public virtual engine::Object {
public:
    using ProcessFactory = std::shared_ptr<Process> (*)();

    /// An active process of type T: an inactive one of the pool, or a new injected one.
    template <typename T>
    requires std::is_base_of_v<Process, T> std::shared_ptr<T> Get() {
        return std::dynamic_pointer_cast<T>(GetOfType(typeid(T), &MakeProcess<T>));
    }
    /// True when the process was active under type T and is now back in the pool; false (nothing changes) else.
    template <typename T>
    requires std::is_base_of_v<Process, T>
    bool Return(const std::shared_ptr<T>& process) { return ReturnOfType(typeid(T), process); }
    /// Forgets every inactive process of every type; active ones stay.
    virtual void ClearInactive() = 0;

protected:
    virtual std::shared_ptr<Process> GetOfType(std::type_index type, ProcessFactory make) = 0;
    virtual bool ReturnOfType(std::type_index type, const std::shared_ptr<Process>& process) = 0;

private:
    template <typename T>
    static std::shared_ptr<Process> MakeProcess() {
        return std::make_shared<T>();
    }
};

}  // namespace quarry
