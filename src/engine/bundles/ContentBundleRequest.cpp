/*
 * Settles a pending load by storing its outcome, null included, and marking it done.
 */
#include "engine/bundles/ContentBundleRequest.hpp"

#include <utility>

#include "engine/bundles/ContentBundle.hpp"

namespace engine {

void ContentBundleRequest::Complete(std::shared_ptr<ContentBundle> loaded) {
    bundle = std::move(loaded);
    isDone = true;
}

}  // namespace engine
