/*
 * Moves an index inward from each end, so inner matches stay and wholly trimmed text becomes
 * empty.
 */
#include "ui/TrimText.h"

QString TrimText(const QString& text, bool (*isTrimmed)(char16_t))
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin).unicode()))
        ++begin;
    while (end > begin && isTrimmed(text.at(end - 1).unicode()))
        --end;
    return text.mid(begin, end - begin);
}
