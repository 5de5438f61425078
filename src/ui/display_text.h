#pragma once
#include <QString>

#include <cstddef>
#include <string_view>

namespace stampwright {

// File bytes for display: UTF-8 when they are valid UTF-8, else Latin-1.
QString DisplayText(std::string_view bytes);

// The same, cut to at most `limit` characters and marked with "…" when cut,
// so that a line of megabytes costs no more to show than its first screenful.
QString DisplayText(std::string_view bytes, qsizetype limit);

// Control characters as their visible pictures (NUL as U+2400 "␀"), so that a
// message quoting file bytes is shown whole.
QString VisibleControls(QString text);

// The same, but a line break (LF or CR LF) stays a break: for the messages of
// a program that writes several lines, as ssh does. Breaks at the end go.
QString VisibleLines(QString text);

}  // namespace stampwright
