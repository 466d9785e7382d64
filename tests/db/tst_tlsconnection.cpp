/*
 * Checks when the client encrypts its database connection, which server certificates it accepts
 * and how a failed attempt tells why. The settings store drives the tests: a test writes its
 * connection settings there, and the connector and the TestDatabase helpers then connect with what
 * was written last. So settings must be written before the attempt they are meant for, and a
 * helper that writes its own replaces those of the test. A failure comes back as a kind with a
 * message, file name or fingerprint, while encryption is judged by asking the server for the
 * session's cipher.
 */
#include "support/ClearTextAskingServer.h"
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "model/IssueDataList.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

// Encrypted connections against the private server that accepts nothing else
// (scripts/test starts it with scripts/db-server --tls, its authority and
// certificates in its folder's tls/), and against the usual test server, which
// has no TLS at all.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestTls");

// Empty when the variable is not set; initTestCase stops on that, before a path made by TlsFile is
// used.
QString TlsServerFolder()
{
    return qEnvironmentVariable("QUILLET_TEST_TLS_DB_DIR");
}

QString TlsFile(const char* name)
{
    return TlsServerFolder() + QStringLiteral("/tls/") + QString::fromLatin1(name);
}

enum class Server { RequiringTls, WithoutTls };

// Leaves the TLS part at its defaults, for the caller to fill in. An empty database name gives a
// connection without a chosen schema, needed while the test database does not exist yet.
ConnectionSettings SettingsFor(Server server, const QString& database = DatabaseName)
{
    ConnectionSettings settings;
    settings.hostName = QStringLiteral("127.0.0.1");
    settings.database = database;
    settings.userName = QStringLiteral("root");
    if (server == Server::RequiringTls) {
        settings.hostPort = qEnvironmentVariable("QUILLET_TEST_TLS_DB_PORT");
        settings.password = qEnvironmentVariable("QUILLET_TEST_TLS_DB_PASSWORD");
    } else {
        settings.hostPort = TestDatabase::Port();
        settings.password = TestDatabase::Password();
    }
    return settings;
}

// The server's certificate is checked and no client certificate is given. An empty caFile stands
// for the system's authorities instead of a file.
TlsSettings VerifiedBy(const QString& caFile)
{
    return {.use = true, .caFile = caFile, .verify = true, .certFile = {}, .keyFile = {}};
}

// Connects with the stored settings, the failure function declining; failure
// tells why it did not.
bool Connects(ConnectionFailure* failure = nullptr)
{
    // The connector lives only for this call, so LastFailure is taken before it goes. After a
    // success the kind is None, which attempt checks as well.
    CDatabaseConnector connector;
    connector.m_pfnConnectionFailed = nullptr;
    const bool connected = connector.Connect();
    if (failure)
        *failure = connector.LastFailure();
    return connected;
}

// The fingerprint has to be spelled exactly as the connector reports it, because the tests compare
// the texts: SHA-1, 20 pairs of capital hex digits with colons between, 59 characters. Of several
// certificates in the file the first counts; a file without one gives an empty text.
QString FingerprintOf(const QString& certificateFile)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificateFile);
    return certificates.isEmpty()
               ? QString()
               : QString::fromLatin1(certificates.first().digest(QCryptographicHash::Sha1).toHex(':').toUpper());
}

// Asks over a connection that TestDatabase makes with the stored settings, not over the one that
// Connects opened and closed. The value is empty for a session without TLS.
QString Cipher()
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                                   "WHERE VARIABLE_NAME = 'Ssl_cipher';"));
}

// Connection attempts the server has seen so far, counted over a TLS connection of
// its own (which adds one).
int ConnectionsSeen()
{
    ConnectionSettings settings = SettingsFor(Server::RequiringTls, QString());
    settings.tls = VerifiedBy(TlsFile("ca.pem"));
    // This replaces the stored settings, so a caller has to write its own after the count. A
    // failure gives -1, which no real count can be.
    if (!CDatabaseConnector::WriteSettings(settings))
        return -1;
    const QString seen = TestDatabase::QueryValue(QStringLiteral(
        "SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'Connections';"));
    return seen.isEmpty() ? -1 : seen.toInt();
}

} // namespace

class TestTlsConnection : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_files;

    QString OtherAuthority() const { return m_files.filePath(QStringLiteral("other-ca.pem")); }
    QString NotACertificate() const { return m_files.filePath(QStringLiteral("notes.pem")); }

    // Stores a note and a file on the server of the stored settings; returns the
    // stored contents as the server holds them, in hexadecimal.
    static QString StoreAndReadBack()
    {
        // The final query reads each table with a subselect that may give one row at most, so the
        // tables have to be empty first.
        const QStringList reset{
            QStringLiteral("TRUNCATE TABLE `IssueUser`;"), QStringLiteral("TRUNCATE TABLE `IssueData`;"),
            QStringLiteral("TRUNCATE TABLE `IssueNote`;"), QStringLiteral("TRUNCATE TABLE `IssueFile`;")};
        // A failure comes back as a short text in place of the contents, which the caller has to
        // tell apart.
        if (!TestDatabase::Execute(reset))
            return QStringLiteral("reset failed");
        CIssueDataList issues;
        CIssueUserList& users = issues.GetUserList();
        CIssueUserItem author;
        author.SetFullName(QStringLiteral("Zoë Ünal 🦊"));
        if (!users.InsertUser(author))
            return QStringLiteral("user not stored");
        CIssueDataItem issue;
        issue.SetTitle(QStringLiteral("Encrypted ✓ \\ ' \""));
        issue.SetReporter(&author);
        issue.SetResolver(&author);
        issue.SetConfirmer(&author);
        // The insert fills in the issue's m_nID, which the note and the file need to refer to it.
        if (!issues.InsertItem(issue))
            return QStringLiteral("issue not stored");
        const QString text = QStringLiteral("Line one\r\nLine two 𝄞");
        // The closing zero unit is stored too: 21 units of text, the last character being two, and
        // one zero make 22 units or 44 bytes.
        const QByteArray noteBytes(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
        CIssueNoteItem note;
        note.m_nIssueID = issue.m_nID;
        note.SetAuthor(&author);
        note.m_nSize = static_cast<quint32>(noteBytes.size());
        note.SetContent(&noteBytes);
        CIssueNoteList notes;
        if (!notes.InsertIssueNote(note))
            return QStringLiteral("note not stored");
        QByteArray fileBytes;
        // 7919 is odd, so each run of 256 bytes holds each byte value once, among them the zero,
        // the quotes and the backslash.
        for (int i = 0; i < 70000; ++i)
            fileBytes.append(static_cast<char>((i * 7919) % 256));
        CIssueFileItem file;
        file.m_nIssueID = issue.m_nID;
        file.SetAuthor(&author);
        file.SetFileName(QStringLiteral("bytes.bin"));
        file.m_nSize = static_cast<quint32>(fileBytes.size());
        file.SetContent(&fileBytes);
        CIssueFileList files;
        if (!files.InsertIssueFile(file))
            return QStringLiteral("file not stored");
        // Hexadecimal digits come back the same whatever character set the connection uses. The
        // file is answered as its MD5 and size, since 70000 bytes would make 140000 digits.
        return TestDatabase::QueryValue(QStringLiteral(
            "SELECT CONCAT_WS(' ', (SELECT HEX(`fullname`) FROM `IssueUser`), (SELECT HEX(`title`) FROM `IssueData`), "
            "(SELECT HEX(UNCOMPRESS(`content`)) FROM `IssueNote`), (SELECT MD5(UNCOMPRESS(`content`)) FROM "
            "`IssueFile`), "
            "(SELECT `filesize` FROM `IssueFile`));"));
    }

private slots:
    void initTestCase()
    {
        if (TlsServerFolder().isEmpty())
            QFAIL("QUILLET_TEST_TLS_DB_DIR is not set: run the tests through scripts/test");
        const QString problem = TestDatabase::Prepare(DatabaseName);
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        QVERIFY(m_files.isValid());
        QProcess openssl;
        openssl.setStandardErrorFile(QProcess::nullDevice());
        // Makes a self-signed authority with a key of its own. -nodes leaves the key without a
        // passphrase, so the program does not stop to ask for one.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=Another authority"),
                       QStringLiteral("-keyout"), m_files.filePath(QStringLiteral("other-key.pem")),
                       QStringLiteral("-out"), OtherAuthority()});
        QVERIFY(openssl.waitForFinished(60000));
        QCOMPARE(openssl.exitCode(), 0);
        QFile notes(NotACertificate());
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("-----BEGIN CERTIFICATE-----\nthis is no certificate\n-----END CERTIFICATE-----\n");
        notes.close();

        // The same schema on the server that requires TLS.
        ConnectionSettings admin = SettingsFor(Server::RequiringTls, QString());
        // Connects without a database first, because it is dropped and created here. Once it
        // exists the settings name it, and the schema statements go into it.
        admin.tls = VerifiedBy(TlsFile("ca.pem"));
        QVERIFY(CDatabaseConnector::WriteSettings(admin));
        QVERIFY(
            TestDatabase::Execute({QStringLiteral("DROP DATABASE IF EXISTS `%1`;").arg(DatabaseName),
                                   QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4;").arg(DatabaseName)}));
        admin.database = DatabaseName;
        QVERIFY(CDatabaseConnector::WriteSettings(admin));
        QVERIFY(TestDatabase::Execute(TestDatabase::StatementsOfFile(TestDatabase::SchemaStatementsFile())));
    }

    void attempt_data()
    {
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("useTls");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");

        const int requiring = int(Server::RequiringTls);
        const int without = int(Server::WithoutTls);
        const QString loopback = QStringLiteral("127.0.0.1");
        const QString ca = TlsFile("ca.pem");
        using Kind = ConnectionFailure::Kind;
        QTest::newRow("the server's authority")
            << requiring << loopback << true << ca << true << true << int(Kind::None) << QString();
        QTest::newRow("encrypted, not verified")
            << requiring << loopback << true << QString() << false << true << int(Kind::None) << QString();
        // The server's chain ends in a self-signed authority that the given file does not hold, so
        // the failure is UnknownAuthority and not a plain refusal.
        QTest::newRow("another authority")
            << requiring << loopback << true << OtherAuthority() << true << false << int(Kind::UnknownAuthority)
            << QStringLiteral("self-signed certificate in certificate chain");
        QTest::newRow("a name the certificate does not hold")
            << requiring << QStringLiteral("127.1") << true << ca << true << false << int(Kind::Refused)
            << QStringLiteral("Validation of SSL server certificate failed");
        QTest::newRow("no TLS where it is required") << requiring << loopback << false << QString() << true << false
                                                     << int(Kind::Refused) << QStringLiteral("Access denied");
        // Encryption was asked for and the server offers none. The attempt fails with and without
        // verification, so TLS without verification does not fall back to an open connection; the
        // two rows differ in the kind reported.
        QTest::newRow("verified TLS, server without")
            << without << loopback << true << ca << true << false << int(Kind::Refused)
            << QStringLiteral("server does not support it");
        QTest::newRow("unverified TLS, server without")
            << without << loopback << true << QString() << false << false << int(Kind::NotEncrypted) << QString();
    }

    void attempt()
    {
        QFETCH(int, server);
        QFETCH(QString, host);
        QFETCH(bool, useTls);
        QFETCH(QString, caFile);
        QFETCH(bool, verify);
        QFETCH(bool, connects);
        QFETCH(int, failure);
        QFETCH(QString, reason);

        ConnectionSettings settings = SettingsFor(Server(server));
        settings.hostName = host;
        settings.tls = {.use = useTls, .caFile = caFile, .verify = verify, .certFile = {}, .keyFile = {}};
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        ConnectionFailure last;
        QCOMPARE(Connects(&last), connects);
        QCOMPARE(int(last.kind), failure);
        QVERIFY2(last.error.message.contains(reason), qPrintable(last.error.message));
        if (connects)
            QVERIFY(!Cipher().isEmpty());
    }

    // A server (or a man in the middle) that offers no TLS and asks for the clear-text login
    // method never gets the password, whatever the TLS settings.
    void noPasswordForAServerAskingForClearText_data()
    {
        QTest::addColumn<bool>("useTls");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<bool>("verify");
        QTest::newRow("TLS verified by the authority") << true << TlsFile("ca.pem") << true;
        QTest::newRow("TLS verified by the system's authorities") << true << QString() << true;
        QTest::newRow("TLS without verification") << true << QString() << false;
        QTest::newRow("TLS off") << false << QString() << true;
    }

    void noPasswordForAServerAskingForClearText()
    {
        QFETCH(bool, useTls);
        QFETCH(QString, caFile);
        QFETCH(bool, verify);
        ClearTextAskingServer fake;
        QVERIFY(fake.IsListening());
        ConnectionSettings settings = SettingsFor(Server::WithoutTls);
        settings.hostPort = fake.Port();
        // A phrase that would not occur by chance, so finding it in the received bytes means the
        // password was sent as it is.
        settings.password = QStringLiteral("Never-In-The-Clear-17");
        settings.tls = {.use = useTls, .caFile = caFile, .verify = verify, .certFile = {}, .keyFile = {}};
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        QVERIFY(!Connects());
        // Without a connection the last check would pass on an empty record and prove nothing.
        QVERIFY(fake.Connections() >= 1);
        QVERIFY2(!fake.Received().contains("Never-In-The-Clear-17"), fake.Received().toHex().constData());
    }

    // A server that is not this machine gets verified TLS whatever usetls says (every stored
    // file has it, written as 0 by the dialog), until the user turned TLS off for that server
    // setting (cleartextserver). "127.1" stands for another machine: only the plain loopback
    // names count as this one.
    void tlsIsOnForAnotherMachine_data()
    {
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("clearTextServer");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("encrypted");
        const int requiring = int(Server::RequiringTls);
        const int without = int(Server::WithoutTls);
        const QString other = QStringLiteral("127.1");
        QTest::newRow("verified: the certificate does not hold that name")
            << requiring << other << TlsFile("ca.pem") << QString() << false
            << QStringLiteral("Validation of SSL server certificate failed") << false;
        QTest::newRow("verified against the system's authorities")
            << requiring << other << QString() << QString() << false
            << QStringLiteral("self-signed certificate in certificate chain") << false;
        // usetls is 0 here, yet TLS is demanded because of the host alone.
        QTest::newRow("a server without TLS is refused") << without << other << QString() << QString() << false
                                                         << QStringLiteral("server does not support it") << false;
        // The exception holds for the host it names, so an entry for another one changes nothing.
        QTest::newRow("TLS turned off for another server setting")
            << without << other << QString() << QStringLiteral("db.example.org") << false
            << QStringLiteral("server does not support it") << false;
        QTest::newRow("TLS turned off for this server setting")
            << without << other << QString() << other << true << QString() << false;
        // A loopback name needs no entry: it connects unencrypted with usetls at 0.
        QTest::newRow("this machine stays as it was")
            << without << QStringLiteral("127.0.0.1") << QString() << QString() << true << QString() << false;
    }

    void tlsIsOnForAnotherMachine()
    {
        QFETCH(int, server);
        QFETCH(QString, host);
        QFETCH(QString, caFile);
        QFETCH(QString, clearTextServer);
        QFETCH(bool, connects);
        QFETCH(QString, reason);
        QFETCH(bool, encrypted);
        ConnectionSettings settings = SettingsFor(Server(server));
        settings.hostName = host;
        settings.tls.caFile = caFile;
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        // Makes sure the rows really test the rule about the host: with usetls at 1, TLS would be
        // on for that reason already.
        QCOMPARE(GetProfileString(Profile::Section, QStringLiteral("usetls"), QString()), QStringLiteral("0"));
        // Written even when empty, so that the entry of an earlier row does not carry over.
        WriteProfileString(Profile::Section, QStringLiteral("cleartextserver"), clearTextServer);
        ConnectionFailure last;
        QCOMPARE(Connects(&last), connects);
        QVERIFY2(last.error.message.contains(reason), qPrintable(last.error.message));
        if (connects)
            QCOMPARE(!Cipher().isEmpty(), encrypted);
    }

    // A certificate that no known authority signed: the attempt stops before the password is
    // sent and names its fingerprint, read by a handshake of the client's own; once trusted
    // (pinned) for the server setting, that certificate and only that one is accepted.
    void certificateOfNoKnownAuthorityIsPinned()
    {
        const QString server = FingerprintOf(TlsFile("server-cert.pem"));
        const QString other = FingerprintOf(TlsFile("client-cert.pem"));
        QVERIFY(!server.isEmpty() && !other.isEmpty());
        ConnectionSettings settings = SettingsFor(Server::RequiringTls);
        // With no file named, the system's authorities decide, and they do not know the one that
        // signed the server's certificate.
        settings.tls = VerifiedBy(QString());
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        ConnectionFailure last;
        QVERIFY(!Connects(&last));
        QCOMPARE(int(last.kind), int(ConnectionFailure::Kind::UnknownAuthority));
        // The reported server has host and port, while pinnedServer below holds the host setting
        // alone.
        QCOMPARE(last.server, QStringLiteral("127.0.0.1:") + settings.hostPort);
        QCOMPARE(last.presented, server);

        // A pin is a pair: the fingerprint and the server setting it was given for. With both
        // matching, the attempt succeeds though the authority is still unknown.
        settings.tls.pinnedFingerprint = server;
        settings.tls.pinnedServer = settings.hostName;
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        QVERIFY(Connects(&last));
        QVERIFY(!Cipher().isEmpty());

        // A pin for this server with another fingerprint is a change, not an unknown authority,
        // and the failure carries both values so that they can be compared.
        settings.tls.pinnedFingerprint = other;
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        QVERIFY(!Connects(&last));
        QCOMPARE(int(last.kind), int(ConnectionFailure::Kind::CertificateChanged));
        QCOMPARE(last.pinned, other);
        QCOMPARE(last.presented, server);

        // Trusted for another server setting only: asked again.
        settings.tls.pinnedFingerprint = server;
        // localhost is the same machine, but the setting is compared as written. The right
        // fingerprint then counts for nothing, and the kind is UnknownAuthority rather than
        // CertificateChanged.
        settings.tls.pinnedServer = QStringLiteral("localhost");
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        QVERIFY(!Connects(&last));
        QCOMPARE(int(last.kind), int(ConnectionFailure::Kind::UnknownAuthority));
    }

    void unusableFileSendsNothing_data()
    {
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("certFile");
        QTest::addColumn<QString>("keyFile");
        QTest::addColumn<int>("problem");
        // The file that the failure has to name, the bad one among those given.
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("verify");

        using Kind = TlsFileProblem::Kind;
        const QString missing = m_files.filePath(QStringLiteral("missing.pem"));
        // The files are checked whether the server's certificate is verified or not.
        for (const bool verify : {true, false}) {
            const char* verified = verify ? "verified" : "not verified";
            QTest::addRow("missing authority, %s", verified)
                << missing << QString() << QString() << int(Kind::Missing) << missing << verify;
            QTest::addRow("authority that is no certificate, %s", verified)
                << NotACertificate() << QString() << QString() << int(Kind::NotCertificate) << NotACertificate()
                << verify;
            QTest::addRow("folder as authority, %s", verified)
                << m_files.path() << QString() << QString() << int(Kind::Unreadable) << m_files.path() << verify;
            // The authority and the key are good here, which leaves the client certificate as the
            // one to blame.
            QTest::addRow("client certificate that is no certificate, %s", verified)
                << TlsFile("ca.pem") << NotACertificate() << TlsFile("client-key.pem") << int(Kind::NotCertificate)
                << NotACertificate() << verify;
            // The file is well-formed PEM, but holds a certificate where a private key is
            // expected.
            QTest::addRow("certificate given as key, %s", verified)
                << TlsFile("ca.pem") << TlsFile("client-cert.pem") << TlsFile("client-cert.pem") << int(Kind::NotKey)
                << TlsFile("client-cert.pem") << verify;
            QTest::addRow("missing client key, %s", verified)
                << QString() << TlsFile("client-cert.pem") << missing << int(Kind::Missing) << missing << verify;
        }
    }

    void unusableFileSendsNothing()
    {
        QFETCH(QString, caFile);
        QFETCH(QString, certFile);
        QFETCH(QString, keyFile);
        QFETCH(int, problem);
        QFETCH(QString, named);
        QFETCH(bool, verify);

        // Must come before the settings under test are written, since counting writes settings of
        // its own.
        const int before = ConnectionsSeen();
        QVERIFY(before > 0);
        ConnectionSettings settings = SettingsFor(Server::RequiringTls);
        settings.tls = {.use = true, .caFile = caFile, .verify = verify, .certFile = certFile, .keyFile = keyFile};
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        ConnectionFailure last;
        QVERIFY(!Connects(&last));
        QCOMPARE(int(last.kind), int(ConnectionFailure::Kind::TlsFile));
        QCOMPARE(int(last.fileProblem.kind), problem);
        QCOMPARE(last.fileProblem.file, named);
        // Only the counting connection itself was seen.
        QCOMPARE(ConnectionsSeen(), before + 1);
    }

    void clientCertificate()
    {
        ConnectionSettings admin = SettingsFor(Server::RequiringTls);
        admin.tls = VerifiedBy(TlsFile("ca.pem"));
        QVERIFY(CDatabaseConnector::WriteSettings(admin));
        // REQUIRE X509 makes the server demand a valid client certificate in addition to the
        // password. The account is dropped first so that one left by an earlier run does not stop
        // the CREATE.
        QVERIFY(TestDatabase::Execute(
            {QStringLiteral("DROP USER IF EXISTS 'quillet_x509'@'127.0.0.1';"),
             QStringLiteral("CREATE USER 'quillet_x509'@'127.0.0.1' IDENTIFIED BY 'x509' REQUIRE X509;"),
             QStringLiteral("GRANT SELECT ON `%1`.* TO 'quillet_x509'@'127.0.0.1';").arg(DatabaseName)}));
        // The settings start as a copy of the administrator's, so the server's certificate is
        // verified as before. The first attempt has the right password but no client certificate
        // and has to fail; the second adds certificate and key, which go together.
        ConnectionSettings member = admin;
        member.userName = QStringLiteral("quillet_x509");
        member.password = QStringLiteral("x509");
        QVERIFY(CDatabaseConnector::WriteSettings(member));
        QVERIFY(!Connects());
        member.tls.certFile = TlsFile("client-cert.pem");
        member.tls.keyFile = TlsFile("client-key.pem");
        QVERIFY(CDatabaseConnector::WriteSettings(member));
        QVERIFY(Connects());
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT CURRENT_USER();")),
                 QStringLiteral("quillet_x509@127.0.0.1"));
    }

    void storedBytesAreTheSameWithAndWithoutTls()
    {
        ConnectionSettings encrypted = SettingsFor(Server::RequiringTls);
        encrypted.tls = VerifiedBy(TlsFile("ca.pem"));
        QVERIFY(CDatabaseConnector::WriteSettings(encrypted));
        const QString overTls = StoreAndReadBack();
        QVERIFY(!Cipher().isEmpty());

        QVERIFY(CDatabaseConnector::WriteSettings(SettingsFor(Server::WithoutTls)));
        const QString inTheClear = StoreAndReadBack();
        QVERIFY(Cipher().isEmpty());

        // A real answer is longer: the note alone gives 88 digits and the name 30. The failure
        // texts of StoreAndReadBack are far shorter, so two equal failures cannot pass for equal
        // contents.
        QVERIFY2(overTls.size() > 100, qPrintable(overTls));
        QCOMPARE(overTls, inTheClear);
    }
};

QTEST_GUILESS_MAIN(TestTlsConnection)
#include "tst_tlsconnection.moc"
