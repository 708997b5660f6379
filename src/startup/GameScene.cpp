/*
 * Loads the scene's roots and then checks which context the runtime holds first. The check relies
 * on contexts bound during loading, so it has to follow LoadScene.
 */
#include "startup/GameScene.hpp"

#include "engine/log/Log.hpp"
#include "engine/resources/SceneLoader.hpp"
#include "engine/scene/GameObject.hpp"
#include "startup/contexts/GameContext.hpp"
#include "toolkit/Runtime.hpp"

namespace quarry {

std::vector<std::shared_ptr<engine::GameObject>> GameScene::Load(std::string_view path,
                                                                 const engine::ComponentRegistry& registry) {
    std::vector<std::shared_ptr<engine::GameObject>> roots = engine::SceneLoader::LoadScene(path, registry);
    // An empty list leaves no order to check. A wrong order is only logged, and the roots are
    // still returned.
    if (!roots.empty()) {
        (void)CheckRootOrder();
    }
    return roots;
}

bool GameScene::CheckRootOrder() {
    // The cast gives null for an absent context as well as for one of another type, so both end in
    // the error.
    if (std::dynamic_pointer_cast<GameContext>(toolkit::Runtime::Current().FirstContext())) {
        return true;
    }
    engine::Log::Error("GameScene",
                       "the game root is not the scene's first context root: functions would be injected from "
                       "another context, and the launcher's bindings would outlive its root");
    return false;
}

}  // namespace quarry
