#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/resources/Template.hpp"
#include "model/bundles/IAssetBundle.hpp"

namespace quarry::testing_model {

/// A content bundle held in memory: template texts by name, parsed each time one is loaded.
class InMemoryAssetBundle final : public IAssetBundle {
public:
    explicit InMemoryAssetBundle(std::map<std::string, std::string, std::less<>> templates)
        : templates(std::move(templates)) {}

    std::shared_ptr<const engine::Template> LoadTemplate(std::string_view name) override {
        const auto found = templates.find(name);
        return found != templates.end() ? engine::Template::Parse(found->second, "bundle entry " + found->first)
                                        : nullptr;
    }
    void Unload(bool unloadAllLoadedObjects) override { unloadedWithObjects = unloadAllLoadedObjects; }

    /// Nothing until unloaded.
    std::optional<bool> unloadedWithObjects;

private:
    std::map<std::string, std::string, std::less<>> templates;
};

}  // namespace quarry::testing_model
