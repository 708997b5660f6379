/*
 * Keeps a queue of free objects per key, and the template each key grows from. `MakeFree` builds
 * objects, `Get` takes them from the front and `Return` puts them at the back, so the longest
 * waiting goes out first. Objects in use are not tracked; the pool key stored on them leads them
 * back. `PostConstruct` has to run after injection and before any pooling, since it uses
 * `contextView` to make the container that free objects are parented to.
 */
#include "framework/pool/ObjectPoolModel.hpp"

#include <algorithm>

#include "engine/log/ContainedCall.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/pool/IPoolable.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "ObjectPoolModel";

}  // namespace

void ObjectPoolModel::Inject(toolkit::Injector& injector) {
    injector.Get(contextView, CONTEXT_VIEW);
}

void ObjectPoolModel::PostConstruct() {
    _poolVos.clear();
    _objectQueues.clear();
    _container = contextView->GetScene().CreateGameObject(std::string(kContainerName));
    _container->SetSurvivesSceneChange(true);
}

void ObjectPoolModel::Pool(std::string_view key, std::shared_ptr<const engine::Template> prefab, std::int32_t count) {
    if (!prefab) {
        engine::Log::Error(kSender, "No template to pool under " + std::string(key));
        return;
    }
    const std::string poolKey(key);
    // The queue exists from here on, even if no object gets made. `Has` reads `_poolVos` instead,
    // which is filled only once the loop has finished.
    Queue& queue = _objectQueues[poolKey];
    for (std::int32_t made = 0; made < count; ++made) {
        std::shared_ptr<engine::GameObject> object = MakeFree(key, *prefab);
        if (!object) {
            return;
        }
        queue.push_back(std::move(object));
    }
    // Keeps an existing entry: pooling 5 of template A and then 2 of template B under one key
    // queues 7 objects, but later growth uses A.
    _poolVos.try_emplace(poolKey, ObjectPoolVO{poolKey, std::move(prefab), count});
}

std::shared_ptr<engine::GameObject> ObjectPoolModel::Get(std::string_view key, bool withParent) {
    const auto queue = _objectQueues.find(std::string(key));
    if (queue == _objectQueues.end()) {
        engine::Log::Warning(kSender, "Not object in pool with key " + std::string(key));
        return nullptr;
    }
    if (queue->second.empty()) {
        engine::Log::Warning(kSender, "Not enough object in pool with key " + std::string(key) + ". Instantiating.");
        if (const auto poolVO = _poolVos.find(queue->first); poolVO != _poolVos.end()) {
            // The key is already in both maps, so this call inserts no entry and `queue` stays
            // valid. Making the object can still fail, hence the second check.
            Pool(key, poolVO->second.Prefab, 1);
        }
        if (queue->second.empty()) {
            return nullptr;
        }
    }
    std::shared_ptr<engine::GameObject> object = std::move(queue->second.front());
    queue->second.pop_front();
    object->SetActive(true);
    if (!withParent) {
        const auto poolable = object->GetComponent<IPoolable>();
        engine::CallContained(kSender, "OnGetFromPool of " + object->GetName(), [&] { poolable->OnGetFromPool(); });
    }
    _newObj = object;
    return object;
}

std::shared_ptr<engine::GameObject> ObjectPoolModel::Get(std::string_view key, engine::GameObject& parent) {
    std::shared_ptr<engine::GameObject> object = Get(key, true);
    if (!object) {
        return nullptr;
    }
    // Placement comes before `OnGetFromPool` because a poolable view registers in that hook, and
    // by default it searches its parents for the context.
    object->SetParent(&parent, false);
    const auto poolable = object->GetComponent<IPoolable>();
    engine::CallContained(kSender, "OnGetFromPool of " + object->GetName(), [&] { poolable->OnGetFromPool(); });
    return object;
}

void ObjectPoolModel::Return(engine::GameObject& object) {
    const auto poolable = object.GetComponent<IPoolable>();
    if (!poolable) {
        engine::Log::Error(kSender, "You cant destroy " + object.GetName() + ". IPoolable class is missing");
        return;
    }
    Queue& queue = _objectQueues[poolable->PoolKey()];
    // Queueing an object twice would hand it to two callers at once.
    const bool isWaiting =
        std::any_of(queue.begin(), queue.end(), [&object](const auto& free) { return free.get() == &object; });
    if (isWaiting) {
        return;
    }
    // Runs while the object still has its old parent, through which a view finds the context to
    // unregister from. A view unregistered here also sends no disable operation when the object is
    // deactivated below.
    engine::CallContained(kSender, "OnReturnFromPool of " + object.GetName(), [&] { poolable->OnReturnFromPool(); });
    object.SetParent(_container.get(), false);
    object.SetActive(false);
    queue.push_back(engine::SharedFrom(&object));
}

void ObjectPoolModel::HideAll() {
    for (auto& [key, queue] : _objectQueues) {
        // Reaches only waiting objects; those handed out have left the queues.
        for (const auto& object : queue) {
            object->SetActive(false);
        }
    }
}

bool ObjectPoolModel::Has(std::string_view key) const {
    return _poolVos.contains(std::string(key));
}

std::shared_ptr<engine::GameObject> ObjectPoolModel::MakeFree(std::string_view key, const engine::Template& prefab) {
    std::shared_ptr<engine::GameObject> object = prefab.Instantiate(_container.get());
    const auto poolable = object ? object->GetComponent<IPoolable>() : nullptr;
    if (!poolable) {
        engine::Log::Error(kSender, "You cant create " + prefab.Top().name + ". IPoolable class is missing");
        // An instance that lacks an `IPoolable` is destroyed, or it would stay under the container
        // without being in a queue.
        if (object) {
            object->GetScene().Destroy(*object);
        }
        return nullptr;
    }
    // `Return` picks the queue by this key.
    poolable->SetPoolKey(std::string(key));
    object->SetName(std::string(key));
    object->SetActive(false);
    _newObj = object;
    return object;
}

}  // namespace quarry
