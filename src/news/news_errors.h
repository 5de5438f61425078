#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace stampwright {

class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EFCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message stays the same for every write failure; the reason names the
// step that failed and the system's own text, for the explanation under it.
class EWriteError : public std::runtime_error {
public:
    explicit EWriteError(std::string reason) : std::runtime_error("Stream write error"), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

class EStringListError : public std::runtime_error {
public:
    explicit EStringListError(long long index)
        : std::runtime_error("List index out of bounds (" + std::to_string(index) + ")") {}
};

// The system's text for an error, without trailing blanks, line breaks or periods,
// since the error display ends the whole message with one period.
std::string SystemErrorText(std::string text);

}  // namespace stampwright
