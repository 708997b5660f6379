/*
 * Turns the exception in flight into text or an error line by rethrowing it and catching it again
 * by type.
 */
#include "engine/log/ContainedCall.hpp"

#include <exception>
#include <string>

#include "engine/log/Log.hpp"

namespace engine {

std::string DescribeCurrentException() {
    try {
        // A bare throw with no exception being handled ends the program through std::terminate.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

void LogContainedException(std::string_view sender, std::string_view what) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(sender, "Exception in " + std::string(what) + ": " + error.what());
    } catch (...) {
        Log::Error(sender, "Exception of an unknown type in " + std::string(what));
    }
}

}  // namespace engine
