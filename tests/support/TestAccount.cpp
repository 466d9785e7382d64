/*
 * Reads the user name of the process's real user from the system and swaps letter case in any
 * text.
 */
#include "TestAccount.h"

#include <pwd.h>
#include <unistd.h>

QString AccountOfThisProcess()
{
    const passwd* entry = getpwuid(getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString SwapLetterCase(const QString& text)
{
    QString swapped;
    for (const QChar character : text)
        swapped += character.isUpper() ? character.toLower() : character.toUpper();
    return swapped;
}
