#pragma once
#include <stdexcept>
#include <string>

namespace stampwright {

class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EFCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EWriteError : public std::runtime_error {
public:
    EWriteError() : std::runtime_error("Stream write error") {}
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
