#pragma once
#include "news/file_identity.h"

namespace stampwright {

// The open file a descriptor refers to; an empty identity when the system cannot tell.
FileIdentity IdentityOfDescriptor(int fd);

}  // namespace stampwright
