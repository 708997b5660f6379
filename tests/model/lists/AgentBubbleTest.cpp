/*
 * Follows agent bubbles from creation through opening to reset, with attention to the order of
 * saving and signalling. Listeners turn each signal into a journal line that also lists the
 * bubbles saved at that moment, so one string comparison checks both what was announced and when
 * the save changed. A recording pool shows which views come back, and captured log lines count the
 * refused calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/grid/Node.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/records/PlayerAgentBubbleData.hpp"
#include "model/support/FakeSelectableView.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing_model::FakeBubbleView;

/// A pool that only records what comes back to it.
class ReturnsRecordingPool final : public IPoolListModel {
public:
    // Nothing is handed out; the tests make their own views. The casts mark the unused parameters
    // as intended.
    std::shared_ptr<pool::IPoolable> GetPoolItem(std::string_view itemKey, AssetBundleType type,
                                                 const PoolItemType& itemType) override {
        static_cast<void>(itemKey);
        static_cast<void>(type);
        static_cast<void>(itemType);
        return nullptr;
    }
    // Items are kept in order of arrival and stay owned here, so a test can compare them after the
    // model has let go.
    void ReleasePoolItem(const std::shared_ptr<engine::Object>& item) override { returned.push_back(item); }
    void Initialize() override {}

    std::vector<std::shared_ptr<engine::Object>> returned;
};

/// Bubbles of the agent model on nodes of their own, with the signals and saved bubbles written in one journal.
class AgentBubbleTest : public testing_lists::ListModelFixture {
protected:
    // The configuration and the pool must be in place before Make, because the model reads its
    // configuration as it is built. The listeners are added last and write to the journal through
    // this.
    AgentBubbleTest() {
        resources.Write(ConfigDataSet::kAgentDataPath, R"({"dict": [
            {"configId": "miner_small", "name": "Small Miner", "ageType": 5, "level": 1, "basePower": 1.0},
            {"configId": "miner_big", "name": "Big Miner", "ageType": 5, "level": 2, "basePower": 2.0}]})");
        binder->Bind<IPoolListModel>().ToValue(pool);
        agents = Make<AgentListModel>();
        connections.push_back(agentSignals->AgentBubbleCreated.AddListener(
            [this](const std::shared_ptr<Node>& node, std::int32_t level) { Write("created", node, level); }));
        // The request is only written down. No agent is made from it, so the journal shows the
        // request and not its result. The value() call throws if a request carries no node.
        connections.push_back(
            agentSignals->Create.AddListener([this](const std::shared_ptr<AgentCreationInfoContainer>& request) {
                journal.push_back("create " + request->configId + " age " +
                                  std::to_string(static_cast<int>(request->ageType)) + " level " +
                                  std::to_string(request->level) + " at " + Text(request->nodeId.value()) +
                                  SavedBubbles());
            }));
        connections.push_back(agentSignals->AgentBubbleOpened.AddListener(
            [this](const std::shared_ptr<Node>& node, std::int32_t level) { Write("opened", node, level); }));
    }

    // Sends a new bubble through the model's own CreateAgentBubble and returns its view, which is
    // what a test passes to AgentBubbleClicked.
    std::shared_ptr<FakeBubbleView> AddBubble(Vector2Int nodeId, std::int32_t level) {
        auto view = std::make_shared<FakeBubbleView>();
        auto bubble = std::make_shared<AgentBubbleRuntimeVO>();
        bubble->SetBubbleView(view);
        bubble->SetAgentLevel(level);
        agents->CreateAgentBubble(std::make_shared<Node>(engine::Vector3{}, engine::Vector3{1, 0.1f, 1}, nodeId),
                                  bubble);
        return view;
    }

    static std::string Text(Vector2Int id) { return "(" + std::to_string(id.x) + "," + std::to_string(id.y) + ")"; }
    // Reads the player's list at the time of the call. Called inside a listener, it shows whether
    // a save came before or after that signal.
    [[nodiscard]] std::string SavedBubbles() const {
        std::string text = "; saved";
        for (const auto& saved : player->GetAgentBubblesList()) {
            text += " " + Text(saved->nodeId);
        }
        return text;
    }
    void Write(const std::string& what, const std::shared_ptr<Node>& node, std::int32_t level) {
        journal.push_back(what + " level " + std::to_string(level) + " at " + Text(node->id) + SavedBubbles());
    }

    engine::CaptureLogSink log;
    std::shared_ptr<ReturnsRecordingPool> pool = std::make_shared<ReturnsRecordingPool>();
    std::shared_ptr<AgentListModel> agents;
    std::vector<std::string> journal;
    // Declared last and so destroyed first, before the journal and the model that the listeners
    // refer to.
    std::vector<toolkit::ScopedConnection> connections;
};

TEST_F(AgentBubbleTest, CreatingListsSavesThenAnnouncesTheBubble) {
    AddBubble({2, 0}, 2);

    // The bubble's own node is already among the saved ones when the signal arrives, so the save
    // came first. Announcing before saving would leave that part of the line empty.
    EXPECT_THAT(journal, ElementsAre("created level 2 at (2,0); saved (2,0)"));
    EXPECT_EQ(agents->GetAgentBubbleRuntimeVoList().size(), 1u);
}

TEST_F(AgentBubbleTest, OpeningRequestsTheAgentThenForgetsTheBubbleThenAnnouncesIt) {
    AddBubble({1, 0}, 1);
    const auto opened = AddBubble({2, 0}, 2);
    // Drops the two "created" lines so that the comparison below covers the click alone.
    journal.clear();

    agents->AgentBubbleClicked(opened);

    // Level 2 selects miner_big, whose ageType is 5. At the request both bubbles are still saved;
    // at "opened" (2,0) has gone, so the removal falls between the two signals.
    EXPECT_THAT(journal, ElementsAre("create miner_big age 5 level 2 at (2,0); saved (1,0) (2,0)",
                                     "opened level 2 at (2,0); saved (1,0)"));
    ASSERT_EQ(agents->GetAgentBubbleRuntimeVoList().size(), 1u);
    EXPECT_EQ(agents->GetAgentBubbleRuntimeVoList().front()->AgentLevel(), 1);
}

TEST_F(AgentBubbleTest, WhatCannotBeOpenedOrCreatedIsOneErrorLineAndNoSignal) {
    // The configuration has levels 1 and 2, so a level 7 bubble can be listed but matches no agent
    // to request.
    const auto keptShut = AddBubble({1, 0}, 7);
    journal.clear();

    // Three separate refusals follow: a view that belongs to no listed bubble, a bubble whose
    // level has no configuration, and a creation without a node. Each accounts for one of the
    // three error lines.
    agents->AgentBubbleClicked(std::make_shared<FakeBubbleView>());
    agents->AgentBubbleClicked(keptShut);
    agents->CreateAgentBubble(nullptr, std::make_shared<AgentBubbleRuntimeVO>());

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 3u);
    // The level 7 bubble stays listed and saved: a failed opening must not lose it.
    EXPECT_EQ(agents->GetAgentBubbleRuntimeVoList().size(), 1u);
    EXPECT_EQ(player->GetAgentBubblesList().size(), 1u);
}

TEST_F(AgentBubbleTest, ResetReturnsEveryBubbleViewWhateverTheLevelIndex) {
    const auto first = AddBubble({1, 0}, 1);
    const auto second = AddBubble({2, 0}, 2);

    agents->ResetAllEntities(4);

    // The views come back in the order their bubbles were added, each of them once.
    EXPECT_THAT(pool->returned,
                ElementsAre(std::shared_ptr<engine::Object>(first), std::shared_ptr<engine::Object>(second)));
    EXPECT_TRUE(agents->GetAgentBubbleRuntimeVoList().empty());
}

}  // namespace
}  // namespace quarry
