#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The names of our temporary files beside a server's file, the same over
// every protocol, so that any save can tell its own leftovers.
namespace stampwright::remote {

// The longest file name most servers' file systems take, in bytes.
inline constexpr std::size_t kNameMax = 255;
// Seconds after which a temporary file of ours, untouched, is a leftover of
// a save that was cut off, never one under way.
inline constexpr std::int64_t kLeftoverAge = 600;

// What every temporary name of ours for the file name begins with: a hidden
// name with the file's name in it, shortened (at a character's start) so
// that the whole name stays within kNameMax bytes for any file name.
std::string TemporaryPrefix(const std::string& name);
// The prefix, what ("", "bak-", "old-") and six random letters.
std::string TemporaryName(const std::string& name, const std::string& what);

}  // namespace stampwright::remote
