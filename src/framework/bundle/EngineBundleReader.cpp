/*
 * Turns the engine reader's null result into an error text naming the expected type, and wraps a
 * bundle it does accept for use through `IContentBundle`.
 */
#include "framework/bundle/EngineBundleReader.hpp"

#include <memory>
#include <string>

#include "framework/bundle/EngineContentBundle.hpp"

namespace quarry {

BundleReadResult EngineBundleReader::Read(std::span<const std::byte> bytes, std::string_view origin) {
    std::shared_ptr<engine::ContentBundle> bundle = reader.Read(bytes, origin);
    if (!bundle) {
        return {nullptr, "the file is no bundle of type " + std::to_string(expectedType)};
    }
    return {std::make_shared<EngineContentBundle>(std::move(bundle)), ""};
}

}  // namespace quarry
