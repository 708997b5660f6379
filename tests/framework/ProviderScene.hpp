#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/update/UpdateProvider.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace framework_tests {

inline constexpr float kFrame = 1.0f / 60.0f;

/// An engine, a root object and a binder that hands out that root under CONTEXT_VIEW, with the update provider
/// the binder made for it; `journal` collects what the callbacks under test write.
class ProviderScene {
public:
    ProviderScene() {
        binder->Bind<engine::GameObject>().ToName(quarry::CONTEXT_VIEW).ToValue(root);
        binder->Bind<quarry::IUpdateProvider>().To<quarry::UpdateProvider>().ToSingleton();
        provider = binder->GetInstance<quarry::IUpdateProvider>();
    }

    void RunFrames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(seconds);
        }
    }
    [[nodiscard]] std::vector<std::string> Take() { return std::exchange(journal, {}); }
    [[nodiscard]] std::function<void()> Writer(std::string line) {
        return [this, line = std::move(line)] { journal.push_back(line); };
    }

    std::vector<std::string> journal;
    toolkit::ScopedRuntime runtime;
    engine::Engine engine;
    std::shared_ptr<engine::GameObject> root = engine.GetScene().CreateGameObject("GameRoot");
    std::shared_ptr<toolkit::InjectionBinder> binder = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<quarry::IUpdateProvider> provider;
};

}  // namespace framework_tests
