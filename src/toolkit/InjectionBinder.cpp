/*
 * Answers requests for a key and name, making and injecting instances when no value is stored yet.
 * Commit files bindings in a vector sorted by key, in this binder or the shared one; Resolve finds
 * the binding and either returns its value or goes through Make, which runs the factory and
 * injects the result. Injection is given this same binder, so one request can recurse through a
 * chain of dependencies. ShareWith has to come before a cross-context Commit, or that binding
 * stays in this binder.
 */
#include "toolkit/InjectionBinder.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "toolkit/InjectionException.hpp"
#include "toolkit/Injector.hpp"

namespace toolkit {

namespace {

std::string Describe(TypeKey key, const BindingName& name) {
    std::string text = key.Name();
    if (!name.IsNone()) {
        text += " named " + name.ToString();
    }
    return text;
}

/// Marks a binding as being made for the length of one request.
class MakingScope {
public:
    MakingScope(std::vector<const Binding*>& making, const Binding& binding) : making(making) {
        making.push_back(&binding);
    }
    MakingScope(const MakingScope&) = delete;
    MakingScope& operator=(const MakingScope&) = delete;
    // Requests nest, so the last entry is this scope's own. It is also removed when injection
    // throws, so a failed request is not mistaken for a circular one later.
    ~MakingScope() { making.pop_back(); }

private:
    std::vector<const Binding*>& making;
};

// A Value binding counts even if its value is empty; a singleton counts only once it has been
// made.
bool HasValue(const Binding& binding) {
    return binding.lifetime == BindingLifetime::Value ||
           (binding.lifetime == BindingLifetime::Singleton && !binding.value.IsEmpty());
}

}  // namespace

// Removes from this binder only; a shared binding of the same key and name stays and is then what
// Find returns.
void InjectionBinder::Unbind(TypeKey key, const BindingName& name) {
    const KeyBindings* found = FindKey(key);
    if (found == nullptr) {
        return;
    }
    // The offset from data() turns the found pointer into the iterator that erase needs.
    const auto entry = bindings.begin() + (found - bindings.data());
    std::erase_if(entry->named, [&](const std::shared_ptr<Binding>& binding) { return binding->name == name; });
    // A key leaves with its last name, so Keys lists no key without bindings.
    if (entry->named.empty()) {
        bindings.erase(entry);
        std::erase(keyOrder, key);
    }
}

std::vector<TypeKey> InjectionBinder::Keys() const {
    return keyOrder;
}

std::vector<BindingName> InjectionBinder::NamesOf(TypeKey key) const {
    std::vector<BindingName> names;
    if (const KeyBindings* found = FindKey(key)) {
        for (const auto& binding : found->named) {
            names.push_back(binding->name);
        }
    }
    return names;
}

bool InjectionBinder::HasBinding(TypeKey key, const BindingName& name) const {
    return Find(key, name) != nullptr;
}

bool InjectionBinder::HasOwnBinding(TypeKey key, const BindingName& name) const {
    return FindOwn(key, name) != nullptr;
}

Value InjectionBinder::GetValue(TypeKey key, const BindingName& name) {
    Value made;
    return Resolve(key, name, made);
}

// The result refers either to the value stored in the binding or to `made`, so the caller must
// keep `made` alive while using it. GetValue avoids this by returning a copy.
const Value& InjectionBinder::Resolve(TypeKey key, const BindingName& name, Value& made) {
    const std::shared_ptr<Binding>* found = Find(key, name);
    if (found == nullptr) {
        throw InjectionException(InjectionExceptionType::NullBinding,
                                 "InjectionBinder => no binding for " + Describe(key, name));
    }
    if (HasValue(**found)) {
        return (*found)->value;
    }
    // Held here, so that unbinding it while its instance is injected leaves this request whole.
    const std::shared_ptr<Binding> binding = *found;
    // A binding found in the shared binder is still made by this one, so its members are looked up
    // among this binder's own bindings first.
    made = Make(*binding);
    return made;
}

void InjectionBinder::InjectInto(IInjectable& target, const InjectionOverlay* overlay) {
    Injector injector(*this, overlay);
    target.Inject(injector);
    target.PostConstruct();
}

// Reuses the target's own Inject list with a clearing injector; PostConstruct is not run.
void InjectionBinder::Uninject(IInjectable& target) {
    Injector injector = Injector::Clearing();
    target.Inject(injector);
}

void InjectionBinder::ShareWith(std::shared_ptr<InjectionBinder> sharedBinder) {
    shared = std::move(sharedBinder);
}

void InjectionBinder::Commit(std::shared_ptr<Binding> binding) {
    if (binding->isCrossContext && shared) {
        shared->Place(std::move(binding));
    } else {
        Place(std::move(binding));
    }
}

// Keeps `bindings` sorted by key, which the binary searches rely on, while `keyOrder` remembers
// the order in which keys were first bound.
void InjectionBinder::Place(std::shared_ptr<Binding> binding) {
    const TypeKey key = binding->key;
    auto entry = std::lower_bound(bindings.begin(), bindings.end(), key,
                                  [](const KeyBindings& bound, TypeKey wanted) { return bound.key < wanted; });
    if (entry == bindings.end() || entry->key != key) {
        entry = bindings.insert(entry, KeyBindings{key, {}});
        keyOrder.push_back(key);
    }
    auto& named = entry->named;
    const auto same = std::find_if(named.begin(), named.end(), [&](const std::shared_ptr<Binding>& existing) {
        return existing->name == binding->name;
    });
    // A replacement takes over the old slot, so the order given by NamesOf does not change.
    if (same != named.end()) {
        *same = std::move(binding);
    } else {
        named.push_back(std::move(binding));
    }
}

// The pointer is good only until `bindings` next gains or loses a key.
const InjectionBinder::KeyBindings* InjectionBinder::FindKey(TypeKey key) const {
    const auto found = std::lower_bound(bindings.begin(), bindings.end(), key,
                                        [](const KeyBindings& bound, TypeKey wanted) { return bound.key < wanted; });
    return found != bindings.end() && found->key == key ? &*found : nullptr;
}

const std::shared_ptr<Binding>* InjectionBinder::FindOwn(TypeKey key, const BindingName& name) const {
    const KeyBindings* found = FindKey(key);
    if (found == nullptr) {
        return nullptr;
    }
    for (const auto& binding : found->named) {
        if (binding->name == name) {
            return &binding;
        }
    }
    return nullptr;
}

// An own binding hides a shared one of the same key and name. Only the shared binder's own
// bindings are searched, not any it shares in turn.
const std::shared_ptr<Binding>* InjectionBinder::Find(TypeKey key, const BindingName& name) const {
    if (const auto* own = FindOwn(key, name)) {
        return own;
    }
    return shared ? shared->FindOwn(key, name) : nullptr;
}

Value InjectionBinder::Make(Binding& binding) {
    if (binding.factory == nullptr) {
        throw InjectionException(
            InjectionExceptionType::NoTarget,
            "InjectionBinder => " + Describe(binding.key, binding.name) + " is bound to neither a type nor a value");
    }
    return binding.lifetime == BindingLifetime::Singleton ? MakeSingleton(binding) : MakePerRequest(binding);
}

Value InjectionBinder::MakeSingleton(Binding& binding) {
    // Stored before injection: a single instance that (through others) needs itself meets this one.
    binding.value = binding.factory();
    const std::shared_ptr<engine::Object> instance = binding.value.Object();
    // On failure the stored instance is dropped, so the next request starts afresh instead of
    // receiving one that is only partly injected.
    try {
        InjectIfInjectable(*instance);
    } catch (...) {
        binding.value = Value();
        throw;
    }
    return binding.value;
}

Value InjectionBinder::MakePerRequest(Binding& binding) {
    // If A needs B and B needs a new A, the second request for A finds its binding still listed
    // and throws; without this check the recursion would not end.
    if (std::find(making.begin(), making.end(), &binding) != making.end()) {
        throw InjectionException(InjectionExceptionType::CircularDependency,
                                 "InjectionBinder => " + Describe(binding.key, binding.name) +
                                     " needs a new instance of itself while one is being made");
    }
    MakingScope scope(making, binding);
    Value instance = binding.factory();
    InjectIfInjectable(*instance.Object());
    return instance;
}

void InjectionBinder::InjectIfInjectable(engine::Object& instance) {
    // Instances of other types are handed out just as the factory made them.
    if (auto* injectable = dynamic_cast<IInjectable*>(&instance)) {
        InjectInto(*injectable);
    }
}

}  // namespace toolkit
