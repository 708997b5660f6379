#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "framework/FrameworkBinder.hpp"
#include "framework/IMVCMediationBinder.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

/// The mediation binder of every context. It keeps the bindings and checks each triggered view against them;
/// making and driving the bound mediators belongs to the views layer.
class MVCMediationBinder final : public IMVCMediationBinder, public FrameworkBinder, public toolkit::IInjectable {
public:
    MVCMediationBinder();
    ~MVCMediationBinder() override;

    void Inject(toolkit::Injector& injector) override;

    void ActivateRoot(const std::shared_ptr<engine::GameObject>& root) override;
    void Trigger(MediationEvent event, const std::shared_ptr<engine::Object>& view) override;
    /// Unbinds every view type outside the kept core types.
    void UnbindAll() override;

    /// Null when the view type has no binding.
    [[nodiscard]] const MVCMediationBinding* GetBinding(std::type_index viewType) const;

protected:
    MVCMediationBinding& BindViewType(std::type_index viewType) override;

private:
    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
    std::unordered_map<std::type_index, MVCMediationBinding> bindings;
};

}  // namespace quarry
