#pragma once

#include <memory>

#include "engine/scene/Component.hpp"
#include "framework/implicit/IInjectableScriptableObject.hpp"
#include "framework/implicit/InjectableScriptableObjectContext.hpp"

namespace quarry {

/// The scene's entry to the configuration-asset context, which it makes on first use.
class InjectableScriptableObjectRoot final : public engine::Component {
public:
    void Inject(const std::shared_ptr<IInjectableScriptableObject>& injectable);

    [[nodiscard]] const std::shared_ptr<InjectableScriptableObjectContext>& Context() const { return _context; }

private:
    void ValidateInitialization();

    bool _isInitialized = false;
    std::shared_ptr<InjectableScriptableObjectContext> _context;
};

}  // namespace quarry
