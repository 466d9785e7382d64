/*
 * Finds the first connection setting with a character that could be read as connection string
 * syntax. FindSyntaxInSettings lists the fields with their values in a fixed order and puts each
 * through IsPlainSettingValue; the first that fails is returned with its field.
 */
#include "db/SettingSyntax.h"

#include "db/DatabaseConnector.h"

#include <algorithm>

bool IsPlainSettingValue(const QString& value)
{
    // An empty value has no unit to object to and so counts as plain.
    return std::none_of(value.cbegin(), value.cend(), [](QChar unit) {
        return unit == u';' || unit == u'=' || unit == u'{' || unit == u'}' ||
               unit.category() == QChar::Other_Control || unit.category() == QChar::Other_Format ||
               unit.category() == QChar::Separator_Line || unit.category() == QChar::Separator_Paragraph;
    });
}

std::optional<SyntaxInSetting> FindSyntaxInSettings(const ConnectionSettings& settings, quint32 databaseType)
{
    // The file name is a value of the file-based forms only, the TLS files of the MySQL form with TLS.
    const bool usesFile = databaseType >= 1 && databaseType <= 4;
    const bool usesTlsFiles = databaseType == 7 && UsesTls(settings);
    // Takes the place of a file setting that this database type does not use. Being empty it
    // passes the check, so a path left over from another type does not stop the connection.
    const QString none;
    const struct {
        ConnectionField field;
        const QString& value;
    } values[] = {
        {ConnectionField::Server, settings.hostName},
        {ConnectionField::Port, settings.hostPort},
        {ConnectionField::Database, settings.database},
        {ConnectionField::UserName, settings.userName},
        {ConnectionField::FileName, usesFile ? settings.fileName : none},
        {ConnectionField::TlsCaFile, usesTlsFiles ? settings.tls.caFile : none},
        {ConnectionField::TlsCertFile, usesTlsFiles ? settings.tls.certFile : none},
        {ConnectionField::TlsKeyFile, usesTlsFiles ? settings.tls.keyFile : none},
    };
    for (const auto& value : values) {
        if (!IsPlainSettingValue(value.value))
            return SyntaxInSetting{value.field, value.value};
    }
    return std::nullopt;
}
