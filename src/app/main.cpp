#include "app/CommandLine.h"
#include "app/QuilletApp.h"
#include "app/Translations.h"

#include <cstdio>

namespace {

// Read before any window system is reached, so that --help and --version need no display.
CommandLine ReadArgumentsWithoutDisplay(int& argc, char** argv)
{
    QCoreApplication reader(argc, argv);
    InstallTranslations(reader);
    return ReadCommandLine(QCoreApplication::arguments());
}

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

constexpr int WrongCommandLine = 2;

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine early = ReadArgumentsWithoutDisplay(argc, argv);
    if (early.outcome == CommandLine::Outcome::Help || early.outcome == CommandLine::Outcome::Version) {
        Print(stdout, early.text);
        return 0;
    }
    CQuilletApp application(argc, argv);
    InstallTranslations(application);
    // Read again once the application took the window system's own options (-platform, -style ...).
    const CommandLine line = ReadCommandLine(QCoreApplication::arguments());
    if (line.outcome != CommandLine::Outcome::Start) {
        Print(stderr, line.text);
        return WrongCommandLine;
    }
    return application.InitInstance(line.start);
}
