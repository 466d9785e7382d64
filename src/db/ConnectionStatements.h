#pragma once

#include "db/SqlFormat.h"

// The texts the connector sends before any statement of the model: the
// connection string and the session set-up (the model's statements are in
// model/Statements.h), each with the kinds of its arguments (see SqlFormat.h).
namespace Sql {

// Session set-up right after connecting: every literal the client builds relies
// on backslash escapes, so a server-wide NO_BACKSLASH_ESCAPES is switched off.
inline constexpr SqlStatement<> AllowBackslashEscapes{
    u"SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), "
    u"',NO_BACKSLASH_ESCAPES,', ','));"};

// Whether the open connection is encrypted: the cipher, empty when it is not.
inline constexpr SqlStatement<> SelectSessionCipher{u"SHOW SESSION STATUS LIKE 'Ssl_cipher';"};

} // namespace Sql

// Connection-string forms by database type ("dbtype"); each %s is a setting,
// braced where it holds a character that would end it.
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
// attempt, since it ignores the login-timeout attribute.
inline constexpr SqlStatement<SqlKind::Braced, Setting, Setting, Setting, Setting, Setting, SqlKind::Number> MySql{
    u"Driver={%s};Server=%s;Port=%s;Database=%s;Uid=%s;Pwd=%s;CONN_TIMEOUT=%u;"};
// TLS options of the MySQL form, appended to it: the server's certificate chain and
// name checked against the given authority, or against the system's; encryption
// without verification; the client's certificate and key.
inline constexpr SqlStatement<Setting> MySqlTlsVerified{u"SSLCA=%s;SSLVERIFY=1;"};
inline constexpr SqlStatement<> MySqlTlsVerifiedBySystem{u"SSLVERIFY=1;FORCETLS=1;"};
inline constexpr SqlStatement<> MySqlTlsUnverified{u"FORCETLS=1;"};
inline constexpr SqlStatement<Setting> MySqlClientCertificate{u"SSLCERT=%s;"};
inline constexpr SqlStatement<Setting> MySqlClientKey{u"SSLKEY=%s;"};
} // namespace ConnectionStringForm
