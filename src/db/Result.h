#pragma once

#include "db/DatabaseError.h"

#include <type_traits>
#include <utility>
#include <variant>

// What a data operation gives back: its value, or why it failed. A failure
// carries the driver's error (empty when the operation failed before it reached
// the server, for example for a missing user) and, for a store whose answer was
// lost with the connection, that no server could tell whether it took effect.
template <typename T = void>
class Result {
    using Value_t = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct Failure {
        DatabaseError error;
        bool outcomeUnknown = false;
    };

public:
    Result() requires std::is_void_v<T> : m_State(std::monostate{}) {}
    Result(Value_t value) requires(!std::is_void_v<T>) : m_State(std::move(value)) {}
    static Result Failed(DatabaseError error = DatabaseError(), bool outcomeUnknown = false)
    {
        return Result(Failure{std::move(error), outcomeUnknown});
    }

    bool HasValue() const { return m_State.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    // Only on a result that has its value.
    Value_t& Value() requires(!std::is_void_v<T>) { return std::get<0>(m_State); }
    const Value_t& Value() const requires(!std::is_void_v<T>) { return std::get<0>(m_State); }

    // Why it failed; empty after a success or when the server was not reached.
    const DatabaseError& Error() const
    {
        static const DatabaseError none;
        return HasValue() ? none : std::get<1>(m_State).error;
    }
    // The store may have taken effect: its answer was lost and no server could tell.
    bool OutcomeUnknown() const { return !HasValue() && std::get<1>(m_State).outcomeUnknown; }

private:
    explicit Result(Failure failure) : m_State(std::move(failure)) {}

    std::variant<Value_t, Failure> m_State;
};
