/*
 * Records each left-out element as text, adding the index before the key so the path reads
 * list[1].
 */
#include "model/records/SavedListReader.hpp"

namespace quarry {

void SavedListReader::LeaveOut(std::string_view key, std::size_t index, const AssetFormatError& error) {
    droppedElements.emplace_back(error.Within("[" + std::to_string(index) + "]").Within(key).what());
}

}  // namespace quarry
