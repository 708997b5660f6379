#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bundles/ContentBundleWriter.hpp"

namespace support {

/// The text of a valid bundle file: one placeholder template, a root object named after it, per name.
inline std::string BundleText(int type, const std::string& name, const std::string& contentVersion,
                              std::initializer_list<std::string_view> objectNames) {
    engine::ContentBundleWriter writer(type, name, contentVersion);
    for (const std::string_view objectName : objectNames) {
        writer.AddTemplate(std::string(objectName), {{"name", objectName}});
    }
    return writer.Write();
}

}  // namespace support
