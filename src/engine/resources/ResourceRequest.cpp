/*
 * Stores the outcome of a load and marks the request done, even when there is no text.
 */
#include "engine/resources/ResourceRequest.hpp"

#include <utility>

namespace engine {

void ResourceRequest::Complete(std::optional<std::string> loaded) {
    text = std::move(loaded);
    isDone = true;
}

}  // namespace engine
