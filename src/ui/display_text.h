#pragma once
#include <QString>

#include <string_view>

namespace stampwright {

// File bytes for display: UTF-8 when they are valid UTF-8, else Latin-1.
QString DisplayText(std::string_view bytes);

}  // namespace stampwright
