#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Object.hpp"

namespace toolkit {

class InjectionBinder;

/// All process-wide state of the binding layer in one place: the first-context slot, the shared cross-context
/// binder, the cache of views waiting for a mediation binder and the first context given to the view operations.
/// The framework stores its contexts and views here as engine objects and types them itself.
/// One runtime is current at a time (see ScopedRuntime); each test fixture makes a fresh one.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Warning: a ScopedRuntime must be alive.
    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static bool HasCurrent();

    // --- Contexts ---
    /// Null when no first context exists.
    [[nodiscard]] const std::shared_ptr<engine::Object>& FirstContext() const { return firstContext; }
    /// A null context clears the slot.
    void SetFirstContext(std::shared_ptr<engine::Object> context) { firstContext = std::move(context); }
    /// The binder every context's injection binder shares its cross-context bindings through.
    [[nodiscard]] const std::shared_ptr<InjectionBinder>& SharedBinder() const { return sharedBinder; }

    // --- Views ---
    [[nodiscard]] std::vector<std::shared_ptr<engine::Object>>& ViewCache() { return viewCache; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Object>>& ViewCache() const { return viewCache; }
    /// The first context offered to the view operations; later offers are ignored.
    void OfferViewOperationContext(std::shared_ptr<engine::Object> context);
    [[nodiscard]] const std::shared_ptr<engine::Object>& ViewOperationContext() const { return viewOperationContext; }

    // --- End ---
    /// Runs when the runtime ends, the last one added first, before any of its state goes. The framework breaks
    /// the reference cycles of its contexts here (a binder holds its single instances, which hold the binder).
    void AtEnd(std::function<void()> step) { endSteps.push_back(std::move(step)); }

private:
    friend class ScopedRuntime;
    static Runtime*& CurrentSlot();

    std::shared_ptr<engine::Object> firstContext;
    std::shared_ptr<InjectionBinder> sharedBinder;
    std::vector<std::shared_ptr<engine::Object>> viewCache;
    std::shared_ptr<engine::Object> viewOperationContext;
    std::vector<std::function<void()>> endSteps;
};

}  // namespace toolkit
