#pragma once
#include <QString>

#include <optional>
#include <string>

class QSettings;

namespace stampwright {

// The zone each file was last shown in, kept in the settings: sites differ,
// so each file keeps its own. A local file is known by its full path, a file
// on a server by its address.
class TZoneMemory {
public:
    explicit TZoneMemory(QSettings& settings) : settings_(settings) {}

    // The zone setting (see TimeZone::Setting) remembered for path, if any.
    std::optional<std::string> For(const QString& path) const;
    void Remember(const QString& path, const std::string& setting);

private:
    QSettings& settings_;
};

}  // namespace stampwright
