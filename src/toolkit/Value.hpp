#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/scene/Object.hpp"
#include "engine/scene/TypeName.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/ValueException.hpp"
#include "toolkit/ValueTraits.hpp"

namespace toolkit {

/// One handed-on value: empty, a plain value (number, bool, enum, string, small struct) stored with its exact
/// type, or a reference to an object with its declared type. Signal values, released sequence values, command-run
/// values and screen parameters are `std::vector<Value>`.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}  // NOLINT: a null argument reads as an empty value

    /// Implicit, so that `{amount, cause, record}` builds a value list. Character strings are kept as std::string.
    template <typename T>
    requires(!std::is_same_v<std::decay_t<T>, Value>) Value(T&& value) {  // NOLINT(google-explicit-constructor)
        Store(std::forward<T>(value));
    }

    // --- Queries ---
    /// No value at all.
    [[nodiscard]] bool IsEmpty() const { return declared == nullptr; }
    /// Empty, or a reference to no object.
    [[nodiscard]] bool IsNull() const { return IsEmpty() || (isReference && !object); }
    [[nodiscard]] bool IsReference() const { return isReference; }
    /// The type given when the value was made (the object type of a reference); `void` when empty.
    [[nodiscard]] std::type_index DeclaredType() const { return declared ? *declared : typeid(void); }
    /// The readable name of what the value holds: a live object's own type, else the declared type.
    [[nodiscard]] std::string TypeName() const;
    /// The referenced object; null for plain and empty values.
    [[nodiscard]] const std::shared_ptr<engine::Object>& Object() const { return object; }

    /// Whether the value is a T: a reference to an object T can point to (a null reference reads as any
    /// reference type), or a plain value of exactly the type T.
    template <typename T>
    [[nodiscard]] bool Is() const {
        if constexpr (kIsReference<T>) {
            return IsEmpty() || (isReference && (!object || IsDeclaredAs<KeyTypeOf<T>>() ||
                                                 dynamic_cast<KeyTypeOf<T>*>(object.get()) != nullptr));
        } else {
            return !isReference && plain.type() == typeid(T);
        }
    }

    /// The value as T: a reference through `dynamic_pointer_cast` (a derived object reaches an interface; a
    /// reference read as its declared type needs no cast), a plain value as its exact type, and a number also as
    /// any wider number type (see Convert).
    /// Warning: throws ValueException, TypeMismatch when the value is not a T, Narrowing for a number that T does
    /// not hold exactly.
    template <typename T>
    [[nodiscard]] T As() const {
        if constexpr (kIsReference<T>) {
            using Key = KeyTypeOf<T>;
            if (isReference && IsDeclaredAs<Key>()) {
                return T(object, static_cast<Key*>(address));
            }
            if (!Is<T>()) {
                ThrowMismatch(TypeName(), engine::TypeNameOf<Key>());
            }
            return std::dynamic_pointer_cast<Key>(object);
        } else {
            if (!isReference) {
                if (const T* exact = std::any_cast<T>(&plain)) {
                    return *exact;
                }
                if constexpr (kIsNumber<T>) {
                    return ReadNumberAs<T>(NumberTypes{});
                }
            }
            ThrowMismatch(TypeName(), engine::TypeNameOf<T>());
        }
    }

    /// A handed-on argument as the parameter type To, by the one rule that released values, jumps, run commands
    /// and function arguments share: a number reaches a number type that holds every value of its own
    /// (`kIsWidening`: an int reaches a double) and no other arithmetic type; anything else converts as C++
    /// converts it implicitly (a derived reference to its interface, text to a string).
    /// Warning: throws ValueException, Narrowing for a number To does not hold exactly (a double as a float, an
    /// int64 as an int32), TypeMismatch for a bool or a character handed on as another arithmetic type.
    template <typename To, typename From>
    [[nodiscard]] static To Convert(From&& argument) {
        using Given = std::remove_cvref_t<From>;
        if constexpr (std::is_arithmetic_v<Given> && std::is_arithmetic_v<To> && !std::is_same_v<Given, To>) {
            if constexpr (kIsWidening<Given, To>) {
                return static_cast<To>(argument);
            } else if constexpr (kIsNumber<Given> && kIsNumber<To>) {
                ThrowNarrowing(engine::TypeNameOf<Given>(), engine::TypeNameOf<To>());
            } else {
                ThrowMismatch(engine::TypeNameOf<Given>(), engine::TypeNameOf<To>());
            }
        } else {
            return std::forward<From>(argument);
        }
    }

private:
    template <typename... T>
    struct TypeList {};
    using NumberTypes = TypeList<signed char, short, int, long, long long, unsigned char, unsigned short, unsigned int,
                                 unsigned long, unsigned long long, float, double, long double>;

    template <typename T>
    void Store(T&& value) {
        using Stored = std::decay_t<T>;
        if constexpr (std::is_convertible_v<Stored, std::string_view> && !std::is_same_v<Stored, std::string>) {
            Store(std::string(std::string_view(value)));
        } else if constexpr (kIsReference<Stored>) {
            using Element = KeyTypeOf<Stored>;
            static_assert(kIsObjectType<Element> && !std::is_const_v<Element>,
                          "a reference value must point to a mutable engine::Object type");
            address = value.get();
            object = std::forward<T>(value);
            declared = &typeid(Element);
            isReference = true;
        } else {
            static_assert(std::is_copy_constructible_v<Stored>, "a plain value must be copyable");
            plain = Stored(std::forward<T>(value));
            declared = &typeid(Stored);
        }
    }

    template <typename Key>
    [[nodiscard]] bool IsDeclaredAs() const {
        return *declared == typeid(Key);
    }

    /// The stored number, whichever number type it has, through Convert.
    template <typename To, typename... From>
    [[nodiscard]] To ReadNumberAs(TypeList<From...> /*numberTypes*/) const {
        To result{};
        const bool isNumber =
            ((plain.type() == typeid(From) && (result = Convert<To>(*std::any_cast<From>(&plain)), true)) || ...);
        if (!isNumber) {
            ThrowMismatch(TypeName(), engine::TypeNameOf<To>());
        }
        return result;
    }

    [[noreturn]] static void ThrowMismatch(const std::string& held, const std::string& wanted);
    [[noreturn]] static void ThrowNarrowing(const std::string& given, const std::string& wanted);

    std::any plain;
    std::shared_ptr<engine::Object> object;
    /// The referenced object as its declared type, so that reading it as that type needs no cast.
    void* address = nullptr;
    const std::type_info* declared = nullptr;
    bool isReference = false;
};

/// A type a value may be asked for, known at run time: the binder matches a signal's values to its argument
/// types with it.
struct ValueType {
    TypeKey key;                    ///< the key type (`KeyTypeOf`)
    bool (*accepts)(const Value&);  ///< `value.Is<T>()`
    std::string (*name)();          ///< readable name of the key type

    template <typename T>
    [[nodiscard]] static ValueType Of() {
        return ValueType{TypeKey::Of<KeyTypeOf<T>>(), [](const Value& value) { return value.Is<T>(); },
                         [] { return engine::TypeNameOf<KeyTypeOf<T>>(); }};
    }
};

}  // namespace toolkit
