/*
 * Checks the connection settings dialog by itself and as the connector's failure function: what it
 * opens with, what its fields accept, what OK refuses or stores, and how a failed connection is
 * repeated. Most tests create the dialog directly, type into it, press OK and then read the
 * profile. Where Connect() or ShowConnectionSettings() opens it as a modal window, a WindowAnswer
 * must be set up before that call, and its Failure() is checked right after. Message boxes are
 * looked up in a UiHooks object, and init() rewrites the settings before each test, once
 * initTestCase() has prepared the database.
 */
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WindowAnswer.h"

#include "controls/SecureEdit.h"
#include "controls/UiServices.h"
#include "db/DatabaseConnector.h"
#include "db/Password.h"
#include "db/ProfileStore.h"
#include "platform/QuitRequest.h"
#include "ui/ConnectionSettingsDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <functional>

namespace {

// Compared as a whole with the message box, so a change of wording in the dialog has to be made
// here too.
const QString ServerMessage = QStringLiteral("Error: Server field cannot be empty! Please fill it in and try again.");
const QString DatabaseMessage =
    QStringLiteral("Error: Database field cannot be empty! Please fill it in and try again.");

// "<absent>" is the default for a missing entry. It keeps an empty port or user name that was
// stored apart from one that was never written.
QString Stored(const char* entry)
{
    return GetProfileString(Profile::Section, QString::fromLatin1(entry), QStringLiteral("<absent>"));
}

// The default type finds the password field too, since it is a line edit, but then only its
// displayed text can be reached. For GetRealText(), CSecureEdit has to be named.
template <typename Edit = QLineEdit>
Edit* Field(QDialog& dialog, const char* name)
{
    return dialog.findChild<Edit*>(QString::fromLatin1(name));
}

// Replaces a field's text the way a user does: select all, then type.
void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Typed key by key, because setText() would bypass a validator, and the tests of the field
    // limits depend on what each key does.
    QTest::keyClicks(edit, text);
}

void ClickButton(QDialog& dialog, const char* name)
{
    QPushButton* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    // A failed check leaves only this helper; the test that called it goes on with the failure
    // recorded.
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Tells a WindowAnswer which window to answer. It gives null while no modal window is up or while
// another kind, such as a message box, is the active one, so keys and clicks meant for the dialog
// do not go elsewhere.
QWidget* ActiveSettingsDialog()
{
    return qobject_cast<CConnectionSettingsDlg*>(QApplication::activeModalWidget());
}

} // namespace

// Each test starts from the settings that init() has just written, also between the rows of a data
// table, so a value stored by one row is not what the next one opens with.
class TestConnectionSettingsDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestConnectionDlg"))); }

    void init() { TestDatabase::WriteConnectionSettings(TestDatabase::Name()); }

    void opensWithTheStoredValues()
    {
        // The dialog is never shown here, so its constructor alone must have filled the fields.
        // That is also why the two labels below are checked with isHidden(): isVisible() would be
        // false for every child.
        CConnectionSettingsDlg dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Database Connection Settings"));
        QCOMPARE(Field(dialog, "serverEdit")->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(Field(dialog, "portEdit")->text(), TestDatabase::Port());
        QCOMPARE(Field(dialog, "databaseEdit")->text(), TestDatabase::Name());
        QCOMPARE(Field(dialog, "userNameEdit")->text(), QStringLiteral("root"));
        auto* password = Field<CSecureEdit>(dialog, "passwordEdit");
        QCOMPARE(password->GetRealText(), TestDatabase::Password());
        // The field's own text holds only mask characters, one for each character of the password;
        // the password itself comes from GetRealText() alone.
        QCOMPARE(password->text(), QString(TestDatabase::Password().size(), CSecureEdit::MaskCharacter));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QStringList labels;
        // Leaves out the two labels that carry messages. The others are compared in the order
        // findChildren() returns them, so a new or moved label changes the expected list.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->objectName() != u"reasonLabel" && label->objectName() != u"clearTextLabel")
                labels << label->text();
        }
        // Each with its Alt key (the underlined letter), which moves to its field.
        QCOMPARE(labels, QStringList({"&Server:", "&Port:", "&Database:", "User&name:", "Pass&word:",
                                      "CA &certificate:", "Client cert&ificate:", "Client &key:"}));
        // Opened without a failed attempt, it gives no reason; this machine's server needs no warning.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("reasonLabel"))->isHidden());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("clearTextLabel"))->isHidden());
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
        // The default button is the one that Return presses from a field;
        // okStoresTheValuesAndAnEmptyPort() closes the dialog that way.
        QVERIFY(ok && ok->isDefault());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("quitButton"))->text(), QStringLiteral("Quit"));
    }

    void opensWithTheDefaultsWhenNothingIsStored()
    {
        // Removes the whole section that init() has just written. The temporary QSettings writes
        // its change out when it is destroyed at the end of this statement, before the dialog
        // reads the file.
        QSettings(ProfileFileName(), QSettings::IniFormat).remove(Profile::Section);
        CConnectionSettingsDlg dialog(nullptr);
        QCOMPARE(Field(dialog, "serverEdit")->text(), QStringLiteral("localhost"));
        QCOMPARE(Field(dialog, "portEdit")->text(), QStringLiteral("3306"));
        QCOMPARE(Field(dialog, "databaseEdit")->text(), QStringLiteral("Quillet"));
        QCOMPARE(Field(dialog, "userNameEdit")->text(), QStringLiteral("root"));
        QCOMPARE(Field<CSecureEdit>(dialog, "passwordEdit")->GetRealText(), QString());
        // An empty password shows no mask character, so the empty field does not suggest a stored
        // one.
        QCOMPARE(Field(dialog, "passwordEdit")->text(), QString());
    }

    void emptyFieldsAreReportedInOrder_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("message");
        // With both fields empty only the server is reported: the check stops at the first empty
        // field, server before database.
        QTest::newRow("both empty") << ""
                                    << "" << ServerMessage;
        QTest::newRow("server empty") << ""
                                      << "db" << ServerMessage;
        QTest::newRow("database empty") << "host"
                                        << "" << DatabaseMessage;
    }

    void emptyFieldsAreReportedInOrder()
    {
        QFETCH(QString, server);
        QFETCH(QString, database);
        QFETCH(QString, message);
        // Created before OK is clicked, so that the warning ends up in hooks.messages, where the
        // test can read it.
        UiHooks hooks;
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Retype(Field(dialog, "serverEdit"), server);
        Retype(Field(dialog, "databaseEdit"), database);
        // A port that would be accepted but differs from the stored one. Finding the old port in
        // the profile afterwards shows that a refused field keeps the other fields from being
        // stored as well.
        Retype(Field(dialog, "portEdit"), QStringLiteral("9"));
        ClickButton(dialog, "okButton");

        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages[0].text, message);
        QCOMPARE(hooks.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(hooks.messages[0].caption, QStringLiteral("Quillet"));
        // The dialog stays open so that the user can correct the field, and the refusal does not
        // count as a request to quit.
        QVERIFY(dialog.isVisible());
        QCOMPARE(Stored("hostport"), TestDatabase::Port());
        QVERIFY(!IsQuitRequested());
    }

    // Values only: a character that the driver or its client library would read as its own
    // syntax is refused on OK, naming the field, and nothing is stored.
    void syntaxInAFieldIsRefused_data()
    {
        // edit is the object name of the field to type into, text what is typed, and field the
        // name used in the message. For userNameEdit that is "Username", without the '&' of its
        // label "User&name:".
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("certificate checks switched off") << "serverEdit"
                                                         << "127.0.0.1;ssl-verify-server-cert=0"
                                                         << "Server";
        QTest::newRow("another host and authority") << "serverEdit"
                                                    << "x;host=127.0.0.1;ssl-ca=/tmp/a.pem"
                                                    << "Server";
        QTest::newRow("another host") << "serverEdit"
                                      << "x;host=10.99.99.98"
                                      << "Server";
        QTest::newRow("a name that is never looked up") << "serverEdit"
                                                        << "nosuch.invalid;x"
                                                        << "Server";
        QTest::newRow("braces in the database") << "databaseEdit"
                                                << "{Quillet}"
                                                << "Database";
        QTest::newRow("option in the user name") << "userNameEdit"
                                                 << "root;FORCETLS=0"
                                                 << "Username";
    }

    void syntaxInAFieldIsRefused()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, field);
        UiHooks hooks;
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The byte array from toLatin1() lives until the end of this statement, so the pointer
        // into it is valid for the whole call.
        Retype(Field(dialog, edit.toLatin1().constData()), text);
        ClickButton(dialog, "okButton");

        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages[0].text, QStringLiteral("Error: %1 field cannot contain ';', '=', '{', '}' or "
                                                        "control characters! Please correct it and try again.")
                                             .arg(field));
        QCOMPARE(hooks.messages[0].icon, QMessageBox::Warning);
        QVERIFY(dialog.isVisible());
        // All three entries are checked in every row, whichever field was typed into, because one
        // refused field must stop the storing of all.
        QCOMPARE(Stored("hostname"), QStringLiteral("127.0.0.1"));
        QCOMPARE(Stored("database"), TestDatabase::Name());
        QCOMPARE(Stored("username"), QStringLiteral("root"));
    }

    void okStoresTheValuesAndAnEmptyPort()
    {
        UiHooks hooks;
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Retype(Field(dialog, "serverEdit"), QStringLiteral("db.example.org"));
        // Port and user name may be empty, unlike server and database: OK accepts them and stores
        // them as empty entries.
        Retype(Field(dialog, "portEdit"), QString());
        Retype(Field(dialog, "databaseEdit"), QStringLiteral("Tracker"));
        Retype(Field(dialog, "userNameEdit"), QString());
        // The password may contain ';', which syntaxInAFieldIsRefused() shows being refused in the
        // server and user name fields.
        Retype(Field(dialog, "passwordEdit"), QStringLiteral("n3w;pass"));
        // Return in a field takes the place of a click on OK, as OK is the default button.
        QTest::keyClick(Field(dialog, "passwordEdit"), Qt::Key_Return);

        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(Stored("hostname"), QStringLiteral("db.example.org"));
        QCOMPARE(Stored("hostport"), QString());
        QCOMPARE(Stored("database"), QStringLiteral("Tracker"));
        QCOMPARE(Stored("username"), QString());
        QString password;
        // Read back with LoadPassword() and not with Stored(), since the password is not a plain
        // text entry.
        QVERIFY(LoadPassword(password));
        QCOMPARE(password, QStringLiteral("n3w;pass"));
        const QString connection = CDatabaseConnector::BuildConnectionString(7, CDatabaseConnector::ReadSettings());
        // Empty values keep their place in the string as "Port=;" and "Uid=;"; the keys are not
        // left out.
        QVERIFY2(connection.contains(QStringLiteral(";Server=db.example.org;Port=;Database=Tracker;Uid=;")),
                 qPrintable(connection));
    }

    // Only empty texts are refused: nothing is trimmed, so blanks are stored as typed.
    void blanksAreStoredAsTyped()
    {
        UiHooks hooks;
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Three blanks are not an empty text, so this passes the check that stops an empty server
        // field.
        Retype(Field(dialog, "serverEdit"), QStringLiteral("   "));
        Retype(Field(dialog, "databaseEdit"), QStringLiteral(" Tracker "));
        Retype(Field(dialog, "userNameEdit"), QStringLiteral(" me"));
        ClickButton(dialog, "okButton");
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(Stored("hostname"), QStringLiteral("   "));
        QCOMPARE(Stored("database"), QStringLiteral(" Tracker "));
        QCOMPARE(Stored("username"), QStringLiteral(" me"));
    }

    void fieldsTakeAtMost64Characters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("server") << "serverEdit";
        QTest::newRow("port") << "portEdit";
        QTest::newRow("database") << "databaseEdit";
        QTest::newRow("user name") << "userNameEdit";
        QTest::newRow("password") << "passwordEdit";
    }

    void fieldsTakeAtMost64Characters()
    {
        QFETCH(QString, field);
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* edit = dialog.findChild<QLineEdit*>(field);
        // Types 70 characters where 64 fit; the last six must be dropped. A digit is used because
        // the port field is among the rows and would ignore letters.
        Retype(edit, QString(70, u'7'));
        QCOMPARE(edit->text().size(), 64);
        // For the password the displayed mask and the real text must be cut at the same place;
        // otherwise the dialog would store more characters than it shows.
        if (auto* password = qobject_cast<CSecureEdit*>(edit))
            QCOMPARE(password->GetRealText(), QString(64, u'7'));
    }

    void portTakesDigitsOnly()
    {
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Each key is judged by itself: 'a', the blank, '-' and 'x' are ignored, while 3, 3, 0 and
        // 6 go in, which leaves "3306".
        Retype(Field(dialog, "portEdit"), QStringLiteral("3a3 0-6x"));
        QCOMPARE(Field(dialog, "portEdit")->text(), QStringLiteral("3306"));
        // alignment() also holds a vertical flag; the mask removes it, so that only the horizontal
        // part is compared.
        QCOMPARE(Field(dialog, "portEdit")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // The connector's failure function: the dialog shows the settings that failed, OK
    // stores the corrected ones and the attempt is repeated with them.
    void okMakesTheConnectorTryAgain()
    {
        UiHooks hooks;
        // A port at which the first attempt must fail, as otherwise the failure function would not
        // be called and no dialog would appear.
        WriteProfileString(Profile::Section, QStringLiteral("hostport"), QStringLiteral("1"));
        QString shownPort;
        // Set up before Connect(), which does not return while the dialog is open, and kept in a
        // variable so that it exists until the call is over.
        const WindowAnswer answer(QStringLiteral("connection settings dialog"), ActiveSettingsDialog,
                                  [&](QWidget& window) {
                                      auto& dialog = static_cast<QDialog&>(window);
                                      QLineEdit* port = Field(dialog, "portEdit");
                                      QVERIFY(port);
                                      // Copied out for a check after Connect(): the dialog is
                                      // closed by then, and a failed check inside the lambda would
                                      // leave only the lambda.
                                      shownPort = port->text();
                                      Retype(port, TestDatabase::Port());
                                      ClickButton(dialog, "okButton");
                                  });
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = ShowConnectionSettings;
        const bool connected = connector.Connect();
        // Checked before the result of Connect(), so that a dialog that could not be answered is
        // reported by its own text and not just as a failed connection.
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
        QVERIFY(connected);
        QCOMPARE(shownPort, QStringLiteral("1"));
        QCOMPARE(Stored("hostport"), TestDatabase::Port());
        QVERIFY(!IsQuitRequested());
    }

    // The dialog says on one line why the attempt before it failed, never with the password.
    void showsTheReasonOfTheLastAttempt_data()
    {
        // field is a byte array because Field() takes a C string. reason is only the start of the
        // expected text; what follows it is left open.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing listening") << QByteArray("portEdit") << "1"
                                           << "Last attempt: Can't connect to server on '127.0.0.1' (";
        QTest::newRow("unknown database") << QByteArray("databaseEdit") << "NoSuchQuilletDb"
                                          << "Last attempt: Unknown database 'NoSuchQuilletDb'";
    }

    void showsTheReasonOfTheLastAttempt()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, wrong);
        QFETCH(QString, reason);

        UiHooks hooks;
        // Finds the profile entry behind the field: portEdit belongs to hostport, anything else is
        // taken as database. A row for a third field needs its own case here.
        const QString entry = field == "portEdit" ? QStringLiteral("hostport") : QStringLiteral("database");
        // Read before the wrong value replaces it; the answer types it back, so that the second
        // attempt succeeds.
        const QString right = GetProfileString(Profile::Section, entry, QString());
        WriteProfileString(Profile::Section, entry, wrong);
        QString shown;
        QString details;
        bool visible = false;
        const WindowAnswer answer(QStringLiteral("connection settings dialog"), ActiveSettingsDialog,
                                  [&](QWidget& window) {
                                      auto& dialog = static_cast<QDialog&>(window);
                                      auto* label = dialog.findChild<QLabel*>(QStringLiteral("reasonLabel"));
                                      QVERIFY(label);
                                      // Asks whether the label would be seen once the dialog is,
                                      // which does not depend on the state of the dialog window
                                      // itself.
                                      visible = label->isVisibleTo(&dialog);
                                      shown = label->text();
                                      // The tool tip carries the longer form with the SQLSTATE,
                                      // while the label keeps to one line.
                                      details = label->toolTip();
                                      QLineEdit* edit = Field(dialog, field.constData());
                                      QVERIFY(edit);
                                      Retype(edit, right);
                                      ClickButton(dialog, "okButton");
                                  });
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = ShowConnectionSettings;
        const bool connected = connector.Connect();
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
        QVERIFY(connected);
        QVERIFY(visible);
        QVERIFY2(shown.startsWith(reason), qPrintable(shown));
        QVERIFY(!shown.contains(u'\n'));
        QVERIFY(details.contains(QStringLiteral("SQLSTATE")));
        // Both texts are searched, because the longer one could carry parts of the connection
        // string. An empty search text is found in any string, so the check needs a test password
        // that is not empty.
        for (const QString& text : {shown, details}) {
            QVERIFY(!text.contains(TestDatabase::Password()));
            QVERIFY(!text.contains(QStringLiteral("PWD")));
        }
    }

    // Opened by a data operation, the dialog belongs to the client's main window,
    // also when that window is not the active one.
    void opensOverTheMainWindow()
    {
        UiHooks hooks;
        // Never shown, so it cannot be the active window. The dialog can get it as its parent only
        // through UiServices.
        QWidget mainWindow;
        UiServices::SetMainWindow(&mainWindow);
        QWidget* parent = nullptr;
        const WindowAnswer answer(QStringLiteral("connection settings dialog"), ActiveSettingsDialog,
                                  [&](QWidget& dialog) {
                                      parent = dialog.parentWidget();
                                      ClickButton(static_cast<QDialog&>(dialog), "okButton");
                                  });
        // Called directly with an empty argument, without a connector or a failed attempt; it
        // returns once the answer has clicked OK.
        const int result = ShowConnectionSettings({});
        // Taken back before the checks: a failed one returns at once, and UiServices would then
        // keep a pointer to a window that is destroyed with this function.
        UiServices::SetMainWindow(nullptr);
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
        QCOMPARE(result, 1);
        QCOMPARE(parent, &mainWindow);
    }
};

// Supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(TestConnectionSettingsDlg)
#include "tst_connectionsettingsdlg.moc"
