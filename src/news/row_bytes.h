#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <utility>

#include "news/byte_buffer.h"

namespace stampwright {

// A file's bytes that a list's rows point into. Shared, so that a load on
// another thread can let them leave memory while it reads the list that is to
// replace them, even should the list go meanwhile.
class RowBytes {
public:
    explicit RowBytes(ByteBuffer bytes) : bytes_(std::move(bytes)) {}
    const char* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    // See ByteBuffer::LeaveMemory; any thread, while the rows may be read.
    bool LeaveMemory(const std::string& folder, const std::atomic<bool>* stop = nullptr) {
        const std::lock_guard<std::mutex> lock(mutex_);  // two loads, the first stopped, may ask at once
        return bytes_.LeaveMemory(folder.c_str(), stop);
    }

private:
    std::mutex mutex_;
    ByteBuffer bytes_;
};

}  // namespace stampwright
