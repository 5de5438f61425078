#pragma once
#include <QSet>
#include <QString>

#include <optional>
#include <string>

namespace stampwright {

class TSettings;

// The zone each file was last shown in, kept in the settings: sites differ,
// so each file keeps its own. A local file is known by its full path, a file
// on a server by its address.
class TZoneMemory {
public:
    explicit TZoneMemory(TSettings& settings) : settings_(settings) {}

    // The zone setting (see TimeZone::Setting) remembered for path, if any.
    std::optional<std::string> For(const QString& path) const;
    void Remember(const QString& path, const std::string& setting);
    // The zone setting to show path in: the one chosen for it since this
    // memory was made, else the command line's (which holds for the run but
    // is not remembered), else the one remembered, else UTC.
    std::string SettingFor(const QString& path, const std::optional<std::string>& commandLine) const;

private:
    TSettings& settings_;
    QSet<QString> chosenNow_;  // the keys Remember was given in this run
};

}  // namespace stampwright
