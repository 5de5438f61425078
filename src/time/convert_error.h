#pragma once
#include <stdexcept>
#include <string>

namespace stampwright {

// Raised when a date or stamp text cannot be read; the message is shown to the user.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The whole message: what() ends at the first NUL, which a quoted file text may hold.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

}  // namespace stampwright
