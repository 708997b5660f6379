#pragma once

#include <typeindex>
#include <vector>

#include "toolkit/TypeKey.hpp"

namespace quarry {

/// What the framework adds to each of its binders: the core types a removed context keeps, and `UnbindAll`.
class FrameworkBinder {
public:
    /// A core type, as the injection binder keys it and as a binder keyed by run-time types (views) sees it.
    struct KeptType {
        toolkit::TypeKey key;
        std::type_index type;
    };

    FrameworkBinder(const FrameworkBinder&) = delete;
    FrameworkBinder& operator=(const FrameworkBinder&) = delete;

    /// Unbinds every binding whose key is a type outside `_ignoredTypeList`, under every name, in the order
    /// bound; keys that are not types (signal instances) are left alone.
    virtual void UnbindAll() = 0;

    [[nodiscard]] const std::vector<KeptType>& IgnoredTypes() const { return _ignoredTypeList; }
    /// Whether the key is one of the core types `UnbindAll` keeps.
    [[nodiscard]] bool IsKept(toolkit::TypeKey key) const;
    [[nodiscard]] bool IsKept(std::type_index type) const;

protected:
    FrameworkBinder();
    virtual ~FrameworkBinder();

    /// In order: the plain command-binder interface (not IMVCCommandBinder), the event dispatcher, the implicit
    /// binder, the sequencer, IUpdateProvider, IProcessProvider, the cross-context bridge, the instance provider,
    /// the injection binder, CoreContextSignals, IMVCMediationBinder, the context interface.
    const std::vector<KeptType> _ignoredTypeList;
};

}  // namespace quarry
