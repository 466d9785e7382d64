#pragma once

#include <stdexcept>

// A time that cannot be turned into a calendar time (or back); the operation
// meeting it stops, and whoever shows the data reports it.
class TimeConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
