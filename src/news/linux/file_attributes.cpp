#include "news/linux/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace stampwright {

namespace {

// The names or a value of an extended attribute; it may grow between asking
// for its size and reading it, so a read that no longer fits is repeated.
template <typename Read>
ssize_t ReadGrowing(std::vector<char>& out, Read read) {
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size <= 0) return size;
        out.resize(static_cast<std::size_t>(size));
        const ssize_t got = read(out.data(), out.size());
        if (got >= 0 || errno != ERANGE) return got;
    }
}

bool NotOurs(std::string_view name, int error) {
    const bool privileged = name.starts_with("security.") || name.starts_with("trusted.");
    return privileged && (error == EPERM || error == EACCES || error == EOPNOTSUPP);
}

int KeepExtendedAttributes(int from, int to) {
    std::vector<char> names, value;
    const ssize_t length = ReadGrowing(names, [&](char* buf, std::size_t size) { return ::flistxattr(from, buf, size); });
    if (length < 0) return errno == EOPNOTSUPP ? 0 : errno;  // a file system without them has none to keep
    for (std::size_t at = 0; at < static_cast<std::size_t>(length);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t size =
            ReadGrowing(value, [&](char* buf, std::size_t n) { return ::fgetxattr(from, name, buf, n); });
        if (size < 0) {
            if (errno == ENODATA) continue;  // removed meanwhile
            if (NotOurs(name, errno)) continue;
            return errno;
        }
        if (::fsetxattr(to, name, value.data(), static_cast<std::size_t>(size), 0) != 0 && !NotOurs(name, errno))
            return errno;
    }
    return 0;
}

}  // namespace

int KeepAttributes(int from, const struct stat& st, int to) {
    struct stat now {};
    if (::fstat(to, &now) != 0) return errno;
    // The owner first: a change of owner clears the set-user-ID and set-group-ID bits.
    if ((now.st_uid != st.st_uid || now.st_gid != st.st_gid) && ::fchown(to, st.st_uid, st.st_gid) != 0) return errno;
    if (::fchmod(to, st.st_mode & 07777) != 0) return errno;
    // The ACL comes with the other attributes, last, and sets the group bits to its mask as it was.
    return KeepExtendedAttributes(from, to);
}

bool MayGiveOwner(const struct stat& st) {
    if (::geteuid() == 0) return true;
    if (st.st_uid != ::geteuid()) return false;
    if (st.st_gid == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == st.st_gid) return true;
    return false;
}

}  // namespace stampwright
