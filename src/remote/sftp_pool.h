#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "remote/sftp_session.h"

// Connections kept between pieces of work with the same server: a login
// costs several round trips, which over a slow line are most of a small
// save. A kept connection serves one piece of work at a time.
namespace stampwright::remote::sftp {

class SessionPool {
public:
    static SessionPool& Shared();
    ~SessionPool();

    // A kept connection to address, now serving work, or a new one. reused
    // says which: a kept one may have been dropped by the server meanwhile.
    std::unique_ptr<Session> Open(const SftpSetup& setup, const Address& address, Work& work, bool& reused);
    // A kept connection to address, now serving work, or none.
    std::unique_ptr<Session> Kept(const SftpSetup& setup, const Address& address, Work& work);
    // Keeps a connection that is still whole for the next piece of work.
    void Keep(const SftpSetup& setup, const Address& address, std::unique_ptr<Session> session);

private:
    using Clock = std::chrono::steady_clock;
    static std::string Key(const SftpSetup& setup, const Address& address);

    std::mutex mutex_;
    std::multimap<std::string, std::pair<std::unique_ptr<Session>, Clock::time_point>> idle_;
};

}  // namespace stampwright::remote::sftp
