#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/ListenerList.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Button.hpp"
#include "model/pool/IPoolable.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// A pooled button over a gate that leads to the next mine. No flow of the game takes it yet.
class GateNextAgeButton final : public engine::Component, public virtual pool::IPoolable {
public:
    /// The press calls the callback with this button; a press handler set before goes.
    void Initialize(std::function<void(GateNextAgeButton&)> clickedCallback);

    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    /// Activates the button's object.
    void OnGetFromPool() override;
    /// Deactivates the button's object; the press reaches nothing any more.
    void OnReturnFromPool() override;

    [[nodiscard]] const std::shared_ptr<engine::Button>& GetButton() const { return _button; }

    /// Reads "_button" (a path to a button) and "PoolKey".
    void ReadFields(const engine::TemplateFields& fields);

private:
    void RemoveClickListener();

    std::shared_ptr<engine::Button> _button;
    std::string poolKey;
    std::optional<engine::ListenerId> clickListener;
};

}  // namespace quarry
