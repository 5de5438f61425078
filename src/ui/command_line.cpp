#include "ui/command_line.h"

#include <QCommandLineParser>

namespace stampwright {

std::optional<QString> FileFromCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Changes the publication dates of the articles in a Quorvel news file."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The news file to open (news.txt)."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        qCritical("stampwright: one file at a time, please.");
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
