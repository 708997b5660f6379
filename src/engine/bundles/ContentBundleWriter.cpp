#include "engine/bundles/ContentBundleWriter.hpp"

#include "engine/bundles/ContentBundleFormat.hpp"

namespace engine {

void ContentBundleWriter::AddTemplate(std::string objectName, nlohmann::json form) {
    objects.push_back(
        {{"name", std::move(objectName)}, {"kind", ContentBundleFormat::kTemplateKind}, {"template", std::move(form)}});
}

std::string ContentBundleWriter::Write() const {
    // Ordered, so that a bundle file reads from its header down to its objects.
    nlohmann::ordered_json document;
    document["format"] = ContentBundleFormat::kFormat;
    document["formatVersion"] = ContentBundleFormat::kVersion;
    document["bundleType"] = type;
    document["name"] = name;
    document["contentVersion"] = contentVersion;
    document["objects"] = objects;
    return document.dump(2) + "\n";
}

}  // namespace engine
