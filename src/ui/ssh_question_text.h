#pragma once
#include <QCoreApplication>
#include <QString>

namespace stampwright {

// What ssh asks, said in the user's language: which key, which server, which
// user; with ssh's (or the server's) own words kept to show beneath.
struct TSshQuestion {
    QString heading;  // the program's own words
    QString words;    // ssh's or the server's, as they came
    QString goOn;     // a yes or no: the button that says yes
};

class TSshQuestionText {
    Q_DECLARE_TR_FUNCTIONS(stampwright::TSshQuestionText)
public:
    // A password, passphrase, PIN or a server's own question; again: the
    // answer given to this same prompt was not accepted.
    static TSshQuestion Secret(const QString& address, const QString& prompt, bool again);
    // A yes or no ssh asks (SSH_ASKPASS_PROMPT=confirm, or a host key that
    // differs from its IP address's).
    static TSshQuestion Confirm(const QString& address, const QString& prompt);
    // What ssh tells without asking (SSH_ASKPASS_PROMPT=none).
    static TSshQuestion Notice(const QString& address, const QString& prompt);
};

}  // namespace stampwright
