#include "toolkit/InjectionBinder.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/TypeName.hpp"
#include "toolkit/InjectionException.hpp"
#include "toolkit/Injector.hpp"

namespace toolkit {

namespace {

std::string Describe(const std::type_info& key, const BindingName& name) {
    std::string text = engine::ReadableTypeName(key);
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
    ~MakingScope() { making.pop_back(); }

private:
    std::vector<const Binding*>& making;
};

}  // namespace

void InjectionBinder::Unbind(std::type_index key, const BindingName& name) {
    const auto found = bindings.find(key);
    if (found == bindings.end()) {
        return;
    }
    auto& named = found->second;
    std::erase_if(named, [&](const std::shared_ptr<Binding>& binding) { return binding->name == name; });
    if (named.empty()) {
        bindings.erase(found);
        std::erase(keyOrder, key);
    }
}

std::vector<std::type_index> InjectionBinder::Keys() const {
    return keyOrder;
}

std::vector<BindingName> InjectionBinder::NamesOf(std::type_index key) const {
    std::vector<BindingName> names;
    if (const auto found = bindings.find(key); found != bindings.end()) {
        for (const auto& binding : found->second) {
            names.push_back(binding->name);
        }
    }
    return names;
}

bool InjectionBinder::HasBinding(std::type_index key, const BindingName& name) const {
    return Find(key, name) != nullptr;
}

bool InjectionBinder::HasOwnBinding(std::type_index key, const BindingName& name) const {
    return FindOwn(key, name) != nullptr;
}

Value InjectionBinder::GetValue(const std::type_info& key, const BindingName& name) {
    // Held here, so that unbinding it while its instance is injected leaves this request whole.
    const std::shared_ptr<Binding> binding = Find(key, name);
    if (!binding) {
        throw InjectionException(InjectionExceptionType::NullBinding,
                                 "InjectionBinder => no binding for " + Describe(key, name));
    }
    return Provide(*binding);
}

void InjectionBinder::InjectInto(IInjectable& target, const InjectionOverlay* overlay) {
    Injector injector(*this, overlay);
    target.Inject(injector);
    target.PostConstruct();
}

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

void InjectionBinder::Place(std::shared_ptr<Binding> binding) {
    const std::type_index key(*binding->keyType);
    auto& named = bindings[key];
    if (named.empty()) {
        keyOrder.push_back(key);
    }
    const auto same = std::find_if(named.begin(), named.end(), [&](const std::shared_ptr<Binding>& existing) {
        return existing->name == binding->name;
    });
    if (same != named.end()) {
        *same = std::move(binding);
    } else {
        named.push_back(std::move(binding));
    }
}

std::shared_ptr<Binding> InjectionBinder::FindOwn(std::type_index key, const BindingName& name) const {
    const auto found = bindings.find(key);
    if (found == bindings.end()) {
        return nullptr;
    }
    for (const auto& binding : found->second) {
        if (binding->name == name) {
            return binding;
        }
    }
    return nullptr;
}

std::shared_ptr<Binding> InjectionBinder::Find(std::type_index key, const BindingName& name) const {
    if (auto own = FindOwn(key, name)) {
        return own;
    }
    return shared ? shared->FindOwn(key, name) : nullptr;
}

Value InjectionBinder::Provide(Binding& binding) {
    const bool hasValue = binding.lifetime == BindingLifetime::Value ||
                          (binding.lifetime == BindingLifetime::Singleton && !binding.value.IsEmpty());
    if (hasValue) {
        return binding.value;
    }
    if (!binding.factory) {
        throw InjectionException(InjectionExceptionType::NoTarget, "InjectionBinder => " +
                                                                       Describe(*binding.keyType, binding.name) +
                                                                       " is bound to neither a type nor a value");
    }
    return binding.lifetime == BindingLifetime::Singleton ? MakeSingleton(binding) : MakePerRequest(binding);
}

Value InjectionBinder::MakeSingleton(Binding& binding) {
    std::shared_ptr<engine::Object> instance = binding.factory();
    // Stored before injection: a single instance that (through others) needs itself meets this one.
    binding.value = Value(instance);
    try {
        InjectIfInjectable(*instance);
    } catch (...) {
        binding.value = Value();
        throw;
    }
    return binding.value;
}

Value InjectionBinder::MakePerRequest(Binding& binding) {
    if (std::find(making.begin(), making.end(), &binding) != making.end()) {
        throw InjectionException(InjectionExceptionType::CircularDependency,
                                 "InjectionBinder => " + Describe(*binding.keyType, binding.name) +
                                     " needs a new instance of itself while one is being made");
    }
    MakingScope scope(making, binding);
    std::shared_ptr<engine::Object> instance = binding.factory();
    InjectIfInjectable(*instance);
    return Value(std::move(instance));
}

void InjectionBinder::InjectIfInjectable(engine::Object& instance) {
    if (auto* injectable = dynamic_cast<IInjectable*>(&instance)) {
        InjectInto(*injectable);
    }
}

}  // namespace toolkit
