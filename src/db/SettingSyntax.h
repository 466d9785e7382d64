#pragma once

#include <QString>

#include <optional>

struct ConnectionSettings;

// The settings that go into a connection string as values, by the dialog's field.
enum class ConnectionField { Server, Port, Database, UserName, FileName, TlsCaFile, TlsCertFile, TlsKeyFile };

// A setting that holds a character the driver or its client library reads as syntax of their
// own option lists (';', '=', '{', '}') or a control character.
struct SyntaxInSetting {
    ConnectionField field;
    QString value;
};

// True when value holds none of those characters.
bool IsPlainSettingValue(const QString& value);
// The first setting, in the dialog's order, that the connection string of databaseType would
// hold and that is not a plain value. The password is not checked: any text is a password,
// and the connection string braces it.
std::optional<SyntaxInSetting> FindSyntaxInSettings(const ConnectionSettings& settings, quint32 databaseType);
