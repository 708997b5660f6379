#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/GameObject.hpp"
#include "framework/pool/IObjectPoolModel.hpp"
#include "framework/pool/ObjectPoolVO.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// The framework's object pool. Its container, "PoolObjects", is a root object of the context view's scene.
class ObjectPoolModel final : public IObjectPoolModel, public toolkit::IInjectable {
public:
    static constexpr std::string_view kContainerName = "PoolObjects";

    void Inject(toolkit::Injector& injector) override;
    /// Creates the container.
    void PostConstruct() override;

    void Pool(std::string_view key, std::shared_ptr<const engine::Template> prefab, std::int32_t count) override;
    [[nodiscard]] std::shared_ptr<engine::GameObject> Get(std::string_view key, bool withParent) override;
    [[nodiscard]] std::shared_ptr<engine::GameObject> Get(std::string_view key, engine::GameObject& parent) override;
    void Return(engine::GameObject& object) override;
    void HideAll() override;
    [[nodiscard]] bool Has(std::string_view key) const override;

    [[nodiscard]] const std::shared_ptr<engine::GameObject>& Container() const { return _container; }

    std::shared_ptr<engine::GameObject> contextView;

private:
    using Queue = std::deque<std::shared_ptr<engine::GameObject>>;

    /// A new free object of the template, or null after one error line when it carries no IPoolable.
    [[nodiscard]] std::shared_ptr<engine::GameObject> MakeFree(std::string_view key, const engine::Template& prefab);

    std::unordered_map<std::string, ObjectPoolVO> _poolVos;
    std::unordered_map<std::string, Queue> _objectQueues;
    std::shared_ptr<engine::GameObject> _container;
    std::shared_ptr<engine::GameObject> _newObj;
};

}  // namespace quarry
