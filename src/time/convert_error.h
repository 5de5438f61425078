#pragma once
#include <stdexcept>
#include <string>

namespace stampwright {

// Raised when a date or stamp text cannot be read; the message is shown to the user.
class EConvertError : public std::runtime_error {
public:
    enum class Kind {
        NotADate,     // "'<text>' is not a valid date and time"
        NotAnInteger, // "'<text>' is not a valid integer value"
        OutOfRange,   // a whole number that no stamp holds, see Message()
        Other,        // the message alone
    };
    explicit EConvertError(const std::string& message) : EConvertError(Kind::Other, message, message) {}
    EConvertError(Kind kind, const std::string& text) : EConvertError(kind, text, "'" + text + Said(kind)) {}
    // The whole message: what() ends at the first NUL, which a quoted file text may hold.
    const std::string& Message() const { return message_; }
    Kind What() const { return kind_; }
    // The text that could not be read.
    const std::string& Text() const { return text_; }

private:
    static const char* Said(Kind kind) {
        switch (kind) {
        case Kind::NotADate:
            return "' is not a valid date and time";
        case Kind::OutOfRange:
            return "' is outside the range of Unix time that a news file can hold: from -2147483648 to 2147483647";
        default:
            return "' is not a valid integer value";
        }
    }
    EConvertError(Kind kind, const std::string& text, const std::string& message)
        : std::runtime_error(message), kind_(kind), text_(text), message_(message) {}
    Kind kind_;
    std::string text_;
    std::string message_;
};

}  // namespace stampwright
