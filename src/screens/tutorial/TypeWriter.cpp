/*
 * Runs one typing routine at a time and keeps its handle in writing, which also answers IsWriting:
 * Write replaces the routine, StopWrite cancels it, and the routine clears the handle when it
 * ends.
 */
#include "screens/tutorial/TypeWriter.hpp"

#include <utility>

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void TypeWriter::Write(std::string message) {
    StopWrite();
    writing = StartRoutine(Type(engine::SharedFrom(this), std::move(message)));
}

void TypeWriter::StopWrite() {
    if (writing.IsValid()) {
        StopRoutine(writing);
        writing = {};
    }
}

void TypeWriter::SetTimings(float delayBeforeStart, float timeBtwChars) {
    _delayBeforeStart = delayBeforeStart;
    _timeBtwChars = timeBtwChars;
}

void TypeWriter::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Text>("_tmpProText", [this](const auto& text) { _tmpProText = text; });
    _delayBeforeStart = fields.ReadFloat("_delayBeforeStart", 0.0f);
    _timeBtwChars = fields.ReadFloat("_timeBtwChars", kDefaultTimeBtwChars);
}

// Holding self keeps the component alive across the waits, and the message is a copy because the
// caller's string may be gone by then.
engine::Routine TypeWriter::Type(std::shared_ptr<TypeWriter> self, std::string message) {
    if (self->_tmpProText) {
        self->_tmpProText->SetText("");
    }
    co_await engine::WaitForSeconds(self->_delayBeforeStart);
    for (const char character : message) {
        if (self->_tmpProText) {
            self->_tmpProText->SetText(self->_tmpProText->GetText() + character);
        }
        // The last character is waited for too: with no start delay and 0.1 s steps, "ABC" is
        // complete at about 0.2 s but writing clears at about 0.3 s.
        co_await engine::WaitForSeconds(self->_timeBtwChars);
    }
    self->writing = {};
}

}  // namespace quarry
