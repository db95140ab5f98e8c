#pragma once

#include <utility>
#include <variant>

namespace QZ {

/// Either a value or the reason why there is none. Asking for the side that is not there throws.
template <class Value, class Error>
class Result {
public:
    Result(Value value) : outcome(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : outcome(std::in_place_index<1>, std::move(error)) {}

    bool IsOk() const { return outcome.index() == 0; }
    bool IsErr() const { return !IsOk(); }

    const Value& Unwrap() const& { return std::get<0>(outcome); }
    Value Unwrap() && { return std::get<0>(std::move(outcome)); }
    const Error& UnwrapErr() const { return std::get<1>(outcome); }

private:
    std::variant<Value, Error> outcome;
};

}  // namespace QZ
