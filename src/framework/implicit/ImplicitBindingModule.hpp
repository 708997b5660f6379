#pragma once

#include <deque>
#include <string>

#include "engine/scene/TypeName.hpp"
#include "framework/implicit/ImplicitTypeEntry.hpp"
#include "framework/implicit/ImplicitTypeMarks.hpp"

namespace quarry {

/// The types of a program module that carry binding marks, in the order they registered, each under its dotted
/// namespace path. C++ keeps no such marks on its types, so a type registers itself with its marks, usually in a
/// namespace-scope constant next to its definition:
/// `const auto kMarks = ImplicitBindingModule::Program().Register<GemView>("quarry.gems").MediatedBy<GemMediator>();`
class ImplicitBindingModule {
public:
    ImplicitBindingModule() = default;
    ImplicitBindingModule(const ImplicitBindingModule&) = delete;
    ImplicitBindingModule& operator=(const ImplicitBindingModule&) = delete;

    /// The module of the framework and the game; no type of either carries marks yet.
    [[nodiscard]] static ImplicitBindingModule& Program();

    template <typename T>
    ImplicitTypeMarks<T> Register(std::string namespacePath) {
        ImplicitTypeEntry& entry = types.emplace_back();
        entry.namespacePath = std::move(namespacePath);
        entry.name = engine::TypeNameOf<T>();
        return ImplicitTypeMarks<T>(entry);
    }

    [[nodiscard]] const std::deque<ImplicitTypeEntry>& Types() const { return types; }

private:
    /// A deque: the marks builder keeps its entry while later types register.
    std::deque<ImplicitTypeEntry> types;
};

}  // namespace quarry
