/*
 * Ties a sink's registration with the log to this object's constructor and destructor.
 */
#include "engine/log/LogSinkAttachment.hpp"

#include "engine/log/Log.hpp"

namespace engine {

LogSinkAttachment::LogSinkAttachment(ILogSink& sink) : sink(sink) {
    Log::AddSink(sink);
}

LogSinkAttachment::~LogSinkAttachment() {
    Log::RemoveSink(sink);
}

}  // namespace engine
