/*
 * Decodes the bytes in one stateless call, so a sequence cut short at the end isn't held back.
 */
#include "db/StoredText.h"

#include <QByteArrayView>
#include <QStringDecoder>

QString TextFromUtf8(const char* bytes, qsizetype length)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes, length));
}
