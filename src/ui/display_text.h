#pragma once
#include <QString>

#include <string_view>

namespace stampwright {

// File bytes for display: UTF-8 when they are valid UTF-8, else Latin-1.
QString DisplayText(std::string_view bytes);

// Control characters as their visible pictures (NUL as U+2400 "␀"), so that a
// message quoting file bytes is shown whole.
QString VisibleControls(QString text);

}  // namespace stampwright
