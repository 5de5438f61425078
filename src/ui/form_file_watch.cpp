// What the main window does when another program changed its file: the bar
// above the list and its commands.
#include <QApplication>
#include <QFileInfo>

#include <algorithm>

#include "ui/Unit1.h"
#include "ui/bidi_text.h"
#include "ui/error_display.h"
#include "app/server_copy.h"

namespace stampwright {

namespace {

// The flow merges once it has a Merge(); until then the bar's Merge stays greyed.
template <typename Flow>
constexpr bool kFlowMerges = requires(Flow& flow) { flow.Merge(); };

// A template so that the branch not taken is never instantiated: in an ordinary function the call
// to Merge() would have to compile even for a flow without one. For such a flow this does nothing.
template <typename Flow>
void MergeThrough(Flow& flow) {
    if constexpr (kFlowMerges<Flow>) flow.Merge();
}

}  // namespace

// Ties the watch's reports to the bar and the bar's three buttons to their handlers. ChangedBar1
// must exist already, as its Merge button is used here.
void TForm1::BuildFileWatch() {
    Watch1 = new TFileWatch(this);
    Watch1->SetMayCheck([this] { return MayCheckFile(); });
    connect(Watch1, &TFileWatch::changed, this, &TForm1::FileChanged);
    connect(Watch1, &TFileWatch::restored, this, [this] { ChangedBar1->Show(QString()); });
    connect(Watch1, &TFileWatch::changedOnServer, this, [this](const QString& path) {
        // A report can arrive when another file has been loaded since; it must not be shown as
        // news of the current one.
        if (path != Session1->Path()) return;
        const QString name = Isolated(QString::fromStdString(ServerAddress(path).FileName()));
        ChangedBar1->Show(tr("%1 was changed on the server.").arg(name));
    });
    ChangedBar1->btnMerge->setEnabled(kFlowMerges<TFileFlow>);
    connect(ChangedBar1, &TChangedBar::mergeAsked, this, [this] { RunHandler([this] { MergeChangedFile(); }); });
    connect(ChangedBar1, &TChangedBar::reloadAsked, this, [this] { RunHandler([this] { ReloadChangedFile(); }); });
    connect(ChangedBar1, &TChangedBar::keepAsked, this, &TForm1::KeepChangedFile);
}

// Asked at each check, not once. Files1 is dereferenced, so the file flow must be built before the
// first check can take place.
bool TForm1::MayCheckFile() const {
    return isActiveWindow() && !QApplication::activeModalWidget() && !Files1->Busy();
}

// Makes the state the file was just read or written in the one that later checks compare with, and
// takes away any notice about the state before it.
void TForm1::WatchLoadedFile() {
    ChangedBar1->Show(QString());
    const QString path = Session1->Path();
    if (path.isEmpty()) return Watch1->Stop();
    if (IsServerPath(path)) {
        const remote::FileState* state = Session1->ServerState();
        // Without a known server state there is nothing to compare with, so the file goes
        // unwatched.
        if (!state) return Watch1->Stop();
        return Watch1->WatchServer(path, *state, Session1->ServerAccess());
    }
    Watch1->Watch(path, Session1->Document().OnDisk());
}

// Without counts the text says only that the file changed. With them, 3 added and 1 removed gives
// "3 articles added, 1 removed", and a side that is 0 is left out.
void TForm1::FileChanged(const QString& path, std::optional<TArticleCounts> counts) {
    if (path != Session1->Path()) return;
    const QString name = Isolated(QFileInfo(path).fileName());
    QString text;
    if (!counts) {
        text = tr("%1 was changed by another program.").arg(name);
    } else if (counts->added == 0 && counts->removed == 0) {
        text = tr("%1 was changed by another program: the same articles, with other dates or in another order.")
                   .arg(name);
    } else {
        // tr takes its number as an int, so larger counts are held at INT_MAX instead of wrapping
        // to a negative number.
        const int added = static_cast<int>(std::min<std::size_t>(counts->added, INT_MAX));
        const int removed = static_cast<int>(std::min<std::size_t>(counts->removed, INT_MAX));
        // One has a string of its own because the untranslated text has no plural forms: "%n
        // articles added" would read "1 articles added".
        const QString addedText = added == 1 ? tr("1 article added") : tr("%n articles added", nullptr, added);
        if (removed == 0) {
            text = tr("%1 was changed by another program: %2.").arg(name, addedText);
        } else if (added == 0) {
            const QString removedText =
                removed == 1 ? tr("1 article removed") : tr("%n articles removed", nullptr, removed);
            text = tr("%1 was changed by another program: %2.").arg(name, removedText);
        } else {
            const QString alsoRemoved = removed == 1 ? tr("1 removed") : tr("%n removed", nullptr, removed);
            text = tr("%1 was changed by another program: %2, %3.").arg(name, addedText, alsoRemoved);
        }
    }
    ChangedBar1->Show(text);
}

void TForm1::MergeChangedFile() { MergeThrough(*Files1); }

// Unsaved changes are lost only after the user agrees; a clean list is reloaded without a
// question.
void TForm1::ReloadChangedFile() {
    if (Files1->Busy()) return;  // the file's own work ends first
    if (!Session1->IsClean()) {
        // The question names a number of changes. When StepsFromClean gives none, the history's
        // index stands in, raised to at least 1: an index of 4 says 4, an index of 0 says 1.
        const std::size_t steps =
            Session1->History().StepsFromClean().value_or(std::max<std::size_t>(Session1->History().Index(), 1));
        const int changes = static_cast<int>(std::min<std::size_t>(steps, INT_MAX));
        if (!dialogs_->AskReloadDropping(this, QFileInfo(Session1->Path()).fileName(), changes)) return;
    }
    Files1->ReloadDroppingChanges();
}

// Only the notice goes: nothing is read or written, and the watch is left as it is.
void TForm1::KeepChangedFile() {
    ChangedBar1->Show(QString());
    ListView1->setFocus(Qt::OtherFocusReason);  // the bar's button that had it is gone
}

}  // namespace stampwright
