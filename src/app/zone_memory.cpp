/*
 * Keeps a map from file to zone setting under one settings key, reading and rewriting it whole,
 * and notes which files were given a zone in this run.
 */
#include "app/zone_memory.h"

#include <QFileInfo>
#include <QVariantMap>

#include "app/server_copy.h"
#include "app/settings_store.h"

namespace stampwright {

namespace {

// File paths to their zone settings, all under one key.
const QString kZonesKey = QStringLiteral("timeZones/byFile");

// A relative path and its full form share one entry; a server address stays as it is, since
// QFileInfo would take it for a local path.
QString ZoneKey(const QString& path) { return IsServerPath(path) ? path : QFileInfo(path).absoluteFilePath(); }

}  // namespace

std::optional<std::string> TZoneMemory::For(const QString& path) const {
    const QVariant remembered = settings_.value(kZonesKey).toMap().value(ZoneKey(path));
    if (!remembered.isValid()) return std::nullopt;
    return remembered.toString().toStdString();
}

void TZoneMemory::Remember(const QString& path, const std::string& setting) {
    QVariantMap zones = settings_.value(kZonesKey).toMap();
    zones.insert(ZoneKey(path), QString::fromStdString(setting));
    settings_.setValue(kZonesKey, zones);
    chosenNow_.insert(ZoneKey(path));
}

std::string TZoneMemory::SettingFor(const QString& path, const std::optional<std::string>& commandLine) const {
    // With zone X on the command line, a file shows in X until Remember stores Y for it, and in Y
    // from then on.
    if (commandLine && !chosenNow_.contains(ZoneKey(path))) return *commandLine;
    return For(path).value_or("UTC");
}

}  // namespace stampwright
