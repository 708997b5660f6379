/*
 * Pairs a shared record with a plain function that turns it into text; a finished text is a record
 * whose function returns a copy.
 */
#include "model/player/TextSource.hpp"

#include <utility>

namespace quarry {

TextSource::TextSource(std::shared_ptr<const void> record, WriteFunction write)
    : record(std::move(record)), write(write) {}

TextSource TextSource::Fixed(std::string text) {
    return TextSource(std::make_shared<const std::string>(std::move(text)),
                      [](const void* fixed) { return *static_cast<const std::string*>(fixed); });
}

}  // namespace quarry
