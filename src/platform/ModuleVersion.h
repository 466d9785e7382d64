#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads the version information of a program file: its fixed part, its first
// translation and the strings of that translation's table.
class CModuleVersion {
public:
    // The 13 fields of the fixed part, in the order the block holds them.
    struct FixedFileInfo {
        quint32 dwSignature = 0;
        quint32 dwStrucVersion = 0;
        quint32 dwFileVersionMS = 0;
        quint32 dwFileVersionLS = 0;
        quint32 dwProductVersionMS = 0;
        quint32 dwProductVersionLS = 0;
        quint32 dwFileFlagsMask = 0;
        quint32 dwFileFlags = 0;
        quint32 dwFileOS = 0;
        quint32 dwFileType = 0;
        quint32 dwFileSubtype = 0;
        quint32 dwFileDateMS = 0;
        quint32 dwFileDateLS = 0;
    };

    struct Translation {
        quint16 language = 0;
        quint16 codePage = 1252;
    };

    static constexpr quint32 FixedSignature = 0xFEEF04BD;

    // True when the file at modulePath carries version information with a valid fixed part.
    bool ReadVersionResource(const QString& modulePath);
    // The named entry of the first translation's string table; empty when there is none.
    QString QueryString(const QString& key) const;

    const FixedFileInfo& GetFixedInfo() const { return m_fixedInfo; }
    const Translation& GetTranslation() const { return m_translation; }
    bool HasVersionInfo() const { return m_pVersionInfo.has_value(); }

private:
    FixedFileInfo m_fixedInfo;
    std::optional<QByteArray> m_pVersionInfo;
    Translation m_translation;
};
