#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Beside the program: <prefix>/bin/quillet reads <prefix>/share/quillet/translations,
// and so do the programs of a build folder (its src/ and tests/).
QString OwnTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" QUILLET_TRANSLATIONS_FROM_PROGRAM);
}

void Install(QCoreApplication& application, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(), name, QStringLiteral("_"), folder))
        return;
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

void InstallTranslations(QCoreApplication& application)
{
    Install(application, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(application, QStringLiteral("quillet"), OwnTranslationsFolder());
}
