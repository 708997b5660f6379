#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/bundles/ContentBundleReader.hpp"
#include "framework/bundle/IBundleReader.hpp"

namespace engine {
class ComponentRegistry;
}

namespace quarry {

/// Checks downloaded files with the engine's bundle reader, for one bundle type: a file it refuses (its own
/// error line says why) gives no bundle.
/// Warning: the registry must outlive the reader.
class EngineBundleReader final : public IBundleReader {
public:
    EngineBundleReader(int expectedType, const engine::ComponentRegistry& registry)
        : expectedType(expectedType), reader(expectedType, registry) {}

    [[nodiscard]] BundleReadResult Read(std::span<const std::byte> bytes, std::string_view origin) override;

private:
    int expectedType;
    engine::ContentBundleReader reader;
};

}  // namespace quarry
