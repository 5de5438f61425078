#pragma once
#include <QString>

#include <stdexcept>

namespace stampwright {

// An error shown with an explanation under its message.
class EExplained : public std::runtime_error {
public:
    EExplained(const QString& message, const QString& detail)
        : std::runtime_error(message.toStdString()), message_(message), detail_(detail) {}
    const QString& Message() const { return message_; }
    const QString& Detail() const { return detail_; }

private:
    QString message_;
    QString detail_;
};

class EStringListError;

// The message of a row index out of the list's bounds, in the user's language.
QString ListIndexErrorText(const EStringListError& e);

}  // namespace stampwright
