#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Object.hpp"
#include "framework/implicit/IInjectableScriptableObject.hpp"
#include "framework/implicit/InjectableScriptableObjectRoot.hpp"

namespace quarry {

/// Hands the injectable ones among its configuration assets, in order, to the configuration-asset root on its
/// first frame.
class InjectableScriptableObjectKeeper final : public engine::Component {
public:
    std::shared_ptr<InjectableScriptableObjectRoot> _scriptableObjectRoot;
    /// Any assets; those that are no IInjectableScriptableObject are passed over.
    std::vector<std::shared_ptr<engine::Object>> _scriptableObjects;

protected:
    void Start() override;

private:
    /// The injectable ones of `_scriptableObjects`, in order.
    void Filter();

    std::vector<std::shared_ptr<IInjectableScriptableObject>> _injectableScriptableObjects;
};

}  // namespace quarry
