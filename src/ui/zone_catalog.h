#pragma once
#include <QObject>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "time/time_zone.h"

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
    Q_INVOKABLE void Finish();

    std::thread reader_;
    std::shared_ptr<Found> found_;
    // Handed over under a lock of ours: Qt's queue between threads locks in
    // ways the thread sanitizer cannot see.
    std::mutex mutex_;
    std::shared_ptr<Found> handed_;
};

}  // namespace stampwright
