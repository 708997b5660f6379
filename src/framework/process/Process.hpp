#pragma once

#include <memory>

#include "toolkit/IInjectable.hpp"

namespace quarry {

class IProcessProvider;

/// A reusable worker that carries one piece of work across frames. Its provider hands it out (`OnGet`) and takes
/// it back (`OnReturn`), then hands it out again to a later request of the same type.
/// A process refers to its provider weakly: the provider owns its pools, and so the processes in them.
class Process : public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;

    /// After the provider has made and injected it.
    virtual void OnCreate() {}
    virtual void OnGet() { isActive = true; }
    virtual void OnReturn() { isActive = false; }

    /// Handed out and not yet returned.
    [[nodiscard]] bool IsActive() const { return isActive; }

protected:
    /// Null once the provider is gone.
    [[nodiscard]] std::shared_ptr<IProcessProvider> ProcessProvider() const { return processProvider.lock(); }

private:
    std::weak_ptr<IProcessProvider> processProvider;
    bool isActive = false;
};

}  // namespace quarry
