// The window's side of the core dump test (core_dump_test.cpp): opens a news
// file over SFTP with a key whose passphrase it types into the real dialog,
// says "ready" once the file is open, and waits for its core to be taken.
//
// The passphrase comes XOR'ed, in hex, in STAMPWRIGHT_TYPED, and is decoded
// one character at a time as it is typed: no copy of it of this file's own is
// in memory, so that whatever the core holds is the program's.
// STAMPWRIGHT_KEEP_PLAIN=1 keeps such a copy, to show the search finds one.
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "remote/clients.h"
#include "ui/Unit1.h"
#include "ui/dialogs.h"
#include "ui/error_display.h"
#include "ui/secret_edit.h"

using namespace stampwright;

namespace {

constexpr unsigned char kMask = 0x5a;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) {
        std::cerr << name << " is not set\n";
        std::exit(2);
    }
    return value;
}

// The real dialogs, but for the address to open, which the test gives.
class AddressGiven : public TQtDialogs {
public:
    explicit AddressGiven(QString address) : address_(std::move(address)) {}
    std::optional<QString> InputQuery(QWidget*, const QString&, const QString&, const QString&) override {
        return address_;
    }

private:
    QString address_;
};

// Types the passphrase into the focused field of the dialog, key by key.
void TypeInto(QWidget* field, const std::string& hex) {
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const char pair[3] = {hex[i], hex[i + 1], 0};
        const char typed = static_cast<char>(std::strtoul(pair, nullptr, 16) ^ kMask);
        QTest::keyClick(field, typed);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

std::string* keptPlain = nullptr;  // the control run's copy

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings go where the parent says: it removes them, however this ends.
    TApplication app(argc, argv);
    SetErrorSink([](const QString& text, const QString& detail) {
        std::cerr << "error: " << text.toStdString() << "\n" << detail.toStdString() << "\n";
        std::exit(3);
    });

    const std::string typed = Environment("STAMPWRIGHT_TYPED");
    if (qEnvironmentVariableIntValue("STAMPWRIGHT_KEEP_PLAIN")) {
        keptPlain = new std::string;
        for (std::size_t i = 0; i + 1 < typed.size(); i += 2)
            *keptPlain += static_cast<char>(std::strtoul(typed.substr(i, 2).c_str(), nullptr, 16) ^ kMask);
    }
    remote::SftpSetup setup;
    setup.askpassProgram = Environment("STAMPWRIGHT_ASKPASS_PROGRAM");
    setup.extraOptions = {"-F", Environment("STAMPWRIGHT_SSH_CONFIG")};
    setup.onceKnownHosts = Environment("STAMPWRIGHT_ONCE_KNOWN_HOSTS");

    TForm1 form(std::make_shared<AddressGiven>(QString::fromStdString(Environment("STAMPWRIGHT_ADDRESS"))));
    form.Session1->SetClientMaker([setup](remote::Protocol) { return remote::MakeSftpClient(setup); });
    form.show();

    int asked = 0;
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Into the field itself: while the dialog comes up, focus may not be there yet.
        auto* field = dialog && dialog->isVisible() ? dialog->findChild<TSecretEdit*>() : nullptr;
        if (!field || !field->isVisible()) return;
        if (++asked > 1) {
            std::cerr << "asked a second time: the passphrase was refused or not remembered\n";
            std::exit(4);
        }
        TypeInto(field, typed);
    });
    answer.start();
    form.actOpenServer->trigger();
    const QDeadlineTimer deadline(60000);
    while (form.Files1->Busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    answer.stop();
    if (asked != 1 || form.ListView1->Model().rowCount() == 0) {
        std::cerr << "the file did not open after the passphrase (asked " << asked << ")\n";
        return 5;
    }
    std::cout << "ready " << form.ListView1->Model().rowCount() << std::endl;
    // Until the test has taken the core and closes our stdin.
    char ignored;
    while (::read(0, &ignored, 1) > 0) {
    }
    delete keptPlain;
    return 0;
}
