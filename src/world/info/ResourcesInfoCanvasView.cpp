/*
 * Keeps a growing list of reward labels beside the base canvas and lends them to nodes. A label's
 * `node` pointer is the only mark of its use: showing a reward sets it, freeing clears it, and the
 * search for a free label looks for an empty one. `Init` has to run first, since it loads the
 * template from which new labels are copied.
 */
#include "world/info/ResourcesInfoCanvasView.hpp"

#include <algorithm>

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void ResourcesInfoCanvasView::Init() {
    AssigneeEntityInfoCanvasView::Init();
    _pool.clear();
    rewardTemplate = LoadTemplate(_rewardUIPrefab);
    if (!rewardTemplate) {
        return;
    }
    // The first copy checks the template and becomes the first free label.
    if (const auto label = MakeLabel()) {
        _pool.push_back(label);
    } else {
        engine::Log::Error(kSender, GetGameObject().GetName() + ": the template \"" + _rewardUIPrefab +
                                        "\" lacks its ResourceRewardUI; rewards show no labels");
        // Without a template `FreeLabel` makes no further copies, so later rewards return early
        // and this error is not repeated for each of them.
        rewardTemplate = nullptr;
    }
}

void ResourcesInfoCanvasView::DisableAllUIPrefabs() {
    AssigneeEntityInfoCanvasView::DisableAllUIPrefabs();
    for (const auto& label : _pool) {
        label->node = nullptr;
        label->GetGameObject().SetActive(false);
    }
}

void ResourcesInfoCanvasView::CreateCurrencyRewardUI(const std::shared_ptr<Node>& node, double reward) {
    // A label taken here stays free until its node is set, so returning early on a null node loses
    // nothing.
    const std::shared_ptr<ResourceRewardUI> label = FreeLabel();
    if (!label || !node) {
        return;
    }
    label->node = node;
    if (const auto camera = _canvasCamera.lock()) {
        PlaceAtWorldPoint(label->GetGameObject(), *camera, node->center);
    }
    // Place and text are set before the object is switched on, so a reused label does not appear
    // with its last reward's amount.
    label->Set(reward);
    label->GetGameObject().SetActive(true);
}

void ResourcesInfoCanvasView::DisableCurrencyRewardUI(const std::shared_ptr<Node>& node) {
    const auto found =
        std::find_if(_pool.begin(), _pool.end(), [&node](const auto& label) { return label->node == node; });
    // A null node would match the first free label in the search above, so it is turned away
    // before the result is used.
    if (!node || found == _pool.end()) {
        return;
    }
    (*found)->node = nullptr;
    (*found)->GetGameObject().SetActive(false);
}

void ResourcesInfoCanvasView::ReadFields(const engine::TemplateFields& fields) {
    AssigneeEntityInfoCanvasView::ReadFields(fields);
    _rewardUIPrefab = fields.ReadString("_rewardUIPrefab", _rewardUIPrefab);
}

std::shared_ptr<ResourceRewardUI> ResourcesInfoCanvasView::MakeLabel() {
    const std::shared_ptr<engine::GameObject> copy = MakeCopy(rewardTemplate);
    return copy ? copy->GetComponentInChildren<ResourceRewardUI>(true) : nullptr;
}

std::shared_ptr<ResourceRewardUI> ResourcesInfoCanvasView::FreeLabel() {
    const auto free = std::find_if(_pool.begin(), _pool.end(), [](const auto& label) { return !label->node; });
    if (free != _pool.end()) {
        return *free;
    }
    // The list grows only when every label is taken: with three rewards shown at once, a fourth
    // adds one label, which is then reused.
    std::shared_ptr<ResourceRewardUI> made = rewardTemplate ? MakeLabel() : nullptr;
    if (made) {
        _pool.push_back(made);
    }
    return made;
}

}  // namespace quarry
