/*
 * Compares the JSON configuration lists with the JSON templates on disk, reading both straight
 * from the source tree instead of going through the pools. Config parses a list, and Build turns
 * an entry's bundle number and name into a path, parses that template and instantiates it under
 * one shared holder object. The tests then look at the components of the built object. A missing
 * or unparsable template is recorded as a failure and comes back as null, so a caller either skips
 * the entry or ends its test with ASSERT_TRUE.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.hpp"
#include "engine/resources/Template.hpp"
#include "world/agents/AgentView.hpp"
#include "world/entities/EntityViewsFixture.hpp"

namespace quarry::testing_world {
namespace {

/// The seed bundles in content/bundles against the shipped configuration: every configured entity, tool and
/// worker figure has its template, made of the components the game asks the pools for.
class SeedContentTest : public EntityViewsFixture {
protected:
    static std::filesystem::path Source(const std::string& relative) {
        return std::filesystem::path(QUARRY_SOURCE_ROOT) / relative;
    }
    // The name may hold a subfolder, as in "Station/CD_StationCharacterToolsDataList". A file that
    // cannot be opened makes the parse throw, which fails the test instead of passing it with an
    // empty list.
    static nlohmann::json Config(const std::string& name) {
        std::ifstream file(Source("content/Resources/Data/ConfigData/" + name + ".json"));
        return nlohmann::json::parse(file);
    }
    // Maps the ageType numbers of the lists, and the AssetBundleType that the figure test casts,
    // to folder names. A new age needs its case here before its entries can be found.
    static std::string BundleFolder(int bundleType) {
        switch (bundleType) {
            case 1:
                return "shared";
            case 2:
                return "managers";
            case 5:
                return "stoneage";
            case 10:
                return "bronzeage";
            default:
                // An unmapped number gives a name such as "bundle 7", so the number shows up in
                // the path that Build reports.
                return "bundle " + std::to_string(bundleType);
        }
    }
    static std::string LowerCase(std::string text) {
        for (char& letter : text) {
            // std::tolower is undefined for negative values other than EOF, and a plain char may
            // be negative, hence the cast to unsigned char first.
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        return text;
    }

    /// The template of that name in the bundle's folder, built under the fixture's holder; nothing (after a test
    /// failure) when it is missing or does not parse.
    std::shared_ptr<engine::GameObject> Build(int bundleType, const std::string& name) {
        // For example, bundle 5 with the name "x" reads content/bundles/stoneage/x.json.
        const std::filesystem::path path = Source("content/bundles/" + BundleFolder(bundleType) + "/" + name + ".json");
        std::ifstream file(path);
        if (!file) {
            // ADD_FAILURE does not stop the test, so a caller that only skips null objects can
            // report several missing templates in one run.
            ADD_FAILURE() << "no template " << path;
            return nullptr;
        }
        std::ostringstream text;
        text << file.rdbuf();
        const auto parsed = engine::Template::Parse(text.str(), path.string());
        if (!parsed) {
            ADD_FAILURE() << path << " does not parse";
            return nullptr;
        }
        return parsed->Instantiate(holder.get());
    }

    /// The covered offsets of the view's markers.
    template <typename TView>
    std::vector<Vector2Int> MarkersOf(const engine::GameObject& object) {
        const auto view = object.GetComponent<TView>();
        if (!view) {
            // The empty list returned here also fails the caller's own comparison, so a wrong view
            // kind gives two messages for one entry.
            ADD_FAILURE() << object.GetName() << " has no view of the kind its list asks for";
            return {};
        }
        // The object comes straight from its template, so InitNode is called by hand before the
        // marker list is read.
        view->InitNode();
        std::vector<Vector2Int> offsets;
        for (const auto& marker : view->GetLocalNodeList()) {
            offsets.push_back(marker->localNodeId);
        }
        return offsets;
    }

    /// Every configured entity of the list has a view of its kind on one marker (gates: the front row of two).
    template <typename TView>
    void ExpectViews(const std::string& configName, const std::vector<Vector2Int>& markers) {
        // The parsed list stays in a local variable for the whole loop: before C++23, iterating
        // over Config(...)["dict"] directly would leave a reference into a destroyed temporary.
        const nlohmann::json list = Config(configName);
        for (const auto& entry : list["dict"]) {
            SCOPED_TRACE(entry["configId"].get<std::string>());
            if (const auto object = Build(entry["ageType"].get<int>(), LowerCase(entry["name"].get<std::string>()))) {
                // Vectors compare in order, so a gate has to list (0, 0) before (1, 0), and an
                // extra marker fails as well.
                EXPECT_EQ(MarkersOf<TView>(*object), markers);
            }
        }
    }

    // Parent of what Build makes. The objects of earlier entries stay under it while a test goes
    // through its list.
    std::shared_ptr<engine::GameObject> holder = engine.GetScene().CreateGameObject("Seed");
};

TEST_F(SeedContentTest, EveryConfiguredEntityHasAViewOfItsKindInItsAgesBundle) {
    ExpectViews<StationView>("CD_StationDataList", {{0, 0}});
    ExpectViews<ForgeView>("CD_ForgeDataList", {{0, 0}});
    ExpectViews<GateView>("CD_GateDataList", {{0, 0}, {1, 0}});
    ExpectViews<ResourceView>("CD_ResourcesDataList", {{0, 0}});
    const nlohmann::json environments = Config("CD_EnvironmentDataList");
    for (const auto& entry : environments["dict"]) {
        SCOPED_TRACE(entry["configId"].get<std::string>());
        // Environment names are passed on unchanged, while the other four lists are lowercased, so
        // these template files must match the configured spelling. Their footprints are not fixed
        // to one shape; at least one marker is enough.
        if (const auto object = Build(entry["ageType"].get<int>(), entry["name"].get<std::string>())) {
            EXPECT_FALSE(MarkersOf<EnvironmentView>(*object).empty());
        }
    }
}

TEST_F(SeedContentTest, RocksShowTheirConfiguredResourceAndCagesAreCageViews) {
    const nlohmann::json rocks = Config("CD_ResourcesDataList");
    for (const auto& entry : rocks["dict"]) {
        SCOPED_TRACE(entry["configId"].get<std::string>());
        const auto object = Build(entry["ageType"].get<int>(), LowerCase(entry["name"].get<std::string>()));
        // A fatal check, because the lines below dereference the object. It ends the whole test,
        // so later entries are not looked at.
        ASSERT_TRUE(object);
        const auto type = static_cast<ResourceType>(entry["ResourceType"].get<int>());
        EXPECT_EQ(object->GetComponent<ResourceView>()->ResourceType(), type);
        // Comparing the two conditions covers both directions: a Cage entry must have the cage
        // view, and a rock of another type must not have one.
        EXPECT_EQ(object->GetComponent<CageResourceView>() != nullptr, type == ResourceType::Cage);
    }
}

TEST_F(SeedContentTest, StationToolsAreConfiguredAndAuthoredInTheirAgesBundle) {
    std::map<int, nlohmann::json> tools;
    const nlohmann::json toolList = Config("Station/CD_StationCharacterToolsDataList");
    for (const auto& tool : toolList["_list"]) {
        // Indexed by tool type for the lookup below. emplace keeps the first entry if two share a
        // type.
        tools.emplace(tool["toolType"].get<int>(), tool);
    }
    const nlohmann::json stations = Config("CD_StationDataList");
    for (const auto& entry : stations["dict"]) {
        SCOPED_TRACE(entry["configId"].get<std::string>());
        const auto object = Build(entry["ageType"].get<int>(), LowerCase(entry["name"].get<std::string>()));
        ASSERT_TRUE(object);
        const auto view = object->GetComponent<StationView>();
        for (const ToolType type : {view->LeftHandTool(), view->RightHandTool()}) {
            // None stands for an empty hand and needs neither a configuration nor a template.
            if (type == ToolType::None) {
                continue;
            }
            const auto tool = tools.find(static_cast<int>(type));
            ASSERT_NE(tool, tools.end()) << "tool type " << static_cast<int>(type) << " is not configured";
            // The bundle comes from the tool's own ageType, not from the station's, so a station
            // may use a tool of another age. The configId is the file name as it stands.
            const auto made = Build(tool->second["ageType"].get<int>(), tool->second["configId"].get<std::string>());
            ASSERT_TRUE(made);
            ASSERT_TRUE(made->GetComponent<StationCharacterTool>());
            // Closes the circle: the type set in the tool's template must be the one the station
            // asked for, not just that of the configured file.
            EXPECT_EQ(made->GetComponent<StationCharacterTool>()->GetToolType(), type);
        }
    }
}

TEST_F(SeedContentTest, EveryWorkerFigureKnowsEveryStationsWorkTrigger) {
    std::set<std::string> animations;
    const nlohmann::json stations = Config("CD_StationDataList");
    for (const auto& entry : stations["dict"]) {
        const auto object = Build(entry["ageType"].get<int>(), LowerCase(entry["name"].get<std::string>()));
        ASSERT_TRUE(object);
        // A set, since several stations may share one animation.
        animations.insert(object->GetComponent<StationView>()->AnimationName());
    }
    std::vector<std::string> figures;
    const nlohmann::json cards = Config("CD_CardDataList");
    for (const auto& card : cards["dict"]) {
        // Only cards whose assignee is a station seat a figure there, so other cards need no work
        // triggers.
        if (card["assigneeType"].get<int>() == static_cast<int>(EntityType::Station)) {
            figures.push_back(card["configId"].get<std::string>());
        }
    }
    const nlohmann::json levels = Config("CD_LevelDataList");
    for (const auto& age : levels["list"]) {
        for (const auto& level : age["levelList"]) {
            // Default workers are named after the level number: level 0 gives "agent_lvl_0".
            figures.push_back("agent_lvl_" + std::to_string(level["level"].get<int>()));
        }
    }
    // Station cards and levels together. The fixed count keeps the loop below from passing on
    // empty lists, and it has to change whenever a station card or a level is added or removed.
    ASSERT_EQ(figures.size(), 10u);
    for (const std::string& name : figures) {
        SCOPED_TRACE(name);
        const auto object = Build(static_cast<int>(AssetBundleType::Managers), name);
        ASSERT_TRUE(object);
        const auto figure = object->GetComponent<StationCharacter>();
        ASSERT_TRUE(figure && figure->GetAnimator() && figure->LeftHand() && figure->RightHand());
        std::set<std::string> triggers;
        for (const auto& parameter : figure->GetAnimator()->GetController()->Parameters()) {
            // Playing a work animation sets a trigger, so a parameter of another kind with the
            // same name does not count.
            if (parameter.kind == engine::AnimatorParameterKind::Trigger) {
                triggers.insert(parameter.name);
            }
        }
        // Each figure is checked against all collected animations, because a worker is not bound
        // to one station.
        for (const std::string& animation : animations) {
            EXPECT_TRUE(triggers.count(animation)) << animation;
        }
    }
}

TEST_F(SeedContentTest, EveryAgentConfigurationHasTheCagedMinerTheCageAsksFor) {
    const nlohmann::json agents = Config("CD_AgentDataList");
    for (const auto& agent : agents["dict"]) {
        SCOPED_TRACE(agent["configId"].get<std::string>());
        const auto object = Build(agent["ageType"].get<int>(), agent["configId"].get<std::string>());
        ASSERT_TRUE(object);
        // The template is looked up by the agent's configId, unchanged, in the bundle of its own
        // ageType.
        EXPECT_TRUE(object->GetComponent<AgentView>());
    }
}

}  // namespace
}  // namespace quarry::testing_world
