/*
 * Turns the argument list into a CommandLine that says how to go on, without printing or exiting
 * itself. The checks run in a fixed order and the first that applies decides: parse errors, help,
 * version, stray arguments, then the option values. So --help wins over a bad --issue, but not
 * over an unknown option.
 */
#include "app/CommandLine.h"

#include "app/CommandLineTexts.h"
#include "platform/Product.h"

#include <QCommandLineParser>

namespace {

namespace Texts = CommandLineTexts;

CommandLine Failed(const QString& reason)
{
    return {CommandLine::Outcome::Error,
            reason + u'\n' + Texts::SeeHelp.arg(QString::fromUtf16(Product::ProgramName)) + u'\n',
            {}};
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::Description);
    // Qt's own help option would also offer --help-all, for options the client does not document.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Texts::HelpHelp);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, Texts::VersionHelp);
    const QCommandLineOption settings(QStringLiteral("settings"), Texts::SettingsHelp, Texts::SettingsValue);
    const QCommandLineOption issue(QStringLiteral("issue"), Texts::IssueHelp, Texts::IssueValue);
    parser.addOptions({help, version, settings, issue});

    // parse() only reports an error, where process() would print it and end the program.
    if (!parser.parse(arguments))
        return Failed(parser.errorText());
    if (parser.isSet(help))
        return {CommandLine::Outcome::Help, parser.helpText(), {}};
    if (parser.isSet(version))
        return {CommandLine::Outcome::Version,
                QStringLiteral("%1 %2\n").arg(QString::fromUtf16(Product::ProgramName),
                                              QString::fromUtf16(Product::VersionText)),
                {}};
    if (!parser.positionalArguments().isEmpty())
        return Failed(Texts::UnexpectedArgument.arg(parser.positionalArguments().constFirst()));

    CommandLine line;
    if (parser.isSet(settings)) {
        line.start.settingsFolder = parser.value(settings);
        // Refused because an empty folder in StartRequest stands for the default one, so
        // "--settings=" would pass unnoticed.
        if (line.start.settingsFolder.isEmpty())
            return Failed(Texts::SettingsEmpty);
    }
    if (parser.isSet(issue)) {
        bool ok = false;
        // toUInt clears ok for "abc", "-3" and 4294967296, which is past 32 bits. Zero converts
        // but is refused, since it means no issue in StartRequest.
        line.start.issueId = parser.value(issue).toUInt(&ok);
        if (!ok || line.start.issueId == 0)
            return Failed(Texts::IssueInvalid.arg(parser.value(issue)));
    }
    return line;
}
