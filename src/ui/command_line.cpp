#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace stampwright {

namespace {
std::optional<QString>& NamedZone() {
    static std::optional<QString> zone;
    return zone;
}
}  // namespace

std::optional<QString> TimeZoneFromCommandLine() { return NamedZone(); }

std::optional<QString> FileFromCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "stampwright::CommandLine", "Changes the publication dates of the articles in a Quorvel news file."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("stampwright::CommandLine", "file"),
                                 QCoreApplication::translate("stampwright::CommandLine", "The news file to open (news.txt)."),
                                 QCoreApplication::translate("stampwright::CommandLine", "[FILE]"));
    const QCommandLineOption zone(
        QStringLiteral("time-zone"),
        QCoreApplication::translate("stampwright::CommandLine",
                                    "Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin "
                                    "(in any case), local for this computer's, or UTC. For this run it is every "
                                    "file's zone, over the one remembered for the file, which it does not "
                                    "change; without it a file is shown in its remembered zone, or in UTC."),
        QCoreApplication::translate("stampwright::CommandLine", "NAME"));
    parser.addOption(zone);
    parser.process(arguments);
    NamedZone() = parser.isSet(zone) ? std::optional<QString>(parser.value(zone)) : std::nullopt;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        qCritical("stampwright: %s",
                  qPrintable(QCoreApplication::translate("stampwright::CommandLine", "one file at a time, please.")));
        parser.showHelp(1);
    }
    if (files.isEmpty()) return std::nullopt;
    return files.constFirst();
}

bool AsksForHelpOrVersion(const QStringList& arguments) {
    static const QStringList kOptions{"-h", "-?", "--help", "--help-all", "-v", "--version"};
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i)
        if (kOptions.contains(arguments[i])) return true;
    return false;
}

}  // namespace stampwright
