#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Component.hpp"
#include "framework/implicit/ImplicitTypeEntry.hpp"
#include "framework/implicit/InjectionBindingScope.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "framework/mediation/MVCView.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/IMediator.hpp"

namespace quarry {

/// The binding marks a type registers with, checked by the compiler: a default implementation must implement its
/// interface, a class implements what it marks, a view's mediator is a mediator.
/// `module.Register<GemModel>("quarry.gems").Implements<IGemModel>(InjectionBindingScope::CrossContext);`
template <typename T>
class ImplicitTypeMarks {
public:
    explicit ImplicitTypeMarks(ImplicitTypeEntry& entry) : entry(entry) {}

    /// On an interface: what a binding of it makes unless a class marks itself for it.
    template <typename TImplementation>
    ImplicitTypeMarks& ImplementedBy(InjectionBindingScope scope = InjectionBindingScope::SingleContext) {
        static_assert(std::is_base_of_v<T, TImplementation>, "a default implementation implements its interface");
        entry.defaultImplementation = ImplicitTypeEntry::DefaultImplementation{
            ImplicitBoundType::Of<T, TImplementation>(), &Make<TImplementation>, IsCross(scope)};
        return *this;
    }
    /// On a class: bound under the interface, as one single instance shared by all its marks.
    template <typename TInterface>
    ImplicitTypeMarks& Implements(InjectionBindingScope scope = InjectionBindingScope::SingleContext,
                                  toolkit::BindingName name = {}) {
        static_assert(std::is_base_of_v<TInterface, T>, "a class implements what it marks");
        return Mark(ImplicitBoundType::Of<TInterface, T>(), scope, std::move(name));
    }
    /// On a class: bound under itself.
    ImplicitTypeMarks& Implements(InjectionBindingScope scope = InjectionBindingScope::SingleContext,
                                  toolkit::BindingName name = {}) {
        return Mark(ImplicitBoundType::Of<T, T>(), scope, std::move(name));
    }
    /// On a view: its mediator.
    template <typename TMediator>
    ImplicitTypeMarks& MediatedBy() {
        static_assert(std::is_base_of_v<MVCView, T>, "only views are mediated");
        entry.bindMediation = &BindMediation<T, TMediator>;
        return *this;
    }
    /// On a mediator: its view.
    template <typename TView>
    ImplicitTypeMarks& Mediates() {
        static_assert(std::is_base_of_v<MVCView, TView>, "only views are mediated");
        entry.bindMediation = &BindMediation<TView, T>;
        return *this;
    }

private:
    template <typename TConcrete>
    static std::shared_ptr<engine::Object> Make() {
        return std::make_shared<TConcrete>();
    }
    template <typename TView, typename TMediator>
    static void BindMediation(IMVCMediationBinder& binder) {
        binder.Bind<TView>().template To<TMediator>();
    }
    static bool IsCross(InjectionBindingScope scope) { return scope == InjectionBindingScope::CrossContext; }

    ImplicitTypeMarks& Mark(ImplicitBoundType binding, InjectionBindingScope scope, toolkit::BindingName name) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            entry.make = &Make<T>;
        } else {
            static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                          "a marked class needs a parameterless constructor");
        }
        entry.implementsMarks.push_back(ImplicitTypeEntry::ImplementsMark{binding, IsCross(scope), std::move(name)});
        return *this;
    }

    ImplicitTypeEntry& entry;
};

}  // namespace quarry
