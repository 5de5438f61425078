#pragma once
#include <functional>
#include <optional>
#include <string>

#include "remote/secret.h"

// Our side of stampwright-askpass: ssh runs it for each question, and it
// passes the question here over a unix socket and prints our answer.
namespace stampwright::remote::sftp {

// The environment variable that tells stampwright-askpass the socket's path.
inline constexpr const char* kAskpassSocketVariable = "STAMPWRIGHT_ASKPASS_SOCKET";

class AskpassChannel {
public:
    // What ssh asks: an answer to type, a yes or no (an empty answer is yes),
    // or a notice that needs no answer.
    enum class Kind { Secret, Confirm, Notice };
    // The answer to a prompt; nullopt: cancel or no (askpass then exits with 1).
    using Answer = std::function<std::optional<Secret>(Kind kind, const std::string& prompt)>;

    // Listens on socketPath, which must be in a folder only we can enter.
    explicit AskpassChannel(const std::string& socketPath);
    ~AskpassChannel();
    AskpassChannel(const AskpassChannel&) = delete;
    AskpassChannel& operator=(const AskpassChannel&) = delete;

    int fd() const { return listen_; }
    // Takes one waiting askpass, asks answer and sends back what it returns.
    // A notice is told and gets no answer: its askpass waits until ssh ends
    // it, once ssh goes on.
    void Serve(const Answer& answer);
    // Whether the askpass of the notice being shown has ended since.
    bool NoticeEnded();
    bool ShowsNotice() const { return notice_ >= 0; }

private:
    int listen_ = -1;
    int notice_ = -1;  // the askpass of the notice being shown
    std::string path_;
};

}  // namespace stampwright::remote::sftp
