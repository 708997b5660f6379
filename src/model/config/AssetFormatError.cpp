/*
 * Builds format errors whose member path grows outwards, one segment per enclosing level.
 */
#include "model/config/AssetFormatError.hpp"

#include <utility>

namespace quarry {

namespace {

std::string Describe(const std::string& memberPath, const std::string& problem) {
    return memberPath.empty() ? problem : memberPath + ": " + problem;
}

}  // namespace

// The base is initialised first, so Describe reads both strings before they are moved from.
AssetFormatError::AssetFormatError(std::string memberPath, std::string problem)
    : std::runtime_error(Describe(memberPath, problem)),
      memberPath(std::move(memberPath)),
      problem(std::move(problem)) {}

AssetFormatError AssetFormatError::Within(std::string_view segment) const {
    std::string path(segment);
    if (!memberPath.empty()) {
        // An index attaches without a dot: "list" around "[2].x" gives "list[2].x".
        path += memberPath.front() == '[' ? memberPath : "." + memberPath;
    }
    return AssetFormatError(std::move(path), problem);
}

}  // namespace quarry
