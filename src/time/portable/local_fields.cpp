#include "time/local_fields.h"

#include <mutex>

namespace stampwright {

// std::localtime fills one shared result; copying it out under a lock keeps
// two threads of ours from reading each other's fields.
std::tm LocalFields(std::time_t seconds) {
    static std::mutex lock;
    const std::lock_guard<std::mutex> hold(lock);
    const std::tm* fields = std::localtime(&seconds);
    return fields ? *fields : std::tm{};
}

}  // namespace stampwright
