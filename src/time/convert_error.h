#pragma once
#include <stdexcept>
#include <string>

namespace stampwright {

// Raised when a date or stamp text cannot be read; the message is shown to the user.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace stampwright
