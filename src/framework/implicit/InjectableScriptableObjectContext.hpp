#pragma once

#include <memory>

#include "framework/context/MVCContext.hpp"
#include "framework/implicit/IScriptableObjectBinder.hpp"

namespace quarry {

/// The context of configuration assets: it has no root object, no views and no commands, only the shared
/// bindings every context sees and the binder that injects assets. It registers as any context does: it becomes
/// the first context when there is none (or the first has no root object), else it joins the first.
class InjectableScriptableObjectContext final : public MVCContext {
public:
    /// Made at once, without a root object.
    [[nodiscard]] static std::shared_ptr<InjectableScriptableObjectContext> Make();

    /// Hands the asset to the context's asset binder.
    void Inject(const std::shared_ptr<IInjectableScriptableObject>& injectable);

    /// Nothing to stop listening to.
    void OnRemove() override {}

    std::shared_ptr<IScriptableObjectBinder> scriptableObjectBinder;

protected:
    void addCoreComponents() override;
    void instantiateCoreComponents() override;
    void mapBindings() override {}
    void postBindings() override {}
};

}  // namespace quarry
