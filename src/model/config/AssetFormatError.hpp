#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarry {

/// An asset text whose members do not have the shape its class expects. The message names the member's path
/// inside the asset ("list[2].levelList[0].gridSize.x") and what was wrong with it.
class AssetFormatError : public std::runtime_error {
public:
    AssetFormatError(std::string memberPath, std::string problem);

    [[nodiscard]] const std::string& MemberPath() const { return memberPath; }
    [[nodiscard]] const std::string& Problem() const { return problem; }
    /// The same error seen from one level further out: `segment` is a member name or an "[index]".
    [[nodiscard]] AssetFormatError Within(std::string_view segment) const;

private:
    std::string memberPath;
    std::string problem;
};

}  // namespace quarry
