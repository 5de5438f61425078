#include "ui/zone_catalog.h"

namespace stampwright {

TZoneCatalog::TZoneCatalog(const std::string& startSetting, QObject* parent) : QObject(parent) {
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
        {
            std::lock_guard lock(mutex_);
            handed_ = std::move(found);
        }
        // By name: the call is then made and read inside Qt alone.
        QMetaObject::invokeMethod(this, "Finish", Qt::QueuedConnection);
    });
}

void TZoneCatalog::Finish() {
    if (reader_.joinable()) reader_.join();
    {
        std::lock_guard lock(mutex_);
        found_ = std::move(handed_);
    }
    emit ready();
}

TZoneCatalog::~TZoneCatalog() {
    // A queued report still on its way is dropped with this object.
    if (reader_.joinable()) reader_.join();
}

}  // namespace stampwright
