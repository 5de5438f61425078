#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// A child program in its own process group, fed lines on stdin and read line
// by line from stdout and stderr in a poll loop.
namespace stampwright::remote::sftp {

class Process {
public:
    // Called about every 50 ms and whenever something arrived: may throw to
    // give up (the destructor then ends the child).
    using Tick = std::function<void()>;
    // A further descriptor to watch, and what to do when it is readable.
    struct Watch {
        int fd = -1;
        std::function<void()> ready;
    };

    // Starts program (found on PATH) with argv and the environment env.
    // Throws RemoteError Failed when it cannot be started.
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& env);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Writes line and a newline to stdin; false if the child no longer reads.
    bool Send(const std::string& line);
    void CloseInput();
    // Reads until stdout gives a line equal to want (true; the lines before it
    // are appended to before), or the child has ended (false).
    bool WaitForLine(const std::string& want, std::vector<std::string>& before, const Tick& tick,
                     const Watch& watch);
    // Reads until the child ends; its exit status (-1: killed by a signal).
    int WaitForEnd(const Tick& tick, const Watch& watch);
    // Ends the whole process group at once.
    void Kill();

    pid_t pid() const { return pid_; }
    std::function<void(const std::string&)> onStderrLine;

private:
    bool Pump(const Tick& tick, const Watch& watch);  // false: nothing left to read
    void TakeLines(std::string& buffer, bool isStdout, bool flush);
    void Reap();

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string outBuffer_, errBuffer_;
    std::vector<std::string> outLines_;
    int status_ = -1;
    bool reaped_ = false;
};

}  // namespace stampwright::remote::sftp
