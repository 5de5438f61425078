#pragma once
#include <sys/stat.h>

namespace stampwright {

// Files that are to take another file's attributes are made with this mode,
// so that nobody else may open them before KeepAttributes has run.
inline constexpr mode_t kPrivateMode = 0600;

// Gives the file open as `to` the owner, group, permission bits, ACL and
// extended attributes of `from` (whose status is st). Returns 0 when all of
// them were kept, else the system's error code for the first that could not
// be. Where the owner, group or ACL could not be kept, `to` gets only st's
// owner permission bits and no ACL, so that it never lets anyone in whom
// `from` kept out. Attributes of the security and trusted name spaces that
// the process may not set are not the file's own to keep and are passed over.
int KeepAttributes(int from, const struct stat& st, int to);

}  // namespace stampwright
