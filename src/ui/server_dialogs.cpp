// The questions asked while connecting to a server.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/bidi_text.h"
#include "ui/credits.h"
#include "ui/dialog_fit.h"
#include "ui/dialogs.h"
#include "ui/secret_dialog.h"
#include "ui/ssh_question_text.h"

namespace stampwright {

namespace {

// Gives the boxes below their common form. Plain text matters because host names and reasons come
// from outside: by default Qt shows text that looks like HTML as rich text.
QMessageBox& Prepare(QMessageBox& box, QWidget* parent, const QString& informative) {
    box.setInformativeText(informative);
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box, parent);
    return box;
}

// A warning that goes on only when asked to: Cancel is the default and Escape.
bool Confirm(QWidget* parent, const QString& text, const QString& informative, const QString& goOn) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(credits::ApplicationTitle), text, QMessageBox::NoButton,
                    parent);
    Prepare(box, parent, informative);
    QPushButton* accept = box.addButton(goOn, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // A button with its own label has no standard code for exec() to return, so the clicked button
    // itself is compared. A box closed without a click, as when StopWatch rejects it, counts as
    // no.
    return box.clickedButton() == accept;
}
}  // namespace

// Reached through TServerQuestions::UnknownHostKey(), which passes the host with its port and
// turns the answer into the connection's own type.
THostKeyAnswer TQtDialogs::AskHostKey(QWidget* parent, const QString& host, const QString& keyType,
                                      const QString& fingerprint) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(credits::ApplicationTitle),
                    tr("The authenticity of the server %1 cannot be established: its key is not among the known "
                       "hosts.")
                        .arg(Isolated(host)),
                    QMessageBox::NoButton, parent);
    // The fingerprint stays left to right in every language: it is compared character by character.
    Prepare(box, parent,
            tr("Its %1 key fingerprint is:\n%2\n\nConnect only if this is the fingerprint your server's "
               "administrator or hosting company gives for it.")
                .arg(keyType, Isolated(fingerprint)));
    // Both buttons have the same role, so only their pointers tell the two answers apart
    // afterwards.
    QPushButton* once = box.addButton(tr("Connect &Once"), QMessageBox::AcceptRole);
    QPushButton* remember = box.addButton(tr("Connect and &Remember"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    // Blocks the caller but runs an event loop of its own, so timers such as StopWatch's go on
    // behind the question.
    box.exec();
    if (box.clickedButton() == once) return THostKeyAnswer::ConnectOnce;
    if (box.clickedButton() == remember) return THostKeyAnswer::Remember;
    return THostKeyAnswer::Cancel;
}

// Empty words leave the dialog's detail line hidden. Nothing is returned when cancelled, while OK
// on an empty field gives an empty secret: callers can tell the two apart.
std::optional<remote::Secret> TQtDialogs::AskSecret(QWidget* parent, const QString& address, const QString& prompt,
                                                    bool again) {
    const TSshQuestion asked = TSshQuestionText::Secret(address, prompt, again);
    TSecretDialog dialog(parent, asked.heading, asked.words);
    dialog.setWindowTitle(QString::fromUtf8(credits::ApplicationTitle));
    KeepTitleWhole(dialog, parent);
    return dialog.Ask();
}

// TrustCertificate() calls this only when the stored fingerprint is missing or differs. trusted is
// that stored one, empty when there is none, and then the paragraph about replacing it is left
// out.
TCertificateAnswer TQtDialogs::AskTrustCertificate(QWidget* parent, const QString& host, const QString& fingerprint,
                                                   const QString& reason, const QString& trusted) {
    // Each translated text gets its arg() before the two are joined, so the %1 of the second
    // paragraph is still free for its own fingerprint.
    QString informative =
        tr("Its SHA-256 fingerprint is:\n%1\n\nTrust this certificate only if this is the fingerprint of your "
           "server's own certificate: once, until this window closes, or remembered for this server from now on.")
            .arg(Isolated(fingerprint));
    // A certificate also changes when someone is in between: never replace one unsaid.
    if (!trusted.isEmpty())
        informative += QStringLiteral("\n\n") +
                       tr("Another certificate of this server is trusted now, with the fingerprint:\n%1\nTrusting this one replaces it. A server's certificate changes when it is renewed, but also when someone intercepts the connection.")
                           .arg(Isolated(trusted));
    // One arg() call fills both places in a single pass; with chained calls, a "%2" inside the
    // host would be taken for a placeholder.
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(credits::ApplicationTitle),
                    tr("The certificate of %1 could not be verified: %2").arg(Isolated(host), reason),
                    QMessageBox::NoButton, parent);
    Prepare(box, parent, informative);
    QPushButton* once = box.addButton(tr("Trust &Once"), QMessageBox::AcceptRole);
    QPushButton* remember = box.addButton(tr("Trust and &Remember"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Whatever is not one of the two accepting buttons, a box closed without a click included,
    // falls through to Cancel.
    if (box.clickedButton() == once) return TCertificateAnswer::TrustOnce;
    if (box.clickedButton() == remember) return TCertificateAnswer::Remember;
    return TCertificateAnswer::Cancel;
}

// Nothing is remembered here: each call asks anew.
bool TQtDialogs::AskPlainFtp(QWidget* parent, const QString& address) {
    return Confirm(parent,
                   tr("%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way "
                      "can read them or change the file.")
                       .arg(Isolated(address)),
                   tr("Use an sftp:// or ftps:// address if the server offers one."), tr("Connect &Unencrypted"));
}

// TServerQuestions keeps a yes by address and then stops asking; a no leaves the question open for
// the next call.
bool TQtDialogs::AskReplaceInTwoSteps(QWidget* parent, const QString& address) {
    return Confirm(parent,
                   tr("The server of %1 cannot put the new file in the old one's place in one step: for a "
                      "moment, the site may find no news file.")
                       .arg(Isolated(address)),
                   tr("Save anyway?"), tr("&Save Anyway"));
}

// Even the label of the accepting button comes from the wording made for this prompt, so it can
// name what is agreed to.
bool TQtDialogs::AskSshConfirm(QWidget* parent, const QString& address, const QString& prompt) {
    const TSshQuestion asked = TSshQuestionText::Confirm(address, prompt);
    return Confirm(parent, asked.heading, asked.words, asked.goOn);
}

void TQtDialogs::ShowSshNotice(QWidget* parent, const QString& address, const QString& prompt) {
    // Only one notice is kept. The former is closed before notice_ is overwritten, or it would
    // stay on screen with nothing left here to close it.
    EndSshNotice();
    const TSshQuestion told = TSshQuestionText::Notice(address, prompt);
    // Not modal and not waited for: ssh goes on by itself, and then it goes.
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromUtf8(credits::ApplicationTitle), told.heading,
                                QMessageBox::NoButton, parent);
    // The box is on the heap because this returns while it is still shown; closing it then deletes
    // it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The window stays usable meanwhile. StopWatch looks at modal widgets only, so it does not
    // close this box: EndSshNotice() does.
    box->setWindowModality(Qt::NonModal);
    Prepare(*box, parent, told.words);
    notice_ = box;
    box->show();
}

void TQtDialogs::EndSshNotice() {
    // Does nothing when no notice is up, so it can be called at any time. The pointer is cleared
    // because close() gives the box up for deletion.
    if (notice_) notice_->close();
    notice_ = nullptr;
}

}  // namespace stampwright
