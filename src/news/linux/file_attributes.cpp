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

constexpr std::string_view kAccessAcl = "system.posix_acl_access";

// What became of the extended attributes: the first error, and whether it was the ACL's.
struct Copied {
    int error = 0;
    bool aclLost = false;
};

Copied KeepExtendedAttributes(int from, int to, bool withAcl) {
    Copied result;
    const auto fail = [&](std::string_view name, int error) {
        if (result.error == 0) result.error = error;
        if (name == kAccessAcl) result.aclLost = true;
    };
    std::vector<char> names, value;
    const ssize_t length = ReadGrowing(names, [&](char* buf, std::size_t size) { return ::flistxattr(from, buf, size); });
    if (length < 0) {
        // A file system without them has none to keep; else the ACL may be among those not read.
        if (errno != EOPNOTSUPP) fail(kAccessAcl, errno);
        return result;
    }
    for (std::size_t at = 0; at < static_cast<std::size_t>(length);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        if (!withAcl && name == kAccessAcl) continue;
        const ssize_t size =
            ReadGrowing(value, [&](char* buf, std::size_t n) { return ::fgetxattr(from, name, buf, n); });
        if (size < 0) {
            if (errno == ENODATA) continue;  // removed meanwhile
            if (!NotOurs(name, errno)) fail(name, errno);
            continue;
        }
        if (::fsetxattr(to, name, value.data(), static_cast<std::size_t>(size), 0) != 0 && !NotOurs(name, errno))
            fail(name, errno);
    }
    return result;
}

}  // namespace

int KeepAttributes(int from, const struct stat& st, int to) {
    struct stat now {};
    if (::fstat(to, &now) != 0) return errno;
    int error = 0;
    const bool owned = (now.st_uid == st.st_uid && now.st_gid == st.st_gid) || ::fchown(to, st.st_uid, st.st_gid) == 0;
    if (!owned) error = errno;
    // A folder's default ACL gives a new file one of its own, which is not the previous file's.
    bool aclLost = ::fremovexattr(to, kAccessAcl.data()) != 0 && errno != ENODATA && errno != EOPNOTSUPP;
    if (aclLost && error == 0) error = errno;
    // Under another owner or group, the group and other bits and an ACL's
    // entries would let in other people: the file keeps the owner's bits only.
    const Copied copied = KeepExtendedAttributes(from, to, owned);
    if (error == 0) error = copied.error;
    aclLost = aclLost || copied.aclLost;
    mode_t mode = st.st_mode & 07777;
    // Without its ACL, a file's group bits would be the ACL's mask, wider than its group's own entry may be.
    if (!owned || aclLost) mode &= 0700;
    // Last, widening the private mode of creation: the owner change before it
    // clears the set-user-ID bits, and an ACL it leaves as it was, its mask
    // being these group bits already.
    if (::fchmod(to, mode) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace stampwright
