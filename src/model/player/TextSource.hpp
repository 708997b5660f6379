#pragma once

#include <memory>
#include <string>

namespace quarry {

/// How to make the text of a throttled write when it is written: a record, kept alive, and the function that
/// writes it. Copying one only counts a reference (no allocation), so a throttled write that replaces the pending
/// one costs nothing.
class TextSource {
public:
    /// Makes the text from the record as it stands when called.
    using WriteFunction = std::string (*)(const void* record);

    TextSource(std::shared_ptr<const void> record, WriteFunction write);
    /// A text made already.
    [[nodiscard]] static TextSource Fixed(std::string text);

    [[nodiscard]] std::string Make() const { return write(record.get()); }

private:
    std::shared_ptr<const void> record;
    WriteFunction write;
};

}  // namespace quarry
