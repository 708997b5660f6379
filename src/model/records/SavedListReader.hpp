#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/config/AssetFormatError.hpp"
#include "model/config/ConfigJson.hpp"

namespace quarry {

/// Reads the lists of one saved text element by element: an element that does not read as its type (null, of
/// another kind, a member that does not fit) is left out and noted, and the rest of the list loads. A saved
/// record's `ReadSaved` reads its lists through it; `SaveLoadUtils` reports what was left out.
class SavedListReader {
public:
    /// Reads the list member `key`; a missing or null member leaves `out` as it is.
    /// Warning: throws AssetFormatError when the member is not a list (then no part of the text is trusted).
    template <typename T>
    void Read(const nlohmann::json& object, std::string_view key, std::vector<T>& out) {
        const nlohmann::json* list = ConfigJson::OptionalList(object, key);
        if (list == nullptr) {
            return;
        }
        std::vector<T> items;
        items.reserve(list->size());
        for (std::size_t index = 0; index < list->size(); ++index) {
            T item{};
            try {
                ConfigJson::ReadValue((*list)[index], item);
                items.push_back(std::move(item));
            } catch (const AssetFormatError& error) {
                LeaveOut(key, index, error);
            }
        }
        out = std::move(items);
    }

    /// One description per element left out, in reading order: "list[1]: expected an object, found null".
    [[nodiscard]] const std::vector<std::string>& DroppedElements() const { return droppedElements; }

private:
    void LeaveOut(std::string_view key, std::size_t index, const AssetFormatError& error);

    std::vector<std::string> droppedElements;
};

}  // namespace quarry
