#pragma once
#include <QString>

#include <cstdint>
#include <exception>

namespace stampwright {

// The file work the window shows while it runs: a read, a save, or the copy
// of the previous text a cut-short save left being put back or removed, or
// the file read again to take the user's date changes.
enum class TFileWork { Reading, Saving, PuttingBack, Discarding, Merging };

// What a job is doing, for its progress: reaching a server, logging in
// there (no bytes), bytes read of total (0: not known yet), rows made
// (total 0), bytes written of total (0: not known).
enum class TJobStage { Connecting, LoggingIn, Reading, MakingRows, Writing };

// How a job ended; the one answer every piece of file work gives.
struct TJobResult {
    enum class Outcome {
        Done,
        DoneWithWarning,  // done, but warning (or error) tells what fell short
        Declined,         // a question was answered no: nothing changed
        Stopped,          // cancelled before its point of no return: nothing changed
        Failed,           // error says why; nothing changed unless it says so
    };
    Outcome outcome = Outcome::Done;
    // Failed: what went wrong. DoneWithWarning: what fell short, where an
    // error says it (a line a read stopped at).
    std::exception_ptr error;
    // DoneWithWarning: a sentence in the user's language.
    QString warning;

    static TJobResult Done() { return {}; }
    static TJobResult Warned(QString warning, std::exception_ptr error = nullptr) {
        return {Outcome::DoneWithWarning, error, std::move(warning)};
    }
    static TJobResult Declined() { return {Outcome::Declined, nullptr, {}}; }
    static TJobResult Stopped() { return {Outcome::Stopped, nullptr, {}}; }
    // What an error that left a job means: the news and remote layers'
    // own ways of saying "stopped" are Stopped, anything else Failed.
    static TJobResult Of(std::exception_ptr error);

    bool Succeeded() const { return outcome == Outcome::Done || outcome == Outcome::DoneWithWarning; }
};

}  // namespace stampwright
