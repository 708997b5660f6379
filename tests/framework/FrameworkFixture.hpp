#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/ScopedRuntime.hpp"
#include "toolkit/Value.hpp"

namespace framework_test {

constexpr float kFrame = 1.0f / 60.0f;

class IRecord : public virtual engine::Object {};
class Record final : public IRecord {};

/// What the test commands write, and what each of them does after writing.
class Journal final : public engine::Object {
public:
    template <typename TCommand>
    void On(std::function<void(TCommand&)> action) {
        actions[typeid(TCommand)] = [action = std::move(action)](quarry::MVCCommandBody& command) {
            action(static_cast<TCommand&>(command));
        };
    }
    void Act(quarry::MVCCommandBody& command) {
        if (const auto found = actions.find(typeid(command)); found != actions.end()) {
            found->second(command);
        }
    }

    std::vector<std::string> lines;
    /// Commands a test steers later (a frame later, from outside).
    std::vector<std::shared_ptr<quarry::MVCCommandBody>> kept;

private:
    std::unordered_map<std::type_index, std::function<void(quarry::MVCCommandBody&)>> actions;
};

inline std::string TextOf(const toolkit::Value& value) {
    if (value.Is<int>()) {
        return std::to_string(value.As<int>());
    }
    if (value.Is<std::string>()) {
        return value.As<std::string>();
    }
    return value.IsNull() ? "null" : value.TypeName();
}

/// A command that writes "<Name>(<Execute values>)", then does what the journal says for its type.
template <char Name, typename... TExecute>
class Step : public quarry::MVCCommand<TExecute...> {
public:
    void Inject(toolkit::Injector& injector) override {
        quarry::MVCCommand<TExecute...>::Inject(injector);
        injector.Get(journal);
    }
    void Execute(TExecute... values) override {
        std::string line(1, Name);
        line += "(";
        const std::vector<toolkit::Value> given{toolkit::Value(values)...};
        for (std::size_t i = 0; i < given.size(); ++i) {
            line += (i > 0 ? "," : "") + TextOf(given[i]);
        }
        journal->lines.push_back(line + ")");
        journal->Act(*this);
    }

    std::shared_ptr<Journal> journal;
};

using A = Step<'A'>;
using B = Step<'B'>;
using C = Step<'C'>;
using Missing = Step<'M'>;

using TestRoot = quarry::MVCContextRoot<quarry::MVCContext>;

/// An engine and a runtime of their own; the runtime ends first, as the game's does.
class FrameworkFixture : public testing::Test {
protected:
    FrameworkFixture() { runtime.Get().SharedBinder()->Bind<Journal>().ToValue(journal); }
    // A kept command holds the journal that keeps it.
    ~FrameworkFixture() override { journal->kept.clear(); }

    template <typename TRoot = TestRoot>
    std::shared_ptr<TRoot> MakeRoot(const std::string& name) {
        return engine.GetScene().CreateGameObject(name)->template AddComponent<TRoot>();
    }
    [[nodiscard]] std::vector<std::string> TakeLines() { return std::exchange(journal->lines, {}); }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

}  // namespace framework_test
