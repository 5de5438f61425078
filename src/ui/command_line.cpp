#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace stampwright {

std::optional<QString> FileFromCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "stampwright::CommandLine", "Changes the publication dates of the articles in a Quorvel news file."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("stampwright::CommandLine", "file"),
                                 QCoreApplication::translate("stampwright::CommandLine", "The news file to open (news.txt)."),
                                 QCoreApplication::translate("stampwright::CommandLine", "[FILE]"));
    parser.process(arguments);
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
