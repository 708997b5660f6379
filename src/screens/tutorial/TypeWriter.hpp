#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// Types a message into its text one character at a time, in the game's scaled time: the text empties at once,
/// the first character shows after the start delay, each further one a character's interval later.
class TypeWriter final : public engine::Component {
public:
    static constexpr float kDefaultTimeBtwChars = 0.1f;

    /// Stops a running typing, then types the message.
    void Write(std::string message);
    /// Stops the running typing, if any; the text keeps what it shows.
    void StopWrite();
    [[nodiscard]] bool IsWriting() const { return writing.IsValid(); }

    [[nodiscard]] const std::shared_ptr<engine::Text>& GetText() const { return _tmpProText; }
    void SetText(std::shared_ptr<engine::Text> text) { _tmpProText = std::move(text); }
    void SetTimings(float delayBeforeStart, float timeBtwChars);

    /// Reads "_tmpProText" (a path), "_delayBeforeStart" and "_timeBtwChars" (seconds).
    void ReadFields(const engine::TemplateFields& fields);

private:
    static engine::Routine Type(std::shared_ptr<TypeWriter> self, std::string message);

    std::shared_ptr<engine::Text> _tmpProText;
    float _delayBeforeStart = 0.0f;
    float _timeBtwChars = kDefaultTimeBtwChars;
    engine::RoutineHandle writing;
};

}  // namespace quarry
