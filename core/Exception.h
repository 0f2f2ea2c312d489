#pragma once
// The base of every exception the programmer raises: a message text and nothing else.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string Message() const { return what(); }
};

// A consistency check of the programmer's own that failed. The message reads
// "<check text> (<module>, line <n>)".
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

// Raises EAssertionFailed unless `condition` holds.
void Assert(bool condition, const std::string& text, const char* module, int line);
