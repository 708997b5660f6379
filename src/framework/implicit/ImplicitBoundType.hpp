#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.hpp"
#include "engine/scene/TypeName.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry {

/// One type that a marked class (or an interface's default implementation) is bound under, with the two ways of
/// binding it: to a single instance of its own, or to an instance shared with the class's other bound types.
struct ImplicitBoundType {
    using BindSingleton = void (*)(toolkit::InjectionBinder& binder, const toolkit::BindingName& name,
                                   bool isCrossContext);
    using BindInstance = void (*)(toolkit::InjectionBinder& binder, const std::shared_ptr<engine::Object>& instance,
                                  const toolkit::BindingName& name, bool isCrossContext);

    toolkit::TypeKey key;
    std::string (*name)();
    BindSingleton bindSingleton;
    BindInstance bindInstance;

    /// `TKey` bound to `TConcrete`.
    template <typename TKey, typename TConcrete>
    [[nodiscard]] static ImplicitBoundType Of() {
        return ImplicitBoundType{toolkit::TypeKey::Of<TKey>(), &engine::TypeNameOf<TKey>, &Singleton<TKey, TConcrete>,
                                 &Instance<TKey>};
    }

private:
    template <typename TKey, typename TConcrete>
    static void Singleton(toolkit::InjectionBinder& binder, const toolkit::BindingName& name, bool isCrossContext) {
        toolkit::BindingBuilder<TKey> builder = binder.Bind<TKey>();
        builder.template To<TConcrete>().ToSingleton().ToName(name);
        if (isCrossContext) {
            builder.CrossContext();
        }
    }

    template <typename TKey>
    static void Instance(toolkit::InjectionBinder& binder, const std::shared_ptr<engine::Object>& instance,
                         const toolkit::BindingName& name, bool isCrossContext) {
        toolkit::BindingBuilder<TKey> builder = binder.Bind<TKey>();
        builder.ToValue(std::dynamic_pointer_cast<TKey>(instance)).ToName(name);
        if (isCrossContext) {
            builder.CrossContext();
        }
    }
};

}  // namespace quarry
