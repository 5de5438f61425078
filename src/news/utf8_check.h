#pragma once
#include <string_view>

namespace stampwright {

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or code
// points beyond U+10FFFF): how find decides whether to search a row's bytes as
// UTF-8 or as Latin-1. The list's display decides with Qt's own decoder.
bool IsValidUtf8(std::string_view bytes);

}  // namespace stampwright
