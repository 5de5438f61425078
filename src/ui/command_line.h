#pragma once
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace stampwright {

// Reads the program's arguments: `stampwright [--time-zone NAME] [FILE]`.
// --help and --version print their text and end the program, as does a wrong
// argument (with its message). Returns the file to load, if one was named.
std::optional<QString> FileFromCommandLine(const QStringList& arguments);

// The zone the arguments last read named with --time-zone, as typed: the
// zone a window starts in and gives every file it opens, over the zone
// remembered for the file, which it leaves as it is.
std::optional<QString> TimeZoneFromCommandLine();

// Whether the arguments ask for --help or --version, which need no window system.
bool AsksForHelpOrVersion(const QStringList& arguments);

}  // namespace stampwright
