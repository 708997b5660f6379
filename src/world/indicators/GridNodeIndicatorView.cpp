/*
 * Lends markers to entities and takes them back. A request looks in the entity's own list, then in
 * the free list, and last instantiates a template. The way back runs through SendIndicatorToPool,
 * which moves the marker from its entity's list to the free list. Kinds are told apart by exact
 * runtime type, and a kind's template is found by its position in `kTemplateNames`.
 */
#include "world/indicators/GridNodeIndicatorView.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "model/grid/Node.hpp"

namespace quarry {
namespace {

/// The position of the kind in `kTemplateNames`.
std::size_t TemplateIndex(std::type_index kind) {
    // These numbers must follow the order of `kTemplateNames`; if they differ, MakeNew
    // instantiates another kind and rejects it. A type not tested here falls through to 3, the
    // selected entity's marker.
    if (kind == typeid(AvailableMiningNodeIndicator)) {
        return 0;
    }
    if (kind == typeid(MergeableIndicator)) {
        return 1;
    }
    if (kind == typeid(MergedIndicator)) {
        return 2;
    }
    return 3;
}

bool IsOfKind(const std::shared_ptr<NodeIndicatorBase>& indicator, std::type_index kind) {
    // typeid on a reference to a polymorphic object yields its runtime type, so the match is
    // exact. The static_pointer_cast in the header's GetNodeIndicator relies on that. The pointer
    // must not be null.
    const NodeIndicatorBase& marker = *indicator;
    return std::type_index(typeid(marker)) == kind;
}

}  // namespace

void GridNodeIndicatorView::Init(TemplateList templates) {
    _indicatorsPrefabList = std::move(templates);
    // Pads a short list with nulls and cuts a long one, so that each kind has a slot: two
    // templates become two and two nulls, and HasEveryTemplate answers false.
    _indicatorsPrefabList.resize(kTemplateNames.size());
    reportedMissing.clear();
}

bool GridNodeIndicatorView::HasEveryTemplate() const {
    // The size test matters before the first Init, when the list is empty and all_of alone would
    // be true.
    return _indicatorsPrefabList.size() == kTemplateNames.size() &&
           std::ranges::all_of(_indicatorsPrefabList, [](const auto& prefab) { return prefab != nullptr; });
}

std::shared_ptr<NodeIndicatorBase> GridNodeIndicatorView::GetNodeIndicator(const std::string& entityRuntimeId,
                                                                           std::type_index kind) {
    // Adds an empty list for an entity not seen before. The reference stays valid below because
    // TakeFree and MakeNew do not touch this map.
    IndicatorList& list = _activeIndicatorsDic[entityRuntimeId];
    const auto owned = std::ranges::find_if(list, [kind](const auto& marker) { return IsOfKind(marker, kind); });
    if (owned != list.end()) {
        return *owned;
    }
    std::shared_ptr<NodeIndicatorBase> indicator = TakeFree(kind);
    if (!indicator) {
        indicator = MakeNew(kind);
    }
    if (!indicator) {
        return nullptr;
    }
    indicator->Initialize(entityRuntimeId);
    list.push_back(indicator);
    return indicator;
}

std::shared_ptr<NodeIndicatorBase> GridNodeIndicatorView::TakeFree(std::type_index kind) {
    const auto free = std::ranges::find_if(_poolList, [kind](const auto& marker) { return IsOfKind(marker, kind); });
    if (free == _poolList.end()) {
        return nullptr;
    }
    // Copied before the erase, which destroys the list's own pointer.
    std::shared_ptr<NodeIndicatorBase> indicator = *free;
    _poolList.erase(free);
    return indicator;
}

std::shared_ptr<NodeIndicatorBase> GridNodeIndicatorView::MakeNew(std::type_index kind) {
    const std::size_t index = TemplateIndex(kind);
    // Before Init the list is empty, so index 2 against size 0 gives null and takes the same path
    // as a missing template.
    const std::shared_ptr<const engine::Template> prefab =
        index < _indicatorsPrefabList.size() ? _indicatorsPrefabList[index] : nullptr;
    std::shared_ptr<NodeIndicatorBase> indicator;
    std::shared_ptr<engine::GameObject> object;
    if (prefab) {
        object = prefab->Instantiate();
        indicator = object->GetComponent<NodeIndicatorBase>();
    }
    if (indicator && IsOfKind(indicator, kind)) {
        return indicator;
    }
    if (object) {
        // The instance does not carry the wanted kind, so it is removed; otherwise a stray object
        // would stay in the scene.
        object->GetScene().Destroy(*object);
    }
    // insert reports true only for a kind not yet in the set, which keeps repeated requests from
    // repeating the error.
    if (reportedMissing.insert(kind).second) {
        engine::Log::Error("GridNodeIndicatorView",
                           "No marker template \"" + std::string(kTemplateNames[index]) + "\": nothing is shown");
    }
    return nullptr;
}

void GridNodeIndicatorView::SendIndicatorToPool(const std::shared_ptr<NodeIndicatorBase>& indicator) {
    // Clear comes first because it can refuse: a burst still running returns false and stays in
    // its entity's list.
    if (!indicator || !indicator->Clear()) {
        return;
    }
    indicator->Hide();
    // Clear has emptied the marker's entity id by now, so the owner's list is found by searching
    // for the pointer.
    for (auto& [entityRuntimeId, list] : _activeIndicatorsDic) {
        const auto held = std::ranges::find(list, indicator);
        if (held != list.end()) {
            list.erase(held);
            break;
        }
    }
    _poolList.push_back(indicator);
}

void GridNodeIndicatorView::HighlightAssigneeAvailableNode(const std::string& entityRuntimeId, const Node& centerNode,
                                                           engine::Vector3 targetPosition) {
    if (const auto indicator = GetNodeIndicator<AvailableMiningNodeIndicator>(entityRuntimeId)) {
        indicator->Show(centerNode.center, targetPosition);
    }
}

void GridNodeIndicatorView::DisableHighlightAssigneeAvailableNode(const std::string& entityRuntimeId) {
    Disable<AvailableMiningNodeIndicator>(entityRuntimeId);
}

void GridNodeIndicatorView::HighlightMergeableIndicator(const std::string& entityRuntimeId, const Node& centerNode) {
    if (const auto indicator = GetNodeIndicator<MergeableIndicator>(entityRuntimeId)) {
        indicator->Show(centerNode.center);
    }
}

void GridNodeIndicatorView::DisableMergeableIndicator(const std::string& entityRuntimeId) {
    Disable<MergeableIndicator>(entityRuntimeId);
}

void GridNodeIndicatorView::PlayMergedIndicator(const std::string& entityRuntimeId, const Node& centerNode) {
    const std::shared_ptr<MergedIndicator> indicator = GetNodeIndicator<MergedIndicator>(entityRuntimeId);
    if (!indicator) {
        return;
    }
    // The callback holds the marker weakly, because the marker holds the delay that carries the
    // callback and a strong pointer would close a cycle. If the marker is gone, lock gives null
    // and SendIndicatorToPool returns at once.
    indicator->Show(centerNode.center,
                    [this, weak = std::weak_ptr<MergedIndicator>(indicator)] { SendIndicatorToPool(weak.lock()); });
}

void GridNodeIndicatorView::DraggingEntityTargetNodeIndicatorChanged(const std::string& runtimeId,
                                                                     const Node& targetNode) {
    if (const auto indicator = GetNodeIndicator<SelectedEntityTargetNodeIndicator>(runtimeId)) {
        indicator->Show(targetNode.center);
    }
}

void GridNodeIndicatorView::DisableDraggingEntityTargetNodeIndicator(const std::string& runtimeId) {
    Disable<SelectedEntityTargetNodeIndicator>(runtimeId);
}

void GridNodeIndicatorView::DisableAllAgentIndicators(const std::string& agentRuntimeId) {
    const auto entry = _activeIndicatorsDic.find(agentRuntimeId);
    if (entry == _activeIndicatorsDic.end()) {
        return;
    }
    // Walks a copy, since SendIndicatorToPool erases from the entity's own list.
    const IndicatorList snapshot = entry->second;
    for (const auto& indicator : snapshot) {
        SendIndicatorToPool(indicator);
    }
}

void GridNodeIndicatorView::DisableAllIndicators() {
    // The lists are copied for the same reason; bursts still running refuse and come back by their
    // own callback.
    std::vector<IndicatorList> snapshot;
    for (const auto& [entityRuntimeId, list] : _activeIndicatorsDic) {
        snapshot.push_back(list);
    }
    for (const auto& list : snapshot) {
        for (const auto& indicator : list) {
            SendIndicatorToPool(indicator);
        }
    }
}

std::vector<std::shared_ptr<NodeIndicatorBase>> GridNodeIndicatorView::ActiveIndicators(
    const std::string& entityRuntimeId) const {
    const auto entry = _activeIndicatorsDic.find(entityRuntimeId);
    // Uses find, so asking about an unknown entity adds no entry.
    return entry == _activeIndicatorsDic.end() ? IndicatorList{} : entry->second;
}

}  // namespace quarry
