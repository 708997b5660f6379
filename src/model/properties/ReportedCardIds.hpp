#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Object.hpp"

namespace quarry {

/// The card ids already reported as missing from the card configuration, so that a stack saved by another build
/// of the game is reported once, not on every earning tick. One instance is shared by every context.
class ReportedCardIds : public engine::Object {
public:
    /// Whether the id had not been reported before; from now on it has.
    [[nodiscard]] bool MarkReported(std::string_view cardConfigId);

private:
    std::set<std::string, std::less<>> ids;
};

}  // namespace quarry
