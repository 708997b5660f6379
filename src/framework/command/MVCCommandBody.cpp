/*
 * Passes a command's steering calls on to its command binder, which holds the sequence; the
 * command itself keeps only its flags and values. Values to hand on are wrapped in a shared,
 * unchangeable list on the way.
 */
#include "framework/command/MVCCommandBody.hpp"

#include <string>
#include <utility>

#include "engine/scene/TypeName.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ValueException.hpp"

namespace quarry {

namespace {

// The result is never null, so a Release without values hands on an empty list.
SequenceData Share(std::vector<toolkit::Value> values) {
    return std::make_shared<const std::vector<toolkit::Value>>(std::move(values));
}

}  // namespace

void MVCCommandBody::Inject(toolkit::Injector& injector) {
    injector.Get(commandBinder);
}

void MVCCommandBody::Retain() {
    SetRetained(true);
}

void MVCCommandBody::Release(std::vector<toolkit::Value> sequenceData) {
    // Cleared first, because the binder ignores the release of a command that still retains.
    SetRetained(false);
    if (commandBinder) {
        commandBinder->ReleaseCommand(*this, Share(std::move(sequenceData)));
    }
}

void MVCCommandBody::Fail() {
    if (commandBinder) {
        commandBinder->Stop(*this);
    }
}

void MVCCommandBody::Restore() {
    toolkit::InjectionBinder::Uninject(*this);
    SetIsClean(true);
}

void MVCCommandBody::JumpTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) {
    SetRetained(false);
    if (commandBinder) {
        commandBinder->Jump(target, *this, Share(std::move(sequenceData)));
    }
}

void MVCCommandBody::JumpBackTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) {
    SetRetained(false);
    if (commandBinder) {
        commandBinder->JumpBack(target, *this, Share(std::move(sequenceData)));
    }
}

void MVCCommandBody::ExpectValueCount(const SequenceData& sequenceData, std::size_t count) const {
    // A null pointer fails for any count. For an Execute with two parameters it is reported as "no
    // values", an empty list as "0 values".
    if (sequenceData && sequenceData->size() == count) {
        return;
    }
    const std::string given = sequenceData ? std::to_string(sequenceData->size()) + " values" : "no values";
    throw toolkit::ValueException(
        toolkit::ValueExceptionType::TypeMismatch,
        engine::TypeNameOf(*this) + " => Execute takes " + std::to_string(count) + " values and was given " + given);
}

}  // namespace quarry
