/*
 * Loads a program file's version block from an ELF section and decodes its little-endian values on
 * a host of either byte order. ReadVersionResource must run first: it keeps the block and picks
 * the translation, from which QueryString builds the path of the string table it searches.
 */
#include "platform/ModuleVersion.h"

#include "platform/ElfSectionReader.h"
#include "platform/VersionBlock.h"

#include <QByteArrayView>
#include <QtEndian>

namespace {
constexpr int FixedFieldCount = 13;
// A field added to the struct without raising the count stops the build here.
static_assert(sizeof(CModuleVersion::FixedFileInfo) == FixedFieldCount * sizeof(quint32));
constexpr qsizetype FixedInfoSize = FixedFieldCount * 4;
constexpr qsizetype TranslationSize = 4;
} // namespace

bool CModuleVersion::ReadVersionResource(const QString& modulePath)
{
    // Cleared first, so that a failed read leaves no values from an earlier file.
    m_translation = Translation();
    m_fixedInfo = FixedFileInfo();
    m_pVersionInfo = ReadElfSection(modulePath, QByteArray(QUILLET_VERSION_SECTION), VersionBlock::MaxSize);
    if (!m_pVersionInfo || m_pVersionInfo->isEmpty()) {
        m_pVersionInfo.reset();
        return false;
    }
    // From here on the block is kept even when the result is false, so HasVersionInfo can be true
    // after a failed read.
    const std::optional<QByteArray> fixed = VersionBlock::QueryValue(*m_pVersionInfo, QStringLiteral("\\"));
    if (!fixed || fixed->size() < FixedInfoSize)
        return false;
    quint32 fields[FixedFieldCount];
    for (int i = 0; i < FixedFieldCount; ++i)
        fields[i] = qFromLittleEndian<quint32>(fixed->constData() + 4 * i);
    m_fixedInfo = FixedFileInfo{fields[0], fields[1], fields[2], fields[3],  fields[4],  fields[5], fields[6],
                                fields[7], fields[8], fields[9], fields[10], fields[11], fields[12]};
    const std::optional<QByteArray> translation =
        VersionBlock::QueryValue(*m_pVersionInfo, QStringLiteral("\\VarFileInfo\\Translation"));
    // Without a translation entry the defaults stay, language 0 and code page 1252, and
    // QueryString looks under "000004e4".
    if (translation && translation->size() >= TranslationSize) {
        const QByteArrayView words = *translation; // see WordAt in VersionBlock.cpp
        m_translation.language = qFromLittleEndian<quint16>(words.data());
        m_translation.codePage = qFromLittleEndian<quint16>(words.data() + 2);
    }
    return m_fixedInfo.dwSignature == FixedSignature;
}

QString CModuleVersion::QueryString(const QString& key) const
{
    if (!m_pVersionInfo)
        return QString();
    // The key is inserted last, so percent signs in it are not taken for placeholders.
    const QString subBlock = QStringLiteral("\\StringFileInfo\\%1%2\\%3")
                                 .arg(m_translation.language, 4, 16, QChar(u'0'))
                                 .arg(m_translation.codePage, 4, 16, QChar(u'0'))
                                 .arg(key);
    const std::optional<QByteArray> value = VersionBlock::QueryValue(*m_pVersionInfo, subBlock);
    if (!value)
        return QString();
    QString text;
    // Stops at the first zero unit or the end of the value; an odd last byte is ignored, so 5
    // bytes give at most two units.
    for (qsizetype offset = 0; offset + 2 <= value->size(); offset += 2) {
        const auto unit = qFromLittleEndian<quint16>(value->constData() + offset);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}
