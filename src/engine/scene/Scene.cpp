/*
 * Creates, wakes, runs and destroys the scene's objects, moving work to fixed points of the frame
 * through queues. A new component joins `components` and is activated at once, or waits in
 * `pendingAwake` until the outermost batch closes; activation queues it for RunStarts, and the
 * per-frame hooks reach it only once it is started and enabled. Destroy just marks and queues, and
 * SweepDestroyed later runs the last hooks and drops the references. Hooks may call back into the
 * scene, so flags are set before a hook runs and walks that run hooks use copies, indices or
 * swapped lists.
 */
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/TypeName.hpp"

namespace engine {

Scene::Scene(Engine& engine) : engine(engine) {}

Scene::~Scene() = default;

// The shared pointer stored in the parent's `children` or in `roots` keeps the object alive after
// the caller drops the returned one.
std::shared_ptr<GameObject> Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    if (parent) {
        object->parent = parent;
        parent->children.push_back(object);
    } else {
        roots.push_back(object);
    }
    return object;
}

std::shared_ptr<GameObject> Scene::Instantiate(const ObjectDescription& description, GameObject* parent) {
    // Closes on leaving the function, so the tree's Awake and OnEnable have run before the caller
    // goes on, unless an outer batch is still open.
    CreationBatch batch(*this);
    auto top = CreateGameObject(description.name, parent);
    BuildTree(description, *top);
    return top;
}

void Scene::BuildTree(const ObjectDescription& description, GameObject& object) {
    // Written directly, without OnActivityChanged: the components do not exist yet, and Activate
    // checks the object's activity when the batch closes.
    object.isActiveSelf = description.active;
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(description.position);
    transform.SetLocalEulerAngles(description.eulerAngles);
    transform.SetLocalScale(description.scale);
    for (const auto& addComponent : description.components) {
        addComponent(object);
    }
    // Children come after the object's own components, which gives the parent-first wake order:
    // components a1 and a2 with a child holding b1 wait as a1, a2, b1.
    for (const ObjectDescription& childDescription : description.children) {
        BuildTree(childDescription, *CreateGameObject(childDescription.name, &object));
    }
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> result;
    for (const auto& root : roots) {
        if (!root->IsMarkedForDestruction()) {
            result.push_back(root.get());
        }
    }
    return result;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : roots) {
        if (!root->IsMarkedForDestruction() && root->GetName() == name) {
            return root.get();
        }
    }
    return nullptr;
}

void Scene::DetachRoot(const GameObject& root) {
    roots.erase(std::remove_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; }),
                roots.end());
}

// --- Life cycle ---

void Scene::RegisterComponent(const std::shared_ptr<Component>& component) {
    // The place in this list fixes the per-frame order, even for a component that wakes much
    // later.
    components.push_back(component);
    if (batchDepth > 0) {
        pendingAwake.push_back(component);
        return;
    }
    Activate(*component);
}

// May be called repeatedly: the flags let Awake run once and OnEnable once per enabling. A
// component of an inactive object is left untouched until ActivateTree reaches it.
void Scene::Activate(Component& component) {
    GameObject* owner = component.owner;
    if (!owner || component.isMarkedForDestruction || !owner->IsActiveInHierarchy()) {
        return;
    }
    if (!component.hasAwoken) {
        // Set before the hook, so that an Awake which switches its own object off and on does not
        // run a second time.
        component.hasAwoken = true;
        Invoke(component, &Component::Awake);
    }
    // Awake may have deactivated the object or disabled the component.
    if (component.isEnabled && !component.isEnableInvoked && !component.isMarkedForDestruction &&
        owner->IsActiveInHierarchy()) {
        component.isEnableInvoked = true;
        Invoke(component, &Component::OnEnable);
        // Queued even if OnEnable has just disabled the component; RunStarts checks again and
        // drops it.
        QueueStart(component);
    }
}

void Scene::Deactivate(Component& component) {
    // Pairs each OnDisable with an earlier OnEnable; a component that was never enabled gets
    // neither.
    if (component.isEnableInvoked) {
        component.isEnableInvoked = false;
        Invoke(component, &Component::OnDisable);
    }
}

void Scene::QueueStart(Component& component) {
    // The pending flag prevents duplicates: enabling, disabling and enabling again before
    // RunStarts leaves one entry.
    if (!component.hasStarted && !component.isStartPending) {
        component.isStartPending = true;
        pendingStart.push_back(SharedFrom(&component));
    }
}

void Scene::OnActivityChanged(GameObject& object, bool nowActive) {
    if (nowActive) {
        ActivateTree(object);
    } else {
        DeactivateTree(object);
    }
}

// Hooks run during a walk over children may move, add or destroy children, so every such walk goes through
// here: it walks a snapshot and skips a child that no longer has this parent (one moved away belongs to its new
// place now), then walks the children added meanwhile the same way, until none is new.
template <typename Visit>
void Scene::ForEachChildThatStays(GameObject& parent, const Visit& visit) {
    // Shared pointers, so a child dropped during the walk stays alive and a new child cannot take
    // its address and pass for one already walked.
    std::vector<std::shared_ptr<GameObject>> walked;
    std::vector<std::shared_ptr<GameObject>> snapshot = parent.children;
    while (!snapshot.empty()) {
        for (const auto& child : snapshot) {
            if (child->parent == &parent) {
                visit(*child);
            }
        }
        // With children A and B, where visiting A adds C, the first round walks A and B, the
        // second only C, and the third finds nothing new and ends the loop.
        walked.insert(walked.end(), snapshot.begin(), snapshot.end());
        std::sort(walked.begin(), walked.end());
        snapshot.clear();
        std::copy_if(parent.children.begin(), parent.children.end(), std::back_inserter(snapshot),
                     [&walked](const auto& child) { return !std::binary_search(walked.begin(), walked.end(), child); });
    }
}

void Scene::ActivateTree(GameObject& object) {
    if (!object.isActiveSelf) {
        return;
    }
    // A component added by a hook meanwhile wakes by itself: walk the ones that exist now.
    const std::size_t componentCount = object.components.size();
    for (std::size_t i = 0; i < componentCount; ++i) {
        // A copy, because a hook that adds a component may reallocate the list.
        const std::shared_ptr<Component> component = object.components[i];
        if (batchDepth > 0) {
            // A component may be in this list twice, once from its registration; the second
            // Activate then finds its flags set and does nothing.
            pendingAwake.push_back(component);
        } else {
            Activate(*component);
        }
    }
    ForEachChildThatStays(object, [this, &object](GameObject& child) {
        // Asked again for each child, since a hook may have switched this object off meanwhile.
        if (object.IsActiveInHierarchy()) {
            ActivateTree(child);
        }
    });
}

void Scene::DeactivateTree(GameObject& object) {
    const std::size_t componentCount = object.components.size();
    for (std::size_t i = 0; i < componentCount; ++i) {
        const std::shared_ptr<Component> component = object.components[i];
        Deactivate(*component);
        // Only deactivating the object or destroying does this; disabling a single component goes
        // through Deactivate alone and does not stop its routines here.
        engine.Routines().StopAllOf(*component);
    }
    ForEachChildThatStays(object, [this](GameObject& child) {
        if (child.isActiveSelf) {
            DeactivateTree(child);
        }
    });
}

void Scene::OnComponentEnabledChanged(Component& component) {
    GameObject* owner = component.owner;
    // A component that has not awoken is left alone: Activate reads `isEnabled` itself when its
    // turn comes, so toggling it inside a batch runs no hooks.
    if (!owner || !component.hasAwoken || component.isMarkedForDestruction || !owner->IsActiveInHierarchy()) {
        return;
    }
    if (component.isEnabled) {
        Activate(component);
    } else {
        Deactivate(component);
    }
}

Scene::CreationBatch::CreationBatch(Scene& scene) : scene(scene) {
    ++scene.batchDepth;
}

Scene::CreationBatch::~CreationBatch() {
    // An exception leaving a destructor would end the program, so it matters that Invoke catches
    // what the hooks throw. This also runs when building the tree throws, and the components
    // registered so far still wake.
    scene.EndBatch();
}

void Scene::EndBatch() {
    // With two nested batches the inner close takes the depth from 2 to 1 and returns; the outer
    // one reaches 0 and wakes everything.
    if (--batchDepth > 0) {
        return;
    }
    // A hook may open and close a batch of its own; it must not walk the list being walked here.
    std::vector<std::shared_ptr<Component>> waiting;
    waiting.swap(pendingAwake);
    // The depth is 0 by now, so a component that a hook adds outside a batch wakes at once, ahead
    // of those still waiting here.
    for (const auto& component : waiting) {
        Activate(*component);
    }
}

// --- Frame phases ---

void Scene::Invoke(Component& component, void (Component::*hook)()) {
    // A failing hook is logged and the walk goes on. The caller's flags stay set, so an Awake that
    // threw is not retried and OnEnable still follows.
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error(TypeNameOf(component), std::string("Exception: ") + error.what());
    } catch (...) {
        Log::Error(TypeNameOf(component), "Exception of an unknown type");
    }
}

void Scene::RunPerFrameHook(void (Component::*hook)()) {
    // Components created during this walk are appended past `count`: their first hook comes next frame.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the component and not to the list slot, so a hook may grow `components`
        // meanwhile.
        Component& component = *components[i];
        if (component.hasStarted && component.isEnableInvoked && !component.isMarkedForDestruction) {
            Invoke(component, hook);
        }
    }
}

void Scene::RunFixedUpdate() {
    RunPerFrameHook(&Component::FixedUpdate);
}

void Scene::RunUpdate() {
    RunPerFrameHook(&Component::Update);
}

void Scene::RunLateUpdate() {
    RunPerFrameHook(&Component::LateUpdate);
}

void Scene::RunStarts() {
    // Swapping two reused buffers keeps this phase free of allocations in steady state.
    startBuffer.swap(pendingStart);
    for (const auto& component : startBuffer) {
        // Cleared before the test, so a component disabled since it was queued drops out here and
        // can be queued again by its next OnEnable.
        component->isStartPending = false;
        if (!component->hasStarted && component->isEnableInvoked && !component->isMarkedForDestruction) {
            component->hasStarted = true;
            Invoke(*component, &Component::Start);
        }
    }
    // Drops the references but keeps the capacity for the next swap.
    startBuffer.clear();
}

// --- Destruction ---

void Scene::Destroy(GameObject& object) {
    if (object.isMarkedForDestruction) {
        return;
    }
    // The marks take effect at once: RootObjects, FindRoot and the per-frame hooks skip the tree
    // from now on, while OnDisable and OnDestroy wait for the sweep.
    MarkTree(object);
    destroyQueue.push_back({SharedFrom(&object), nullptr});
}

void Scene::Destroy(Component& component) {
    // A mark its object's destruction put on it is not a request of its own: the object may yet move out.
    if (component.isMarkedForDestruction && (component.isDestroyed || IsRequested(component))) {
        return;
    }
    component.isMarkedForDestruction = true;
    // The object's own request may reach this component too; `isDestroyed` keeps its last hooks
    // from running twice.
    destroyQueue.push_back({nullptr, SharedFrom(&component)});
}

void Scene::MarkTree(GameObject& object) {
    object.isMarkedForDestruction = true;
    // Plain iteration is enough here, as marking runs no hooks.
    for (const auto& component : object.components) {
        component->isMarkedForDestruction = true;
    }
    for (const auto& child : object.children) {
        MarkTree(*child);
    }
}

void Scene::SpareMovedTree(GameObject& object) {
    // If an object was destroyed by its parent's request and its component y by one of its own,
    // moving the object out clears the object and its other components but leaves y marked. An
    // object with its own request keeps its whole subtree marked.
    if (IsRequested(object)) {
        return;
    }
    object.isMarkedForDestruction = false;
    for (const auto& component : object.components) {
        if (!component->isDestroyed && !IsRequested(*component)) {
            component->isMarkedForDestruction = false;
        }
    }
    for (const auto& child : object.children) {
        SpareMovedTree(*child);
    }
}

// Requests stay queued until the sweep ends, so this also holds for hooks running during it. A
// component's request has a null object, which matches no address.
bool Scene::IsRequested(const GameObject& object) const {
    return std::any_of(destroyQueue.begin(), destroyQueue.end(),
                       [&object](const DestroyRequest& request) { return request.object.get() == &object; });
}

bool Scene::IsRequested(const Component& component) const {
    return std::any_of(destroyQueue.begin(), destroyQueue.end(),
                       [&component](const DestroyRequest& request) { return request.component.get() == &component; });
}

void Scene::Unload() {
    for (GameObject* root : RootObjects()) {
        // Only roots are asked; what hangs below a root that does not survive is marked with it.
        if (!root->SurvivesSceneChange()) {
            Destroy(*root);
        }
    }
}

void Scene::DestroyAll() {
    for (GameObject* root : RootObjects()) {
        Destroy(*root);
    }
}

void Scene::SweepDestroyed() {
    if (destroyQueue.empty()) {
        return;
    }
    // Destruction hooks may destroy more: the queue grows while it is walked.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        // A copy, because a hook that destroys something may reallocate the queue; it also keeps
        // the target alive until this step ends.
        const DestroyRequest request = destroyQueue[i];
        if (request.object) {
            DestroyTree(*request.object);
            // Read after DestroyTree, so the hooks still see the object in its place and a move
            // made by one of them is respected.
            if (GameObject* parent = request.object->parent) {
                parent->DetachChild(*request.object);
            } else {
                DetachRoot(*request.object);
            }
        } else if (GameObject* owner = request.component->owner) {
            // Taken off even when its object dies too: a component left on a dying object that something else
            // still holds (a pool's inactive item) would keep whatever it holds alive with that object.
            DestroyComponentNow(*request.component);
            auto& list = owner->components;
            list.erase(std::remove(list.begin(), list.end(), request.component), list.end());
        }
    }
    destroyQueue.clear();
    // Done in one pass after all hooks, keeping the order of the remaining components.
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [](const auto& component) { return component->isDestroyed; }),
                     components.end());
}

void Scene::DestroyTree(GameObject& object) {
    const std::size_t componentCount = object.components.size();
    for (std::size_t i = 0; i < componentCount; ++i) {
        const std::shared_ptr<Component> component = object.components[i];
        DestroyComponentNow(*component);
    }
    ForEachChildThatStays(object, [this](GameObject& child) { DestroyTree(child); });
}

void Scene::DestroyComponentNow(Component& component) {
    if (component.isDestroyed) {
        return;
    }
    // Marked first, so that nothing the hooks do can make Activate enable it again.
    component.isMarkedForDestruction = true;
    Deactivate(component);
    engine.Routines().StopAllOf(component);
    // A component that never awoke ends without OnDestroy.
    if (component.hasAwoken) {
        Invoke(component, &Component::OnDestroy);
    }
    component.isDestroyed = true;
}

}  // namespace engine
