#pragma once

#include <typeindex>
#include <vector>

namespace quarry {

/// What the framework adds to each of its binders: the core types a removed context keeps, and `UnbindAll`.
class FrameworkBinder {
public:
    FrameworkBinder(const FrameworkBinder&) = delete;
    FrameworkBinder& operator=(const FrameworkBinder&) = delete;

    /// Unbinds every binding whose key is a type outside `_ignoredTypeList`, under every name, in the order
    /// bound; keys that are not types (signal instances) are left alone.
    virtual void UnbindAll() = 0;

    [[nodiscard]] const std::vector<std::type_index>& IgnoredTypes() const { return _ignoredTypeList; }
    /// Whether the key is one of the core types `UnbindAll` keeps.
    [[nodiscard]] bool IsKept(std::type_index key) const;

protected:
    FrameworkBinder();
    virtual ~FrameworkBinder();

    /// In order: the plain command-binder interface (not IMVCCommandBinder), the event dispatcher, the implicit
    /// binder, the sequencer, IUpdateProvider, IProcessProvider, the cross-context bridge, the instance provider,
    /// the injection binder, CoreContextSignals, IMVCMediationBinder, the context interface.
    const std::vector<std::type_index> _ignoredTypeList;
};

}  // namespace quarry
