/*
 * Rethrows the exception being handled to sort it by type, so that a single catch-all handler can
 * still log the message of a standard exception.
 */
#include "framework/update/ContainedCall.hpp"

#include <exception>
#include <string>

#include "engine/log/Log.hpp"

namespace quarry {

void LogContainedException(std::string_view sender, std::string_view what) {
    try {
        // With no exception being handled, this ends in `std::terminate`.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(sender, "Exception in " + std::string(what) + ": " + error.what());
    } catch (...) {
        engine::Log::Error(sender, "Exception of an unknown type in " + std::string(what));
    }
}

}  // namespace quarry
