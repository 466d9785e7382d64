/*
 * Drives the connection settings dialog with simulated keys and clicks and checks what it stores
 * in the profile, which reason it shows for a failed attempt and, in two tests, how often a
 * counting server was contacted. init() rewrites the connection settings before each test, so a
 * test changes just the entries it is about and reads the outcome back with Stored(). Tests of a
 * failing connection go through ConnectAnswering(): it schedules the answer first and then calls
 * Connect(), which brings the dialog up as a modal window. Their lambdas copy texts out of the
 * dialog while it is open, and the checks on those copies follow after Connect() has returned.
 */
#include "support/RefusingServer.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "ui/ConnectionSettingsDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The connection settings dialog for a team's server: the TLS settings, and why
// the last attempt failed.

namespace {

// Passes "<absent>" as the default, so a comparison with an empty text passes only when the entry
// is there and holds nothing.
QString Stored(const char* entry)
{
    return GetProfileString(Profile::Section, QString::fromLatin1(entry), QStringLiteral("<absent>"));
}

// findChild() gives null unless both the object name and the type match, so a check box, label or
// button has to be named as the template argument; a plain call looks for a line edit.
template <typename Widget = QLineEdit>
Widget* Child(QWidget& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

// Sends key events instead of calling setText(), so the field reacts as it does to a user, with
// every signal of typing. The old text is deleted first, so the result does not depend on what the
// field held.
void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Click(QWidget* widget)
{
    // A failed QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test goes on with its next line.
    QVERIFY(widget);
    // Aims 4 pixels from the left edge at half height. A check box reacts on its indicator and
    // label only, and when a layout stretches it, its centre can lie to the right of both.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

// Runs a connection with the dialog as failure function; each time the dialog
// appears, answer is called with it (and must close it).
template <typename Answer>
bool ConnectAnswering(Answer answer)
{
    // Declared apart from its lambda, because the lambda has to name it to schedule itself again.
    std::function<void()> check;
    check = [&] {
        // Looks every 10 ms until the active modal window is the settings dialog; any other
        // window, or none, only renews the timer. After an answer the timer is not renewed, so
        // answer runs at most once for each call of ConnectAnswering().
        if (auto* dialog = qobject_cast<CConnectionSettingsDlg*>(QApplication::activeModalWidget()))
            answer(*dialog);
        else
            QTimer::singleShot(10, check);
    };
    // Has to be scheduled before Connect(): the dialog holds that call up while it is open, and
    // the timer then fires from the dialog's own event loop.
    QTimer::singleShot(0, check);
    CDatabaseConnector connector;
    connector.m_pfnConnectionFailed = ShowConnectionSettings;
    return connector.Connect();
}

} // namespace

// Qt runs the private slots as tests in the order they are declared. initTestCase() comes once
// before them all, init() before each test and each data row, and a slot whose name ends in _data
// supplies the rows for the test named before that ending.
class TestConnectionDialogTeam : public QObject {
    Q_OBJECT

private slots:
    // Prepare() reports trouble as a text, empty when all went well. A failure here makes Qt skip
    // the tests, so they do not each fail for want of a database.
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(QStringLiteral("QuilletTestConnectionTeam"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

    // Tests rely on this fresh start. In okStoresTheTlsSettingsAsNewKeys(), for example, one click
    // on the TLS box turns TLS on only because the box starts clear, although the test before it
    // ended with usetls stored as 1.
    void init() { TestDatabase::WriteConnectionSettings(TestDatabase::Name()); }

    // TLS is stored as off while all the paths are filled in, which separates two things: the
    // switch decides whether the fields can be edited, not whether their stored values are shown.
    void tlsFieldsShowTheStoredValuesAndFollowTheSwitch()
    {
        // Read, changed and written back as a whole, so that only the TLS part differs from what
        // init() stored.
        ConnectionSettings settings = CDatabaseConnector::ReadSettings();
        settings.tls = {.use = false,
                        .caFile = QStringLiteral("/etc/team/ca.pem"),
                        .verify = false,
                        .certFile = QStringLiteral("/etc/team/me.pem"),
                        .keyFile = QStringLiteral("/etc/team/me.key")};
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        QVERIFY(!Child<QCheckBox>(dialog, "useTlsBox")->isChecked());
        QCOMPARE(Child(dialog, "tlsCaEdit")->text(), QStringLiteral("/etc/team/ca.pem"));
        // okStoresTheTlsSettingsAsNewKeys() gets a 1 for this box without touching it, so finding
        // it clear here shows that the stored value was read.
        QVERIFY(!Child<QCheckBox>(dialog, "tlsVerifyBox")->isChecked());
        QCOMPARE(Child(dialog, "tlsCertEdit")->text(), QStringLiteral("/etc/team/me.pem"));
        QCOMPARE(Child(dialog, "tlsKeyEdit")->text(), QStringLiteral("/etc/team/me.key"));
        QVERIFY(!Child(dialog, "tlsCaEdit")->isEnabled());
        Click(Child<QCheckBox>(dialog, "useTlsBox"));
        QVERIFY(Child<QCheckBox>(dialog, "useTlsBox")->isChecked());
        // The name is passed on as the failure message, since the loop would otherwise not tell
        // which field stayed disabled.
        for (const char* name : {"tlsCaEdit", "tlsCertEdit", "tlsKeyEdit"})
            QVERIFY2(Child(dialog, name)->isEnabled(), name);
        QVERIFY(Child<QCheckBox>(dialog, "tlsVerifyBox")->isEnabled());
    }

    // Another machine gets TLS whatever usetls says; turning it off for that server setting
    // shows what it means and is stored for that setting only.
    void tlsForAnotherMachineIsOnUntilTurnedOffWithAWarning()
    {
        WriteProfileString(Profile::Section, QStringLiteral("hostname"), QStringLiteral("db.example.org"));
        // This 0 does not clear the box for db.example.org: the dialog still opens with TLS on,
        // and only the click below turns it off.
        WriteProfileString(Profile::Section, QStringLiteral("usetls"), QStringLiteral("0"));
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        // isVisible() is false for every child of a window that is not shown, so the warning can
        // be judged only from here on.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* warning = Child<QLabel>(dialog, "clearTextLabel");
        QVERIFY(Child<QCheckBox>(dialog, "useTlsBox")->isChecked());
        QVERIFY(!warning->isVisible());
        Click(Child<QCheckBox>(dialog, "useTlsBox"));
        QVERIFY(warning->isVisible());
        QCOMPARE(
            warning->text(),
            QStringLiteral("Without TLS the password and all data cross the network readable to anyone on the way."));
        // This machine's own server does not need it.
        Retype(Child(dialog, "serverEdit"), QStringLiteral("127.0.0.1"));
        // The box is not clicked again in between: the server text alone hides the warning and,
        // typed back, brings it up again.
        QVERIFY(!warning->isVisible());
        Retype(Child(dialog, "serverEdit"), QStringLiteral("db.example.org"));
        QVERIFY(warning->isVisible());
        Click(Child<QPushButton>(dialog, "okButton"));
        QCOMPARE(dialog.result(), CConnectionSettingsDlg::ResultOk);
        // Turning TLS off leaves two entries that belong together: the switch itself and the
        // server text it was turned off for.
        QCOMPARE(Stored("usetls"), QStringLiteral("0"));
        QCOMPARE(Stored("cleartextserver"), QStringLiteral("db.example.org"));

        // Another server setting gets TLS again.
        WriteProfileString(Profile::Section, QStringLiteral("hostname"), QStringLiteral("db2.example.org"));
        // The profile still says usetls 0, with db.example.org as the server it was meant for. The
        // host is now db2.example.org, so the box opens checked, and OK replaces both entries.
        CConnectionSettingsDlg next(nullptr);
        next.show();
        QVERIFY(Child<QCheckBox>(next, "useTlsBox")->isChecked());
        Click(Child<QPushButton>(next, "okButton"));
        QCOMPARE(Stored("usetls"), QStringLiteral("1"));
        // Expects the entry to be present but empty; a removed entry would read as "<absent>" and
        // fail.
        QCOMPARE(Stored("cleartextserver"), QString());
    }

    void okStoresTheTlsSettingsAsNewKeys()
    {
        // Taken before the dialog opens, because OK writes to the same profile section.
        const QString host = Stored("hostname");
        const QString port = Stored("hostport");
        // The password is kept as a binary entry, so its stored bytes are compared and not a
        // decoded text.
        const QByteArray password = [] {
            QByteArray bytes;
            GetProfileBinary(Profile::Section, QStringLiteral("password"), bytes);
            return bytes;
        }();
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        Click(Child<QCheckBox>(dialog, "useTlsBox"));
        // The blank in "team ca.pem" must come through the profile and the connection string
        // unchanged; the string checked below carries it without quotes.
        Retype(Child(dialog, "tlsCaEdit"), QStringLiteral("/srv/tls/team ca.pem"));
        Retype(Child(dialog, "tlsCertEdit"), QStringLiteral("/srv/tls/client-cert.pem"));
        Retype(Child(dialog, "tlsKeyEdit"), QStringLiteral("/srv/tls/client-key.pem"));
        Click(Child<QPushButton>(dialog, "okButton"));
        QCOMPARE(dialog.result(), CConnectionSettingsDlg::ResultOk);
        QCOMPARE(Stored("usetls"), QStringLiteral("1"));
        QCOMPARE(Stored("tlsca"), QStringLiteral("/srv/tls/team ca.pem"));
        // The test never clicks this box, so 1 is the value it opens with after init().
        QCOMPARE(Stored("tlsverify"), QStringLiteral("1"));
        QCOMPARE(Stored("tlscert"), QStringLiteral("/srv/tls/client-cert.pem"));
        QCOMPARE(Stored("tlskey"), QStringLiteral("/srv/tls/client-key.pem"));
        // The keys that were there before keep their values.
        QCOMPARE(Stored("hostname"), host);
        QCOMPARE(Stored("hostport"), port);
        QByteArray after;
        QVERIFY(GetProfileBinary(Profile::Section, QStringLiteral("password"), after));
        QCOMPARE(after, password);

        const QString text = CDatabaseConnector::BuildConnectionString(7, CDatabaseConnector::ReadSettings());
        // Fixes the order of the TLS options at the end of the string and the ';' after each one,
        // the last included. The part before them is left open here.
        QVERIFY2(text.endsWith(QStringLiteral("SSLCA=/srv/tls/team ca.pem;SSLVERIFY=1;"
                                              "SSLCERT=/srv/tls/client-cert.pem;SSLKEY=/srv/tls/client-key.pem;")),
                 qPrintable(text));
    }

    // The reason must name the missing file. The answer then switches TLS off and leaves the path
    // in its field, and the second attempt connects: a CA file that does not exist matters only
    // while TLS is on.
    void aMissingCertificateFileIsNamedAndNothingIsSent()
    {
        QTemporaryDir folder;
        // filePath() only puts the name together and creates nothing, so the file cannot exist in
        // this new folder.
        const QString missing = folder.filePath(QStringLiteral("team-ca.pem"));
        ConnectionSettings settings = CDatabaseConnector::ReadSettings();
        settings.tls = {.use = true, .caFile = missing, .verify = true, .certFile = {}, .keyFile = {}};
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        QString shown;
        int dialogs = 0;
        QVERIFY(ConnectAnswering([&](CConnectionSettingsDlg& dialog) {
            ++dialogs;
            // Copied before OK is clicked; the label goes away with the dialog.
            shown = Child<QLabel>(dialog, "reasonLabel")->text();
            Click(Child<QCheckBox>(dialog, "useTlsBox"));
            Click(Child<QPushButton>(dialog, "okButton"));
        }));
        QCOMPARE(dialogs, 1);
        QCOMPARE(shown, QStringLiteral("Last attempt: The TLS file %1 does not exist; nothing was sent to the server.")
                            .arg(missing));
        QCOMPARE(Stored("usetls"), QStringLiteral("0"));
    }

    // A setting is a value, never syntax of the driver's or its client library's option lists:
    // a stored value with such a character is refused before anything is sent, and the dialog
    // says which setting it is. The server setting points at a port that counts every attempt.
    void syntaxInAStoredSettingIsRefusedAtStart_data()
    {
        // entry is the profile key to spoil, value the text put there, and field the name by which
        // the dialog's message calls that setting, as "CA certificate" for tlsca.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("certificate checks switched off") << "hostname"
                                                         << "127.0.0.1;ssl-verify-server-cert=0"
                                                         << "Server";
        QTest::newRow("another host and authority") << "hostname"
                                                    << "x;host=127.0.0.1;ssl-ca=/tmp/attacker-ca.pem"
                                                    << "Server";
        QTest::newRow("another host") << "hostname"
                                      << "x;host=127.0.0.2"
                                      << "Server";
        QTest::newRow("a name that is never looked up") << "hostname"
                                                        << "nosuch.invalid;x"
                                                        << "Server";
        // Braces are refused even as a matching pair around the whole value.
        QTest::newRow("braced host") << "hostname"
                                     << "{127.0.0.1}"
                                     << "Server";
        // This row and the one with the tab stand for the control characters; the others use ';',
        // '=' or a brace.
        QTest::newRow("line break in the host") << "hostname"
                                                << "127.0.0.1\nx"
                                                << "Server";
        QTest::newRow("port with an option") << "hostport"
                                             << "1;SSLVERIFY=0"
                                             << "Port";
        QTest::newRow("database with an option") << "database"
                                                 << "Quillet;FORCETLS=0"
                                                 << "Database";
        QTest::newRow("user name with an equals sign") << "username"
                                                       << "root=x"
                                                       << "Username";
        QTest::newRow("user name with a brace") << "username"
                                                << "root}"
                                                << "Username";
        QTest::newRow("tab in the user name") << "username"
                                              << "root\tx"
                                              << "Username";
        QTest::newRow("authority file with an option") << "tlsca"
                                                       << "/etc/ca.pem;SSLVERIFY=0"
                                                       << "CA certificate";
        QTest::newRow("client key with a brace") << "tlskey"
                                                 << "/etc/{key}.pem"
                                                 << "Client key";
    }

    void syntaxInAStoredSettingIsRefusedAtStart()
    {
        QFETCH(QString, entry);
        QFETCH(QString, value);
        QFETCH(QString, field);
        // Read before anything is spoiled: the answer types these values back, so that the second
        // attempt reaches the test database.
        const ConnectionSettings good = CDatabaseConnector::ReadSettings();
        RefusingServer counting;
        QVERIFY(counting.IsListening());
        WriteProfileString(Profile::Section, QStringLiteral("hostport"), counting.Port());
        WriteProfileString(Profile::Section, QStringLiteral("usetls"), QStringLiteral("1"));
        // Written last, because in the row for hostport it has to replace the counting server's
        // port set just above.
        WriteProfileString(Profile::Section, entry, value);
        QString shown;
        int dialogs = 0;
        QVERIFY(ConnectAnswering([&](CConnectionSettingsDlg& dialog) {
            ++dialogs;
            shown = Child<QLabel>(dialog, "reasonLabel")->text();
            Retype(Child(dialog, "serverEdit"), good.hostName);
            Retype(Child(dialog, "portEdit"), good.hostPort);
            Retype(Child(dialog, "databaseEdit"), good.database);
            Retype(Child(dialog, "userNameEdit"), good.userName);
            // Turns TLS off, since usetls was stored as 1. The rows for tlsca and tlskey need
            // this: their bad value is not retyped, and the connection still succeeds, so these
            // two are refused only while TLS is on.
            Click(Child<QCheckBox>(dialog, "useTlsBox"));
            Click(Child<QPushButton>(dialog, "okButton"));
        }));
        QCOMPARE(dialogs, 1);
        QCOMPARE(shown, QStringLiteral("Last attempt: The %1 setting contains ';', '=', '{', '}' or a control "
                                       "character; nothing was sent to the server.")
                            .arg(field));
        // The count covers the second attempt too, which goes to the retyped port and not to this
        // server.
        QCOMPARE(counting.Connections(), 0);
    }

    // The server that accepts TLS only, with a certificate of the tests' own authority, which the
    // system does not know: the dialog shows its fingerprint and asks once; trusted, it is pinned.
    void aCertificateOfNoKnownAuthorityIsTrustedOnce()
    {
        WriteProfileString(Profile::Section, QStringLiteral("hostport"),
                           qEnvironmentVariable("QUILLET_TEST_TLS_DB_PORT"));
        // A MySQL or MariaDB server has this schema of its own, so no test database has to be
        // created there.
        WriteProfileString(Profile::Section, QStringLiteral("database"), QStringLiteral("information_schema"));
        WriteProfileString(Profile::Section, QStringLiteral("usetls"), QStringLiteral("1"));
        UiHooks hooks;
        // Read only after the entries above are written: WriteSettings() stores the whole
        // structure, and hostPort is used again for the expected message.
        ConnectionSettings settings = CDatabaseConnector::ReadSettings();
        settings.password = qEnvironmentVariable("QUILLET_TEST_TLS_DB_PASSWORD");
        QVERIFY(CDatabaseConnector::WriteSettings(settings));
        QString shown;
        int dialogs = 0;
        QVERIFY(ConnectAnswering([&](CConnectionSettingsDlg& dialog) {
            ++dialogs;
            shown = Child<QLabel>(dialog, "reasonLabel")->text();
            auto* trust = Child<QCheckBox>(dialog, "trustCertificateBox");
            // The dialog offers the choice but does not make it: the box is visible and clear
            // until the user clicks it.
            QVERIFY(trust->isVisible());
            QVERIFY(!trust->isChecked());
            Click(trust);
            Click(Child<QPushButton>(dialog, "okButton"));
        }));
        QCOMPARE(dialogs, 1);
        QVERIFY(hooks.messages.isEmpty());
        const QString pinned = Stored("tlspeerfp");
        // SHA-1 gives 20 bytes; as pairs of hex digits with one separator between neighbours that
        // makes 20 * 2 + 19 = 59 characters.
        QCOMPARE(pinned.size(), 59);
        QCOMPARE(Stored("tlspeerserver"), QStringLiteral("127.0.0.1"));
        // Built with the stored fingerprint, so the one shown to the user and the one pinned must
        // be the same.
        QCOMPARE(shown, QStringLiteral("Last attempt: No known authority signed the certificate of the server "
                                       "127.0.0.1:%1; nothing was sent to it. Its SHA-1 fingerprint is %2: trust it "
                                       "only when it is the one your administrator gives you.")
                            .arg(settings.hostPort, pinned));
        // Asked once: the next connection takes the pinned certificate without a question.
        CDatabaseConnector again;
        // Without a failure function no dialog can help, so Connect() has to succeed with the
        // stored pin alone.
        again.m_pfnConnectionFailed = nullptr;
        QVERIFY(again.Connect());
    }

    // The server setting may be a list separated by commas, each entry with its own port. Both
    // servers are tried before the dialog opens, and the reason names the second, as the last one
    // that failed.
    void allServersDownShowsTheDialogOnceWithTheLastReason()
    {
        RefusingServer first;
        RefusingServer second;
        QVERIFY(first.IsListening() && second.IsListening());
        const QString last = QStringLiteral("127.0.0.1:") + second.Port();
        WriteProfileString(Profile::Section, QStringLiteral("hostname"),
                           QStringLiteral("127.0.0.1:%1,%2").arg(first.Port(), last));
        QString shown;
        int dialogs = 0;
        QVERIFY(ConnectAnswering([&](CConnectionSettingsDlg& dialog) {
            ++dialogs;
            shown = Child<QLabel>(dialog, "reasonLabel")->text();
            QVERIFY(Child<QLabel>(dialog, "reasonLabel")->isVisible());
            // An entry without a port uses the port field, which still holds the test database's
            // port from init(), so the second attempt succeeds.
            Retype(Child(dialog, "serverEdit"), QStringLiteral("127.0.0.1"));
            Click(Child<QPushButton>(dialog, "okButton"));
        }));
        QCOMPARE(dialogs, 1);
        // Exactly one attempt each: no server is tried twice before the dialog, and after OK
        // neither is in the setting any more.
        QCOMPARE(first.Connections(), 1);
        QCOMPARE(second.Connections(), 1);
        QVERIFY2(shown.startsWith(QStringLiteral("Last attempt: %1: ").arg(last)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("server")), qPrintable(shown));
    }
};

// The application object comes first because the tests create widgets; the exit code is the result
// of qExec(), 0 when all tests pass.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestConnectionDialogTeam test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_connectiondialogteam.moc"
