// The main window's time zone: the one every date is shown and read in,
// chosen from the View menu or the command line and remembered per file.
#include <QActionGroup>
#include <QFrame>
#include <QMenu>
#include <QStatusBar>

#include <algorithm>

#include "time/date_text.h"
#include "time/local_clock.h"
#include "time/stamp_conversion.h"
#include "ui/Unit1.h"
#include "ui/bidi_text.h"
#include "ui/command_line.h"
#include "ui/locale_settings.h"

namespace stampwright {

namespace {

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TForm1::BuildZoneMenu(QMenu* view) {
    ZoneMenu = view->addMenu(tr("&Time Zone"));
    auto* group = new QActionGroup(this);
    actZoneUtc = ZoneMenu->addAction(tr("&UTC"));
    actZoneLocal = ZoneMenu->addAction(QString());
    ZoneMenu->addSeparator();
    actZoneOther = ZoneMenu->addAction(tr("&Other\u2026"));
    for (QAction* a : {actZoneUtc, actZoneLocal, actZoneOther}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    ZoneMenu->setAccessibleName(QString(ZoneMenu->title()).remove(u'&'));
    if (const std::optional<QString> named = TimeZoneFromCommandLine()) commandLineZone_ = named->toStdString();
    startZone_ = commandLineZone_.value_or("UTC");
    // Read off the window's thread: the names list the database's folder,
    // and a zone's first use reads its file.
    ZoneCatalog1 = new TZoneCatalog(startZone_, this);
    connect(ZoneCatalog1, &TZoneCatalog::ready, this, &TForm1::ZoneCatalogReady);
}

void TForm1::BuildZonePanel() {
    ZonePanel = new QLabel(StatusBar1);
    ZonePanel->setTextFormat(Qt::PlainText);
    ZonePanel->setFrameShape(QFrame::StyledPanel);
    ZonePanel->setFrameShadow(QFrame::Sunken);
    ZonePanel->setAccessibleDescription(tr("The time zone the dates are shown and read in"));
    StatusBar1->addPermanentWidget(ZonePanel);
}

void TForm1::ZoneCatalogReady() {
    const TZoneCatalog::Found& found = ZoneCatalog1->Result();
    if (!zoneChosen_) {
        if (found.startProblem) ShowZoneProblem(*found.startProblem);
        zone_ = found.start;
    }
    ShowZone();
}

void TForm1::ShowZone() {
    const std::int64_t now = UnixNow();
    ZonePanel->setText(FromUtf8(ZoneCaption(zone_, now)));
    ZonePanel->setAccessibleName(ZonePanel->text());
    // This computer's zone by its name, once known; one that cannot be used is greyed out.
    QString local = QStringLiteral("\u2026");
    bool localUsable = false;
    if (ZoneCatalog1->Ready()) {
        const TZoneCatalog::Found& found = ZoneCatalog1->Result();
        if (found.local) local = FromUtf8(found.local->Name());
        if (found.localProblem && found.localProblem->What() == TimeZoneError::Kind::UnknownLocalZone)
            local = FromUtf8(found.localProblem->Name());  // the TZ rule or the name the database lacks
        localUsable = found.local.has_value();
        actZoneOther->setEnabled(!found.names.isEmpty());  // without a database: UTC alone
    }
    actZoneLocal->setText(tr("&This computer's zone (%1)").arg(local));
    actZoneLocal->setEnabled(localUsable);
    actZoneUtc->setChecked(zone_.kind() == TimeZone::Kind::Utc);
    actZoneLocal->setChecked(zone_.kind() == TimeZone::Kind::Local);
    actZoneOther->setChecked(zone_.kind() == TimeZone::Kind::Named);
    // The converter starts with the present moment in the zone, until something is typed there.
    if (!Edit2->isModified()) Edit2->setText(FromUtf8(DateTimeText(WallDateTime(zone_, now))));
}

void TForm1::ChooseZone(const TimeZone& zone) {
    zoneChosen_ = true;
    zone_ = zone;
    Session1->SetZone(zone);
    const QString path = Session1->Path();
    if (!path.isEmpty() && !Session1->Busy()) Zones1->Remember(path, zone.Setting());
    ShowZone();
}

void TForm1::ZoneUtcClick() { ChooseZone(TimeZone::Utc()); }

void TForm1::ZoneLocalClick() {
    if (ZoneCatalog1->Ready() && ZoneCatalog1->Result().local)
        ChooseZone(*ZoneCatalog1->Result().local);
    else
        ShowZone();  // the marks as they were
}

void TForm1::ZoneOtherClick() {
    const std::optional<QString> name = dialogs_->AskTimeZone(this, *ZoneCatalog1, FromUtf8(zone_.Name()));
    if (!name) {
        ShowZone();  // the marks as they were
        return;
    }
    try {
        ChooseZone(TimeZone::Named(name->toStdString()));
    } catch (const TimeZoneError& e) {
        ShowZone();
        ShowZoneProblem(e);
    }
}

std::string TForm1::ZoneSettingFor(const QString& path) const {
    return Zones1->SettingFor(path, commandLineZone_);
}

void TForm1::AdoptLoadedZone() {
    zoneChosen_ = true;
    zone_ = Session1->Items().Zone();
    ShowZone();
    if (Session1->ZoneProblem()) ShowZoneProblem(*Session1->ZoneProblem());
}

void TForm1::ShowZoneProblem(const TimeZoneError& problem) {
    // The command line's zone is every file's for the run: its problem, and
    // any other, is said once.
    const std::pair<TimeZoneError::Kind, std::string> said{problem.What(), problem.Name()};
    if (std::find(zoneProblemsSaid_.begin(), zoneProblemsSaid_.end(), said) != zoneProblemsSaid_.end()) return;
    zoneProblemsSaid_.push_back(said);
    const QString name = Isolated(FromUtf8(problem.Name()));
    switch (problem.What()) {
    case TimeZoneError::Kind::UnknownZone:
        dialogs_->ShowMessage(this, tr("There is no time zone %1.").arg(name), tr("The dates are shown in UTC."));
        break;
    case TimeZoneError::Kind::NoDatabase:
        dialogs_->ShowMessage(this, tr("This system has no time-zone database, so only UTC is available."),
                              tr("The dates are shown in UTC."));
        break;
    case TimeZoneError::Kind::UnknownLocalZone:
        dialogs_->ShowMessage(this, tr("This computer's time zone %1 is not in the time-zone database.").arg(name),
                              tr("The dates are shown in UTC."));
        break;
    }
}

}  // namespace stampwright
