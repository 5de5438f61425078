/*
 * Builds a temporary file's name in two steps: a prefix that is the same for the same file name,
 * then a tag and random characters.
 */
#include "remote/temporary_names.h"

#include <random>

namespace stampwright::remote {

namespace {
constexpr std::size_t kRandom = 6, kWhatMax = 4;
const std::string kMark = ".stampwright-";
}  // namespace

std::string TemporaryPrefix(const std::string& name) {
    // 255 - 1 (leading dot) - 13 - 4 - 6 leaves 231 bytes for the name.
    const std::size_t room = kNameMax - 1 - kMark.size() - kWhatMax - kRandom;
    std::size_t keep = name.size() < room ? name.size() : room;
    // Never half a UTF-8 character: back up over continuation bytes.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return "." + name.substr(0, keep) + kMark;
}

std::string TemporaryName(const std::string& name, const std::string& what) {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    // Cutting what to the four bytes reserved for it keeps the total within kNameMax.
    std::string out = TemporaryPrefix(name) + what.substr(0, kWhatMax);
    // Less 1 leaves out the closing NUL.
    for (std::size_t i = 0; i < kRandom; ++i) out += letters[random() % (sizeof letters - 1)];
    return out;
}

}  // namespace stampwright::remote
