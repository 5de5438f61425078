#pragma once
#include <sys/stat.h>

namespace stampwright {

// Gives the file open as `to` the owner, group, permission bits, ACL and
// extended attributes of `from` (whose status is st). Returns 0 when all of
// them were kept, else the system's error code for the first that could not
// be. Attributes of the security and trusted name spaces that the process may
// not set are not the file's own to keep and are passed over.
int KeepAttributes(int from, const struct stat& st, int to);

// Whether a file this process creates could be given st's owner and group.
bool MayGiveOwner(const struct stat& st);

}  // namespace stampwright
