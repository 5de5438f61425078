#pragma once
#include <string_view>

namespace stampwright {

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or code
// points beyond U+10FFFF): the rule that decides whether file bytes are shown
// as UTF-8 or as Latin-1.
bool IsValidUtf8(std::string_view bytes);

}  // namespace stampwright
