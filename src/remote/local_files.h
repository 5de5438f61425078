#pragma once
#include <filesystem>

namespace stampwright::remote {

// Whether two local files hold the same bytes.
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace stampwright::remote
