#pragma once
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "time/time_zone.h"
#include "app/background.h"

namespace stampwright {

// What the window needs of the time-zone database before it can offer its
// zones: every name, this computer's zone and the zone to start in. Reading
// them lists the database's folder and reads zone files, so it is done once,
// on a thread of its own, when the window is made; ready() says when.
class TZoneCatalog : public QObject {
    Q_OBJECT
public:
    struct Found {
        QStringList names;  // empty without a database
        std::vector<std::string> searchKeys;  // each name's ZoneSearchKey, folded here since folding is slow to start
        std::optional<TimeZone> local;
        std::optional<TimeZoneError> localProblem;
        TimeZone start;  // UTC where the start setting could not be had
        std::optional<TimeZoneError> startProblem;
    };

    // startSetting: as TimeZone::FromSetting reads it.
    explicit TZoneCatalog(const std::string& startSetting, QObject* parent = nullptr);
    ~TZoneCatalog() override;

    bool Ready() const { return found_ != nullptr; }
    // Valid once Ready().
    const Found& Result() const { return *found_; }

signals:
    void ready();

private:
    // Brings the reader's result here; dropped if this goes first.
    TBackground background_;
    std::shared_ptr<const Found> found_;
};

}  // namespace stampwright
