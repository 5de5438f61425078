#include "ui/zone_catalog.h"

namespace stampwright {

TZoneCatalog::TZoneCatalog(const std::string& startSetting, QObject* parent) : QObject(parent) {
    connect(this, &TZoneCatalog::finished, this,
            [this](std::shared_ptr<Found> found) {
                if (reader_.joinable()) reader_.join();
                found_ = std::move(found);
                emit ready();
            },
            Qt::QueuedConnection);
    reader_ = std::thread([this, startSetting] {
        auto found = std::make_shared<Found>();
        for (const std::string& name : ZoneNames()) found->names << QString::fromStdString(name);
        try {
            found->local = TimeZone::Local();
        } catch (const TimeZoneError& e) {
            found->localProblem = e;
        }
        try {
            found->start = TimeZone::FromSetting(startSetting);
        } catch (const TimeZoneError& e) {
            found->startProblem = e;
        }
        emit finished(found, QPrivateSignal());
    });
}

TZoneCatalog::~TZoneCatalog() {
    // A queued report still on its way is dropped with this object.
    if (reader_.joinable()) reader_.join();
}

}  // namespace stampwright
