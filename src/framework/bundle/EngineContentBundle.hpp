#pragma once

#include <memory>
#include <string_view>

#include "engine/bundles/ContentBundle.hpp"
#include "framework/bundle/IContentBundle.hpp"

namespace quarry {

/// An engine content bundle as the bundle model uses it. It is read whole, so loading its objects is done at
/// once; templates handed out stay valid with their holders after it is unloaded, and objects made from them stay
/// in the scene whatever `Unload` is asked.
class EngineContentBundle final : public IContentBundle {
public:
    explicit EngineContentBundle(std::shared_ptr<engine::ContentBundle> bundle) : bundle(std::move(bundle)) {}

    [[nodiscard]] std::shared_ptr<const engine::IAsyncOperation> LoadAllObjectsAsync() override;
    [[nodiscard]] std::shared_ptr<const engine::Template> LoadTemplate(std::string_view name) override {
        return bundle->FindTemplate(name);
    }
    void Unload(bool /*unloadAllObjects*/) override { bundle->Unload(); }

    [[nodiscard]] const engine::ContentBundle& Bundle() const { return *bundle; }

private:
    std::shared_ptr<engine::ContentBundle> bundle;
};

}  // namespace quarry
