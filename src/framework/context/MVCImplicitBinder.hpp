#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Object.hpp"
#include "framework/implicit/ImplicitBindingModule.hpp"
#include "framework/implicit/ImplicitBoundType.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/IImplicitBinder.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

/// Every context's implicit binder: turns the binding marks of a module's types (see ImplicitBindingModule) into
/// injection and mediation bindings of its context. Nothing in the game asks it to scan.
/// Order of a scan: interfaces' default implementations are bound first, then classes' own marks, so a class
/// that marks itself for an interface wins over that interface's default; mediation bindings are made as the
/// types are met.
class MVCImplicitBinder final : public toolkit::IImplicitBinder, public toolkit::IInjectable {
public:
    /// What one type's marks bind: the bound types, all to one single instance of `ToType`.
    struct ImplicitBindingVO {
        std::vector<ImplicitBoundType> BindTypes;
        ImplicitTypeEntry::Make ToType = nullptr;
        bool IsCrossContext = false;
        toolkit::BindingName Name;
    };

    void Inject(toolkit::Injector& injector) override;
    /// The module scanned is the program's own.
    void PostConstruct() override;

    /// Binds the marks of every type whose namespace path begins with one of the prefixes (a type matching two
    /// prefixes is taken twice). A class bound under one type is made on first request; one bound under several
    /// is made once, at the end of the scan, and injected then.
    /// Warning: throws InjectionException (UninitializedAssembly) when there is no module to scan.
    void ScanForAnnotatedClasses(std::span<const std::string> usingNamespaces);

    /// Null: nothing to scan.
    void SetAssembly(const ImplicitBindingModule* module) { Assembly = module; }

private:
    /// Binds the record's types; an instance shared by several types is returned, to be injected.
    std::shared_ptr<engine::Object> Bind(const ImplicitBindingVO& vo);
    void InjectShared(const std::vector<std::shared_ptr<engine::Object>>& instances);

    const ImplicitBindingModule* Assembly = nullptr;
    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
    std::shared_ptr<IMVCMediationBinder> mediationBinder;
};

}  // namespace quarry
