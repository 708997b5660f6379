#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "toolkit/Binding.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/Value.hpp"
#include "toolkit/ValueTraits.hpp"

namespace toolkit {

class InjectionBinder;

/// Describes one binding of `TKey`; the binding takes effect when the statement that made the builder ends:
/// `binder.Bind<IScreenModel>().To<ScreenModel>().ToSingleton().CrossContext();`
/// It then replaces any binding of the same key and name in the binder it lands in (own, or shared when
/// cross-context and the binder shares with one).
template <typename TKey>
class BindingBuilder {
public:
    using ValueArgument = InstanceOf<TKey>;

    explicit BindingBuilder(InjectionBinder& binder)
        : binder(binder), binding(std::make_shared<Binding>(TypeKey::Of<TKey>())) {
        if constexpr (kIsObjectType<TKey> && std::is_default_constructible_v<TKey> && !std::is_abstract_v<TKey>) {
            binding->factory = MakeFactory<TKey>();
        }
    }
    BindingBuilder(const BindingBuilder&) = delete;
    BindingBuilder& operator=(const BindingBuilder&) = delete;
    ~BindingBuilder();

    /// A new `TConcrete` for each request (or once, with ToSingleton).
    template <typename TConcrete>
    BindingBuilder& To() {
        static_assert(std::is_base_of_v<TKey, TConcrete>, "the concrete type must derive from the bound type");
        static_assert(std::is_default_constructible_v<TConcrete> && !std::is_abstract_v<TConcrete>,
                      "the concrete type needs a parameterless constructor");
        binding->factory = MakeFactory<TConcrete>();
        return *this;
    }
    /// This value for every request; it is not injected.
    BindingBuilder& ToValue(ValueArgument value) {
        binding->lifetime = BindingLifetime::Value;
        binding->value = Value(std::move(value));
        return *this;
    }
    BindingBuilder& ToSingleton() {
        binding->lifetime = BindingLifetime::Singleton;
        return *this;
    }
    BindingBuilder& ToName(BindingName name) {
        binding->name = std::move(name);
        return *this;
    }
    /// Kept in the shared binder, so every context that shares it sees the binding.
    BindingBuilder& CrossContext() {
        binding->isCrossContext = true;
        return *this;
    }

private:
    /// Cast to the key type here, once: every injection of the instance reads it as that type.
    template <typename TConcrete>
    static auto MakeFactory() -> Value (*)() {
        static_assert(kIsObjectType<TKey>, "only object types are bound to a type");
        return [] { return Value(std::shared_ptr<TKey>(std::make_shared<TConcrete>())); };
    }

    InjectionBinder& binder;
    std::shared_ptr<Binding> binding;
};

}  // namespace toolkit
