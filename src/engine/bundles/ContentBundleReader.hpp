#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/bundles/ContentBundle.hpp"

namespace engine {

class ComponentRegistry;

/// Reads bundle files (see docs/content.md) for one expected bundle type. A bundle loads whole or not at all:
/// it is refused, with one error line "ContentBundle => refusing <origin>: <why>" and no exception, when the
/// file is larger than the bundle cap, is not JSON, has another `format`, a `formatVersion` above this reader's,
/// another `bundleType`, a missing or empty `name` or a `contentVersion` that is no text; when an object has an
/// empty or repeated name or an unknown `kind`; or when a template has a part the template reader would leave out
/// or a component type `registry` does not know.
class ContentBundleReader {
public:
    ContentBundleReader(int expectedType, const ComponentRegistry& registry)
        : expectedType(expectedType), registry(registry) {}

    [[nodiscard]] std::shared_ptr<ContentBundle> Read(std::span<const std::byte> bytes, std::string_view origin) const;
    [[nodiscard]] std::shared_ptr<ContentBundle> ReadFile(const std::filesystem::path& file) const;

private:
    [[nodiscard]] std::shared_ptr<ContentBundle> ReadDocument(const nlohmann::json& document) const;
    void CheckHeader(const nlohmann::json& document) const;
    [[nodiscard]] ContentBundle::Templates ReadObjects(const nlohmann::json& objects,
                                                       std::string_view bundleName) const;
    [[nodiscard]] std::shared_ptr<const Template> ReadTemplate(const nlohmann::json& form,
                                                               std::string_view objectOrigin) const;

    int expectedType;
    const ComponentRegistry& registry;
};

}  // namespace engine
