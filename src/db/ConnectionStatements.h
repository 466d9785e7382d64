#pragma once

#include "db/SqlFormat.h"

// The texts the connector sends before any statement of the model: the
// connection string and the session set-up (the model's statements are in
// model/Statements.h), each with the kinds of its arguments (see SqlFormat.h).
namespace Sql {

// Session set-up right after connecting: every literal the client builds relies
// on backslash escapes, so a server-wide NO_BACKSLASH_ESCAPES is switched off.
// The MySQL driver sends it itself (ConnectionStringForm::MySqlSession), without the semicolon.
#define QUILLET_ALLOW_BACKSLASH_ESCAPES                                                                                \
    u"SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), "                        \
    u"',NO_BACKSLASH_ESCAPES,', ','))"
inline constexpr SqlStatement<> AllowBackslashEscapes{QUILLET_ALLOW_BACKSLASH_ESCAPES u";"};
// The MySQL form's set-up also sets every text to go to the server and come back as UTF-8,
// whatever the server's default or its init_connect set for the session; sent with the driver's
// own statements, it costs no round trip of its own.
inline constexpr SqlStatement<> SessionSetUp{
    QUILLET_ALLOW_BACKSLASH_ESCAPES u"; SET SESSION character_set_client = 'utf8mb4', "
                                    u"character_set_connection = 'utf8mb4', character_set_results = 'utf8mb4'"};
#undef QUILLET_ALLOW_BACKSLASH_ESCAPES

// The driver runs the set-up without telling whether it took, so the connector reads the three
// settings back, in this order.
inline constexpr SqlStatement<> SelectSessionCharacterSets{
    u"SELECT @@SESSION.character_set_client, @@SESSION.character_set_connection, "
    u"@@SESSION.character_set_results;"};
inline constexpr char16_t SessionCharacterSet[] = u"utf8mb4";

// Whether the open connection is encrypted: the cipher, empty when it is not.
inline constexpr SqlStatement<> SelectSessionCipher{u"SHOW SESSION STATUS LIKE 'Ssl_cipher';"};

} // namespace Sql

// Connection-string forms by database type ("dbtype"); each %s is a setting as it
// is (the connector refuses settings that hold syntax, and braces the password).
namespace ConnectionStringForm {
using SqlKind::Setting;
inline constexpr SqlStatement<Setting> DBase{u"Driver={Microsoft dBASE Driver (*.dbf)};DriverID=277;Dbq=%s;"};
inline constexpr SqlStatement<Setting> Excel{u"Driver={Microsoft Excel Driver (*.xls)};DriverId=790;Dbq=%s;"};
inline constexpr SqlStatement<Setting> Text{
    u"Driver={Microsoft Text Driver (*.txt; *.csv)};Dbq=%s;Extensions=asc,csv,tab,txt;"};
inline constexpr SqlStatement<Setting, Setting> FoxPro{
    u"Driver={Microsoft Visual Foxpro Driver};UID=%s;SourceType=DBF;SourceDB=%s;Exclusive=No"};
inline constexpr SqlStatement<Setting, Setting, Setting> Access{
    u"Driver={Microsoft Access Driver (*.mdb)};Dbq=%s;Uid=%s;Pwd=%s;"};
inline constexpr SqlStatement<Setting, Setting, Setting, Setting> SqlServer{
    u"Driver={SQL Server};Server=%s;Database=%s;Uid=%s;Pwd=%s;"};
inline constexpr SqlStatement<Setting, Setting, Setting> Oracle{u"Driver={Oracle ODBC Driver};Dbq=%s;Uid=%s;Pwd=%s;"};
// The driver name is the installed one; the driver's own CONN_TIMEOUT bounds the
// attempt, since it ignores the login-timeout attribute. Login methods are loaded only
// from an empty folder (BuiltInLoginMethodsFolder): the client library keeps a method it
// loaded once for every later connection, so the ones that send the password as it is
// must never be loaded, not even for a verified server.
inline constexpr SqlStatement<SqlKind::Braced, Setting, Setting, Setting, Setting, Setting, SqlKind::Number, Setting>
    MySql{u"Driver={%s};Server=%s;Port=%s;Database=%s;Uid=%s;Pwd=%s;CONN_TIMEOUT=%u;PLUGIN_DIR=%s;"};
// Session options of the MySQL form, appended to it: the driver sends the session set-up
// with its own in one step (INITSTMT, %s the set-up), which needs several statements allowed
// in one call (OPTION bit 26).
inline constexpr SqlStatement<SqlKind::Braced> MySqlSession{u"OPTION=67108864;INITSTMT={%s};"};
// TLS options of the MySQL form, appended to it: the server's certificate chain and
// name checked against the given authority, or against the system's; encryption
// without verification; the client's certificate and key.
inline constexpr SqlStatement<Setting> MySqlTlsVerified{u"SSLCA=%s;SSLVERIFY=1;"};
inline constexpr SqlStatement<> MySqlTlsVerifiedBySystem{u"SSLVERIFY=1;FORCETLS=1;"};
inline constexpr SqlStatement<> MySqlTlsUnverified{u"FORCETLS=1;"};
// A certificate that no known authority signed, trusted by the user: exactly that one.
inline constexpr SqlStatement<Setting> MySqlTlsPinned{u"TLSPEERFP=%s;FORCETLS=1;"};
inline constexpr SqlStatement<Setting> MySqlClientCertificate{u"SSLCERT=%s;"};
inline constexpr SqlStatement<Setting> MySqlClientKey{u"SSLKEY=%s;"};
} // namespace ConnectionStringForm
