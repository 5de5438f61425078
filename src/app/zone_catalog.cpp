#include "app/zone_catalog.h"

#include "time/zone_search.h"

namespace stampwright {

TZoneCatalog::TZoneCatalog(const std::string& startSetting, QObject* parent) : QObject(parent) {
    background_.Run(
        [startSetting] {
            auto found = std::make_shared<Found>();
            const std::vector<std::string> names = ZoneNames();
            for (const std::string& name : names) found->names << QString::fromStdString(name);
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
            // Last, as it takes longest and needs ICU alone: the zone database is
            // done with when a program that ends meanwhile takes it down.
            found->searchKeys.reserve(names.size());
            for (const std::string& name : names) found->searchKeys.push_back(ZoneSearchKey(name));
            return std::shared_ptr<const Found>(std::move(found));
        },
        [this](std::shared_ptr<const Found> found, std::exception_ptr) {
            // No thread to read with, or no memory: no zones but UTC, as without a database.
            found_ = found ? std::move(found) : std::make_shared<const Found>();
            emit ready();
        });
}

TZoneCatalog::~TZoneCatalog() = default;

}  // namespace stampwright
