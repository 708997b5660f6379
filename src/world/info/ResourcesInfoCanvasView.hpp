#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/config/ResourceConfigVO.hpp"
#include "model/grid/Node.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/views/IResourceView.hpp"
#include "world/info/AssigneeEntityInfoCanvasView.hpp"
#include "world/info/AssigneeEntityInfoUI.hpp"
#include "world/info/ResourceRewardUI.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The rocks' (and cages') canvas: each rock's level, time left and health bar while mined, and the amount labels
/// of the rewards lying on nodes, reused through their own list (a label without a node is free).
class ResourcesInfoCanvasView final
    : public AssigneeEntityInfoCanvasView<IResourceView, ResourceRuntimeVO, AssigneeEntityInfoUI, IResourceListModel,
                                          ResourceConfigVO> {
public:
    /// The base's steps, then the labels emptied and the label template loaded (one error line when it does not
    /// load or lacks its label).
    void Init() override;
    /// The base's step, then every label freed.
    void DisableAllUIPrefabs() override;

    /// Order: a free label (or a new copy), its node, its place over the node's centre, its text; then it is shown.
    void CreateCurrencyRewardUI(const std::shared_ptr<Node>& node, double reward);
    /// Frees the first label on the node; nothing when none is.
    void DisableCurrencyRewardUI(const std::shared_ptr<Node>& node);

    [[nodiscard]] const std::vector<std::shared_ptr<ResourceRewardUI>>& RewardLabels() const { return _pool; }

    /// Reads "_rewardUIPrefab" (a resource path) besides the base's fields.
    void ReadFields(const engine::TemplateFields& fields);

private:
    [[nodiscard]] std::shared_ptr<ResourceRewardUI> MakeLabel();
    [[nodiscard]] std::shared_ptr<ResourceRewardUI> FreeLabel();

    std::string _rewardUIPrefab;
    std::vector<std::shared_ptr<ResourceRewardUI>> _pool;
    std::shared_ptr<const engine::Template> rewardTemplate;
};

}  // namespace quarry
