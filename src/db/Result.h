#pragma once

#include "db/DatabaseError.h"

#include <type_traits>
#include <utility>
#include <variant>

// What a data operation gives back: its value, or why it failed. A failure
// carries the driver's error (empty when the operation failed before it reached
// the server, for example for a missing user) and, for a store whose answer was
// lost with the connection, that no server could tell whether it took effect,
// for a read, whether it had its connection and only its query failed, for
// a read that stopped at a stored value it cannot take, why, and for a store
// refused before anything was sent, why (both worded for the user).
namespace ResultDetail {
// Why an operation failed, the same for results of every kind of value.
struct Failure {
    DatabaseError error;
    bool outcomeUnknown = false;
    bool queryFailed = false;
    QString unreadable;
    QString refused;
};
} // namespace ResultDetail

template <typename T = void>
class Result {
    using Value_t = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Failure = ResultDetail::Failure;

public:
    Result() requires std::is_void_v<T> : m_State(std::monostate{}) {}
    Result(Value_t value) requires(!std::is_void_v<T>) : m_State(std::move(value)) {}
    static Result Failed(DatabaseError error = DatabaseError(), bool outcomeUnknown = false)
    {
        return Result(Failure{std::move(error), outcomeUnknown, false, {}, {}});
    }
    // A read that had its connection, but whose query failed: it read nothing.
    static Result FailedQuery(DatabaseError error) { return Result(Failure{std::move(error), false, true, {}, {}}); }
    // A read that stopped at a stored value it cannot take (reason says which kind); what it
    // read before that value stays read.
    static Result Unreadable(QString reason) { return Result(Failure{{}, false, false, std::move(reason), {}}); }
    // A store that the client refused before it sent anything (reason says why).
    static Result Refused(QString reason) { return Result(Failure{{}, false, false, {}, std::move(reason)}); }
    // The failure of other, an operation with another kind of value.
    template <typename U>
    static Result FailureOf(const Result<U>& other)
    {
        return Result(std::get<1>(other.m_State));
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
    // The read reached the server and only its query failed (FailedQuery).
    bool QueryFailed() const { return !HasValue() && std::get<1>(m_State).queryFailed; }
    // Why the read stopped at a stored value (Unreadable); empty for every other result.
    QString UnreadableValue() const { return HasValue() ? QString() : std::get<1>(m_State).unreadable; }
    // Why the store was refused (Refused); empty for every other result.
    QString RefusedReason() const { return HasValue() ? QString() : std::get<1>(m_State).refused; }

private:
    template <typename>
    friend class Result;

    explicit Result(Failure failure) : m_State(std::move(failure)) {}

    std::variant<Value_t, Failure> m_State;
};
