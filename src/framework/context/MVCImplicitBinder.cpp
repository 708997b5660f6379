/*
 * Turns the marks of a module's types into bindings in two passes. The first walks the types under
 * the given prefixes, sorting their marks into default and marked records and making mediation
 * bindings on the way. The second binds the defaults, then the marked records, and finally injects
 * the instances that several bound types share. The injected binders and a module must be in place
 * before a scan.
 */
#include "framework/context/MVCImplicitBinder.hpp"

#include <string_view>

#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionException.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

std::vector<const ImplicitTypeEntry*> TypesUnder(const ImplicitBindingModule& module,
                                                 std::span<const std::string> usingNamespaces) {
    std::vector<const ImplicitTypeEntry*> taken;
    for (const std::string& prefix : usingNamespaces) {
        for (const ImplicitTypeEntry& type : module.Types()) {
            // A plain character comparison, not one by namespace segment: the prefix "shop" takes
            // "shop" and also "shopping". A type with an empty path is skipped even for an empty
            // prefix.
            if (!type.namespacePath.empty() && std::string_view(type.namespacePath).starts_with(prefix)) {
                taken.push_back(&type);
            }
        }
    }
    return taken;
}

MVCImplicitBinder::ImplicitBindingVO FromMarks(const ImplicitTypeEntry& type) {
    MVCImplicitBinder::ImplicitBindingVO vo;
    vo.ToType = type.make;
    for (const ImplicitTypeEntry::ImplementsMark& mark : type.implementsMarks) {
        vo.BindTypes.push_back(mark.binding);
        // The marks merge into one record: a single cross-context mark makes every bound type
        // cross-context, and the first mark with a name names them all. Marks named none, A and B
        // give A.
        vo.IsCrossContext = vo.IsCrossContext || mark.isCrossContext;
        if (vo.Name.IsNone()) {
            vo.Name = mark.name;
        }
    }
    return vo;
}

}  // namespace

void MVCImplicitBinder::Inject(toolkit::Injector& injector) {
    injector.Get(injectionBinder);
    injector.Get(mediationBinder);
}

void MVCImplicitBinder::PostConstruct() {
    Assembly = &ImplicitBindingModule::Program();
}

void MVCImplicitBinder::ScanForAnnotatedClasses(std::span<const std::string> usingNamespaces) {
    if (Assembly == nullptr) {
        throw toolkit::InjectionException(toolkit::InjectionExceptionType::UninitializedAssembly,
                                          "Assembly was not initialized yet for Implicit Bindings!");
    }
    std::vector<ImplicitBindingVO> defaults;
    std::vector<ImplicitBindingVO> marked;
    for (const ImplicitTypeEntry* type : TypesUnder(*Assembly, usingNamespaces)) {
        if (const auto& implementation = type->defaultImplementation) {
            defaults.push_back(
                ImplicitBindingVO{{implementation->binding}, implementation->make, implementation->isCrossContext, {}});
        }
        if (!type->implementsMarks.empty()) {
            marked.push_back(FromMarks(*type));
        }
        if (type->bindMediation != nullptr && mediationBinder) {
            type->bindMediation(*mediationBinder);
        }
    }
    std::vector<std::shared_ptr<engine::Object>> shared;
    for (const std::vector<ImplicitBindingVO>* list : {&defaults, &marked}) {
        for (const ImplicitBindingVO& vo : *list) {
            // Null means the binder will make the instance itself, so there is nothing to inject
            // here.
            if (auto instance = Bind(vo)) {
                shared.push_back(std::move(instance));
            }
        }
    }
    // Runs after both lists are bound, so a shared instance can ask for a type bound later in the
    // same scan.
    InjectShared(shared);
}

std::shared_ptr<engine::Object> MVCImplicitBinder::Bind(const ImplicitBindingVO& vo) {
    if (vo.BindTypes.size() == 1) {
        vo.BindTypes.front().bindSingleton(*injectionBinder, vo.Name, vo.IsCrossContext);
        return nullptr;
    }
    std::shared_ptr<engine::Object> instance = vo.ToType();
    for (const ImplicitBoundType& type : vo.BindTypes) {
        type.bindInstance(*injectionBinder, instance, vo.Name, vo.IsCrossContext);
    }
    return instance;
}

void MVCImplicitBinder::InjectShared(const std::vector<std::shared_ptr<engine::Object>>& instances) {
    for (const auto& instance : instances) {
        if (auto* injectable = dynamic_cast<toolkit::IInjectable*>(instance.get())) {
            injectionBinder->InjectInto(*injectable);
        }
    }
}

}  // namespace quarry
