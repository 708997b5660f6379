#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.hpp"
#include "toolkit/Binding.hpp"
#include "toolkit/BindingBuilder.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/IInstanceProvider.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/Value.hpp"
#include "toolkit/ValueTraits.hpp"

namespace toolkit {

class InjectionOverlay;

/// Types bound to types, values or single instances, optionally named and shared across contexts.
/// Lookups try this binder's own bindings, then those of the shared binder it was given.
/// A single instance of a shared binding is made and injected by the binder that first asks for it, so its
/// members resolve against the asking binder's bindings first.
/// Cycle rule: a single instance is stored before its members are injected, so single instances that need each
/// other all get the one instance (one of them sees the other before its PostConstruct has run); a new-per-request
/// instance that needs itself throws InjectionException (CircularDependency).
class InjectionBinder : public IInstanceProvider {
public:
    InjectionBinder() = default;
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;

    // --- Binding ---
    template <typename TKey>
    BindingBuilder<TKey> Bind() {
        return BindingBuilder<TKey>(*this);
    }
    /// Removes this binder's own binding of the key under the name; shared bindings are never touched here.
    void Unbind(TypeKey key, const BindingName& name = {});
    template <typename TKey>
    void Unbind(const BindingName& name = {}) {
        Unbind(TypeKey::Of<TKey>(), name);
    }
    /// This binder's own keys, in the order first bound.
    [[nodiscard]] std::vector<TypeKey> Keys() const;
    /// The names this binder's own bindings of the key use (a none name for the unnamed one).
    [[nodiscard]] std::vector<BindingName> NamesOf(TypeKey key) const;

    // --- Lookup ---
    /// Own or shared.
    [[nodiscard]] bool HasBinding(TypeKey key, const BindingName& name = {}) const;
    template <typename TKey>
    [[nodiscard]] bool HasBinding(const BindingName& name = {}) const {
        return HasBinding(TypeKey::Of<TKey>(), name);
    }
    [[nodiscard]] bool HasOwnBinding(TypeKey key, const BindingName& name = {}) const;

    /// Warning: throws InjectionException when nothing is bound for the key and name (NullBinding) or the binding
    /// has neither a type nor a value (NoTarget); errors of injecting a new instance come out of it as well.
    [[nodiscard]] Value GetValue(TypeKey key, const BindingName& name = {}) override;
    /// GetValue without a copy: the bound value itself, or `made` holding a new instance.
    /// Warning: the reference is good until the binding changes; read it at once. Throws as GetValue.
    [[nodiscard]] const Value& Resolve(TypeKey key, const BindingName& name, Value& made);
    /// A shared reference for an object type, a copy of the bound value otherwise.
    template <typename TKey>
    [[nodiscard]] InstanceOf<TKey> GetInstance(const BindingName& name = {}) {
        Value made;
        return Resolve(TypeKey::Of<TKey>(), name, made).template As<InstanceOf<TKey>>();
    }
    /// Null when nothing is bound for the key and name.
    template <typename TKey>
    [[nodiscard]] std::shared_ptr<TKey> TryGetInstance(const BindingName& name = {}) {
        static_assert(kIsObjectType<TKey>, "TryGetInstance is for object types");
        return HasBinding(TypeKey::Of<TKey>(), name) ? GetInstance<TKey>(name) : nullptr;
    }

    // --- Injection ---
    /// A new T (not bound anywhere), injected with the overlay's values first, then PostConstruct.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> Instantiate(const InjectionOverlay* overlay = nullptr) {
        auto instance = std::make_shared<T>();
        if constexpr (std::is_base_of_v<IInjectable, T>) {
            InjectInto(*instance, overlay);
        }
        return instance;
    }
    /// Fills an existing object's members, then runs its PostConstruct. The overlay reaches this object only,
    /// not the instances made on the way.
    void InjectInto(IInjectable& target, const InjectionOverlay* overlay = nullptr);
    /// The reverse step: every member listed in Inject goes back to its default value.
    static void Uninject(IInjectable& target);

    // --- Sharing ---
    /// The binder whose bindings answer after this binder's own; cross-context bindings made here land in it.
    void ShareWith(std::shared_ptr<InjectionBinder> sharedBinder);
    [[nodiscard]] const std::shared_ptr<InjectionBinder>& SharedBinder() const { return shared; }

private:
    template <typename>
    friend class BindingBuilder;

    void Commit(std::shared_ptr<Binding> binding);
    void Place(std::shared_ptr<Binding> binding);
    /// Null when there is no such binding.
    [[nodiscard]] const std::shared_ptr<Binding>* FindOwn(TypeKey key, const BindingName& name) const;
    [[nodiscard]] const std::shared_ptr<Binding>* Find(TypeKey key, const BindingName& name) const;
    [[nodiscard]] Value Make(Binding& binding);
    [[nodiscard]] Value MakeSingleton(Binding& binding);
    [[nodiscard]] Value MakePerRequest(Binding& binding);
    void InjectIfInjectable(engine::Object& instance);

    struct KeyBindings {
        TypeKey key;
        std::vector<std::shared_ptr<Binding>> named;
    };

    [[nodiscard]] const KeyBindings* FindKey(TypeKey key) const;

    /// Sorted by key: a lookup is a binary search over pointers.
    std::vector<KeyBindings> bindings;
    std::vector<TypeKey> keyOrder;
    std::shared_ptr<InjectionBinder> shared;
    /// New-per-request bindings being made by this binder right now, to catch a cycle.
    std::vector<const Binding*> making;
};

template <typename TKey>
BindingBuilder<TKey>::~BindingBuilder() {
    binder.Commit(std::move(binding));
}

}  // namespace toolkit
