/*
 * Writes the JSON templates from which the fixture's in-memory bundles make entity views, worker
 * figures and tools. Small helpers return text fragments for a node marker, a view and an animator
 * controller, and the template maps paste these together under the names the level data asks for.
 * Nothing is escaped, so names must not contain quotes or backslashes, and lists of children must
 * arrive with their commas in place. Paths inside a component must match the child names in the
 * same template.
 */
#include "world/entities/EntityViewsFixture.hpp"

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/characters/CreateStationCharacterFunction.hpp"

namespace quarry::testing_world {

namespace {

// The y of the id is written to the z axis: `Marker(1, 0)` stands at (1, 0, 0) with id [1, 0].
// Position and id must agree, because a view takes its centre from the positions and its node
// offsets from the ids.
std::string Marker(int x, int y) {
    return R"({"name": "local_node", "transform": {"position": [)" + std::to_string(x) + ", 0, " + std::to_string(y) +
           R"(]}, "components": [{"type": "LocalNode", "localNodeId": [)" + std::to_string(x) + ", " +
           std::to_string(y) + "]}]}";
}

// `component` and `children` go into their arrays as they are. An empty `children` gives a valid
// empty array.
std::string View(const std::string& name, const std::string& component, const std::string& children) {
    return R"({"name": ")" + name + R"(", "components": [)" + component + R"(], "children": [)" + children + "]}";
}

// Each trigger yields a parameter, a looping one-second state of the same name and a transition
// into it from any state. For "buttons" and "switch" the states are Idle, buttons and switch, so
// one trigger can lead straight from another's state without passing Idle.
std::string Controller(const std::vector<std::string>& triggers) {
    std::string parameters;
    std::string states;
    std::string anyState;
    for (const std::string& trigger : triggers) {
        // Must be worked out before `parameters` grows, since `anyState` uses the same separator
        // further down. `states` needs none, as Idle always comes before it and each entry brings
        // its own comma.
        const std::string separator = parameters.empty() ? "" : ",";
        parameters += separator + R"({"name": ")" + trigger + R"(", "type": "trigger"})";
        states += R"(, {"name": ")" + trigger + R"(", "clip": {"length": 1, "loop": true}})";
        anyState += separator + R"({"to": ")" + trigger + R"(", "when": {")" + trigger + R"(": true}})";
    }
    return R"({"parameters": [)" + parameters + R"(], "defaultState": "Idle", "states": [{"name": "Idle"})" + states +
           R"(], "anyState": [)" + anyState + "]}";
}

}  // namespace

std::shared_ptr<StationCharacter> EntityViewsFixture::CreateFigure(const std::string& cardConfigId, ToolType left,
                                                                   ToolType right) const {
    return Get<IMVCFunctionBinder>()->Run<std::shared_ptr<StationCharacter>, CreateStationCharacterFunction>(
        cardConfigId, left, right);
}

std::string EntityViewsFixture::Figure(const std::string& name) {
    // The animator path "." means the figure's own object, so the Animator has to sit beside the
    // StationCharacter component.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "StationCharacter", "_leftHand": "Body/LeftHand", "_rightHand": "Body/RightHand", "_animator": "."},
        {"type": "Animator", "controller": )" +
           Controller({"work_production", "work_science", "work_art"}) + R"(}],
        "children": [{"name": "Body", "children": [{"name": "LeftHand"}, {"name": "RightHand"}]}]})";
}

std::string EntityViewsFixture::Tool(const std::string& name, ToolType type) {
    // The type is written as the number of the enum value, so it follows a reordering of
    // `ToolType`. The station template's 0 and 3 are literals and do not.
    return R"({"name": ")" + name + R"(", "components": [{"type": "StationCharacterTool", "toolType": )" +
           std::to_string(static_cast<int>(type)) + "}]}";
}

std::map<std::string, std::string, std::less<>> EntityViewsFixture::StoneAgeTemplates() {
    // The paths refer to the children Broken and Working of the workshop entry below, and the
    // animation name has to be one of the triggers that `Figure` gives its controller.
    const std::string station = R"({"type": "StationView", "_disableStation": "Broken", "_activeStation": "Working",
        "_characterPoint": "Working/Seat", "_playableDirector": "Working/Staffing",
        "_animationName": "work_production", "leftHandTool": 0, "rightHandTool": 3})";
    const std::string forge = R"({"type": "ForgeView", "_forgeAnimator": "Body", "_professorAnimator": "Professor",
        "_pipeHoleMeshRenderer": "Pipe", "_agentBuyParticleSystem": "Burst"})";
    // Body and Professor get the same controller, so both can enter the states "buttons" and
    // "switch" that the forge test looks for.
    const std::string forgeAnimator =
        R"({"type": "Animator", "controller": )" + Controller({"buttons", "switch"}) + "}";
    // Each key is repeated as the object's name. The gate's size [2, 1] goes with its two markers
    // at (0, 0) and (1, 0); change them together. Sparks lies under Burst so that a test can see
    // whether playing the parent effect reaches its children.
    return {
        {"workshop", View("workshop", station,
                          Marker(0, 0) + R"(, {"name": "Broken"}, {"name": "Working", "active": false, "children": [
                              {"name": "Seat", "transform": {"position": [0.2, 0.5, 0]}},
                              {"name": "Staffing", "components": [{"type": "Timeline", "duration": 1.2}]}]})")},
        {"stone normal rock",
         View("stone normal rock", R"({"type": "ResourceView", "_resourceType": 0})", Marker(0, 0))},
        {"stone cage rock",
         View("stone cage rock", R"({"type": "CageResourceView", "_resourceType": 4})", Marker(0, 0))},
        {"stone gate",
         View("stone gate", R"({"type": "GateView", "_nodeSize": [2, 1]})", Marker(0, 0) + "," + Marker(1, 0))},
        {"stone forge", View("stone forge", forge,
                             Marker(0, 0) + R"(, {"name": "Body", "components": [)" + forgeAnimator +
                                 R"(]}, {"name": "Professor", "components": [)" + forgeAnimator +
                                 R"(]}, {"name": "Pipe", "components": [{"type": "BlendShapes"}]},
                                 {"name": "Burst", "components": [{"type": "ParticleEffect", "lifetime": 0.8}],
                                  "children": [{"name": "Sparks", "components": [{"type": "ParticleEffect"}]}]})")},
        {"Decor Tree", View("Decor Tree", R"({"type": "EnvironmentView"})", Marker(0, 0))},
        {"hammer", Tool("hammer", ToolType::Hammer)},
        {"notebook", Tool("notebook", ToolType::Notebook)},
    };
}

std::map<std::string, std::string, std::less<>> EntityViewsFixture::ManagerTemplates() {
    std::map<std::string, std::string, std::less<>> templates;
    for (const char* name : {"agent_lvl_0", "agent_lvl_4", "card_production_common"}) {
        templates[name] = Figure(name);
    }
    return templates;
}

std::map<std::string, std::string, std::less<>> EntityViewsFixture::SharedTemplates() {
    auto templates = testing_gameplay::TestBundleTemplates();
    // Adds to the templates of the gameplay tests, replacing an entry of the same name if there is
    // one. This is the miner for the level 2 cage in the layout.
    templates["agent_level_2"] = R"({"name": "agent_level_2", "components": [{"type": "AgentView"}]})";
    return templates;
}

}  // namespace quarry::testing_world
