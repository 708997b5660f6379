/*
 * Names what a value holds and builds the two conversion errors, so the header's templates only
 * pass type names.
 */
#include "toolkit/Value.hpp"

namespace toolkit {

std::string Value::TypeName() const {
    if (object) {
        return engine::TypeNameOf(*object);
    }
    // A null reference still has its declared type and is named by it; "empty" is left for a value
    // with no type.
    return declared ? engine::ReadableTypeName(*declared) : std::string("empty");
}

void Value::ThrowMismatch(const std::string& held, const std::string& wanted) {
    throw ValueException(ValueExceptionType::TypeMismatch, "Value => holds " + held + ", not " + wanted);
}

void Value::ThrowNarrowing(const std::string& given, const std::string& wanted) {
    throw ValueException(ValueExceptionType::Narrowing, "Value => " + given + " would narrow to " + wanted +
                                                            ": only numbers that keep every value are handed on");
}

}  // namespace toolkit
