#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace testing_support {

/// A component that writes "<label>.<Hook>" into a shared journal for every hook the engine calls, and can run a
/// chosen action inside its Update.
class HookRecorder : public engine::Component {
public:
    HookRecorder(std::string label, std::shared_ptr<std::vector<std::string>> journal)
        : label(std::move(label)), journal(std::move(journal)) {}

    std::function<void()> onUpdate;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override {
        Write("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { journal->push_back(label + "." + hook); }

    std::string label;
    std::shared_ptr<std::vector<std::string>> journal;
};

}  // namespace testing_support
