#include "db/LoginMethods.h"

#include "db/SettingSyntax.h"

#include <QDir>
#include <QTemporaryDir>

QString BuiltInLoginMethodsFolder()
{
    // Made once, kept for the whole run, removed at its end.
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quillet-login-XXXXXX"));
    static const QString path = folder.isValid() && IsPlainSettingValue(folder.path()) ? folder.path() : QString();
    return path;
}
