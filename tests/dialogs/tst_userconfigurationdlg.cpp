/*
 * Drives the user settings dialog with simulated keys and clicks and compares what it shows with
 * the `IssueUser` row on a test server and with the user list in memory. init() resets the
 * database and loads that list again before each test and each data row. A test then may give the
 * current user known values with StoreCurrentUser(), gets the shown dialog from OpenDialog(), acts
 * on it and reads the row back. The dialog works on the same m_issues as the test, so the order is
 * store, open, act, compare.
 */
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "controls/BaseEdit.h"
#include "model/IssueDataList.h"
#include "ui/UserConfigurationDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The column name goes into the statement as it is, and the value comes back as text: a
// notification flag is compared with "1", not with 1.
QString StoredOfCurrentUser(const char* column, quint32 id)
{
    return TestDatabase::QueryValue(
        QStringLiteral("SELECT `%1` FROM `IssueUser` WHERE `id` = %2;").arg(QString::fromLatin1(column)).arg(id));
}

// Whether the stored address holds exactly the UTF-8 bytes of text (compared by the server, so
// that no read cuts it).
bool StoredAddressIs(quint32 id, const QString& text)
{
    // HEX() writes upper-case digits and toHex() lower-case ones, hence toUpper(). For "jo" both
    // sides are 6A6F, and the server answers 1 when they agree.
    return TestDatabase::QueryValue(QStringLiteral("SELECT HEX(`emailaddr`) = '%1' FROM `IssueUser` WHERE `id` = %2;")
                                        .arg(QString::fromLatin1(text.toUtf8().toHex().toUpper()))
                                        .arg(id)) == u"1";
}

} // namespace

class TestUserConfigurationDlg : public QObject {
    Q_OBJECT

    CIssueDataList m_issues;

    CIssueUserList& Users() { return m_issues.GetUserList(); }
    quint32 CurrentId() { return Users().GetCurrentUserID(); }

    void StoreCurrentUser(const QString& address, int notification)
    {
        // The address is put between quotes without escaping, so it must hold no quote or
        // backslash. The UPDATE goes past the user list, which would keep the former values
        // without the LoadAll() after it.
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("UPDATE `IssueUser` SET `emailaddr` = '%1', `notification` = %2 WHERE `id` = %3;")
                .arg(address)
                .arg(notification)
                .arg(CurrentId())));
        QVERIFY(Users().LoadAll());
    }

    // The dialog with the controls the tests use. The pointers belong to children of the dialog
    // and end with it, and they stay null until OpenDialog() has found the controls.
    struct Dialog {
        explicit Dialog(CIssueDataList& issues) : dialog(issues, nullptr) {}

        CUserConfigurationDlg dialog;
        QLineEdit* name = nullptr;
        FilterEdit::CBaseEdit* email = nullptr;
        QCheckBox* notification = nullptr;

        // Finds the button by its object name. QVERIFY returns without a value, which is why this
        // and StoreCurrentUser() are void; a failure ends the helper and marks the test as failed.
        void Click(const char* button)
        {
            QPushButton* found = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
            QVERIFY(found);
            QTest::mouseClick(found, Qt::LeftButton);
        }
    };

    std::unique_ptr<Dialog> OpenDialog()
    {
        auto opened = std::make_unique<Dialog>(m_issues);
        opened->dialog.show();
        // A function with a result cannot use QVERIFY, so a window that does not appear in time is
        // reported as null, and the QVERIFY of the caller stops the test.
        if (!QTest::qWaitForWindowExposed(&opened->dialog))
            return nullptr;
        opened->name = opened->dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        opened->email = opened->dialog.findChild<FilterEdit::CBaseEdit*>(QStringLiteral("emailEdit"));
        opened->notification = opened->dialog.findChild<QCheckBox*>(QStringLiteral("notificationBox"));
        return opened;
    }

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestUserDlg"))); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        // m_issues lives through all tests, so the list is emptied and filled again, or a test
        // would start with the users of the one before. One test even leaves a wrong current id
        // behind.
        Users().RemoveAll();
        QVERIFY(Users().IdentifyCurrentUser());
        QVERIFY(Users().LoadAll());
        QVERIFY(CurrentId() != 0);
    }

    void newUserSeesTheAccountName()
    {
        // Without a StoreCurrentUser() the fields show what a user has who was just identified
        // after the reset: an empty address and no notification.
        auto opened = OpenDialog();
        QVERIFY(opened && opened->name && opened->email && opened->notification);
        QCOMPARE(opened->dialog.windowTitle(), QStringLiteral("User Settings ..."));
        QCOMPARE(opened->name->text(), Users().GetCurrentUserName());
        QVERIFY(opened->name->isReadOnly());
        QCOMPARE(opened->email->text(), QString());
        QVERIFY(!opened->notification->isChecked());
        QCOMPARE(opened->notification->text(),
                 QStringLiteral("&send me notification e-mails (based on the global settings of the system)"));
        QStringList labels;
        for (const QLabel* label : opened->dialog.findChildren<QLabel*>())
            labels << label->text();
        // Whole lists are compared, so an added label, a missing one or another order fails here
        // too, as with the buttons below.
        QCOMPARE(labels, QStringList({"My &name:", "My &e-mail:"}));
        QStringList buttons;
        for (const QPushButton* button : opened->dialog.findChildren<QPushButton*>())
            buttons << button->text();
        QCOMPARE(buttons, QStringList({"SMTP &config", "OK", "Cancel"}));
        // okStoresWhatWasTyped() relies on this when it ends the dialog with Return.
        QVERIFY(opened->dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->isDefault());
    }

    void emailTakesAtMost255Characters()
    {
        auto opened = OpenDialog();
        QVERIFY(opened && opened->email);
        opened->email->setFocus();
        QTest::keyClicks(opened->email, QString(260, u'a'));
        QCOMPARE(opened->email->text(), QString(255, u'a'));
    }

    void storedAddressIsShownAndKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "jo.smith@example.org" << true;
        QTest::newRow("four-letter top level") << "jo@example.info" << true;
        QTest::newRow("accented letters") << QStringLiteral(u"jos\u00e9@example.com") << true;
        QTest::newRow("five-letter top level") << "jo@example.abcde" << false;
        QTest::newRow("six-letter top level") << "me@example.museum" << false;
        // "jo", 150 characters of two UTF-16 units each and 12 more make 2 + 300 + 12 = 314 units,
        // while the field takes 255. The cut falls inside a pair: 2 + 126 * 2 = 254, and the 255th
        // unit is half a character. Storing the shown text would therefore damage the address.
        QTest::newRow("longer than the field")
            << QStringLiteral(u"jo") + QStringLiteral(u"\U0001F600").repeated(150) + QStringLiteral("@example.org")
            << false;
    }

    // The address is shown as stored, marked when the pattern rejects it, and OK without an edit
    // stores exactly what was stored.
    void storedAddressIsShownAndKept()
    {
        QFETCH(QString, stored);
        QFETCH(bool, valid);
        StoreCurrentUser(stored, 1);
        // Checked before the dialog opens, so that an address altered by the column itself is not
        // blamed on OK.
        QVERIFY(StoredAddressIs(CurrentId(), stored));
        auto opened = OpenDialog();
        QVERIFY(opened && opened->email);
        QCOMPARE(opened->email->text(), stored.left(255));
        QCOMPARE(opened->email->IsValid(), valid);
        QVERIFY(opened->notification->isChecked());
        opened->Click("okButton");
        // 1 is QDialog::Accepted: an address the pattern rejects is marked but does not keep OK
        // from closing the dialog.
        QCOMPARE(opened->dialog.result(), 1);
        QVERIFY(StoredAddressIs(CurrentId(), stored));
        QCOMPARE(StoredOfCurrentUser("notification", CurrentId()), QStringLiteral("1"));
        QCOMPARE(Users().GetCurrentUserEmail(), stored);
    }

    // The server refuses the change: the user is told why and the dialog stays with what was typed.
    void refusedChangeIsTold()
    {
        StoreCurrentUser(QStringLiteral("old@example.com"), 0);
        // Set up before the click, because the message it brings up is to land in hooks.messages.
        UiHooks hooks;
        auto opened = OpenDialog();
        QVERIFY(opened && opened->email);
        opened->email->setFocus();
        // End puts the cursor behind the text and drops a selection, which the typed x would
        // otherwise replace.
        QTest::keyClick(opened->email, Qt::Key_End);
        QTest::keyClicks(opened->email, QStringLiteral("x"));
        {
            // The refusal lasts as long as this object, so the block ends before the second click
            // on OK, which has to succeed.
            RejectedStatements rejected(QStringLiteral("IssueUser"), QStringLiteral("UPDATE"));
            QVERIFY(rejected.IsActive());
            opened->Click("okButton");
        }
        const QString problem = hooks.CheckSingleError(
            {QStringLiteral("Your settings could not be stored"), QStringLiteral("rejected by the test")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // 45000 is the SQLSTATE for user-defined errors. Reading messages[0] relies on the check
        // above having found a message.
        QVERIFY(hooks.messages[0].details.contains(QStringLiteral("SQLSTATE 45000")));
        QVERIFY(opened->dialog.isVisible());
        QCOMPARE(opened->email->text(), QStringLiteral("old@example.comx"));
        QVERIFY(StoredAddressIs(CurrentId(), QStringLiteral("old@example.com")));

        opened->Click("okButton");
        QVERIFY(!opened->dialog.isVisible());
        QVERIFY(StoredAddressIs(CurrentId(), QStringLiteral("old@example.comx")));
    }

    void okStoresWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QString>("notification");
        QTest::newRow("address, box checked") << "new.person@example.org" << true << "1";
        QTest::newRow("incomplete address kept as typed") << "new.person@exa" << false << "0";
        QTest::newRow("empty address") << "" << true << "1";
    }

    void okStoresWhatWasTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, toggle);
        QFETCH(QString, notification);
        StoreCurrentUser(QStringLiteral("old@example.com"), 0);
        auto opened = OpenDialog();
        QVERIFY(opened && opened->email);
        opened->email->setFocus();
        QTest::keyClick(opened->email, Qt::Key_End);
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(opened->email, Qt::Key_Backspace);
        QCOMPARE(opened->email->text(), QString());
        QTest::keyClicks(opened->email, typed);
        QCOMPARE(opened->email->text(), typed);
        if (toggle) {
            opened->notification->setFocus();
            QTest::keyClick(opened->notification, Qt::Key_Space);
        }
        // A check box does not use Return, so the key goes on to the dialog, which clicks its
        // default button, OK. The key is sent to the box directly, so it arrives there also when
        // toggle is false.
        QTest::keyClick(opened->notification, Qt::Key_Return);

        QVERIFY(!opened->dialog.isVisible());
        QCOMPARE(opened->dialog.result(), 1);
        QCOMPARE(StoredOfCurrentUser("emailaddr", CurrentId()), typed);
        QCOMPARE(StoredOfCurrentUser("notification", CurrentId()), notification);
        QCOMPARE(StoredOfCurrentUser("fullname", CurrentId()), Users().GetCurrentUserName());
        QCOMPARE(Users().GetCurrentUserEmail(), typed);
        // The element found by its id must have the new values too, without a LoadAll() in
        // between.
        const CIssueUserItem* element = Users().FindUserByID(CurrentId());
        QVERIFY(element);
        QCOMPARE(element->GetEmailAddress(), typed);
        QCOMPARE(element->GetNotification(), notification == u"1");
    }

    void cancelChangesNothing_data()
    {
        // These words select the branch in cancelChangesNothing(); one it does not know would
        // close the window like "close".
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close box") << "close";
    }

    void cancelChangesNothing()
    {
        QFETCH(QString, way);
        StoreCurrentUser(QString(), 0);
        auto opened = OpenDialog();
        QVERIFY(opened && opened->email);
        QTest::keyClicks(opened->email, QStringLiteral("someone@example.com"));
        opened->notification->setFocus();
        QTest::keyClick(opened->notification, Qt::Key_Space);
        if (way == u"cancel")
            opened->Click("cancelButton");
        else if (way == u"escape")
            QTest::keyClick(&opened->dialog, Qt::Key_Escape);
        else
            QVERIFY(opened->dialog.close());
        QVERIFY(!opened->dialog.isVisible());
        QCOMPARE(opened->dialog.result(), int(QDialog::Rejected));
        QCOMPARE(StoredOfCurrentUser("emailaddr", CurrentId()), QString());
        QCOMPARE(StoredOfCurrentUser("notification", CurrentId()), QStringLiteral("0"));
        QCOMPARE(Users().GetCurrentUserEmail(), QString());
    }

    void smtpConfigDoesNothing()
    {
        UiHooks hooks;
        StoreCurrentUser(QStringLiteral("jo@example.com"), 0);
        auto opened = OpenDialog();
        QVERIFY(opened);
        // The button is disabled, as deadControlsLookDead() checks, so Qt drops the click.
        opened->Click("smtpButton");
        QVERIFY(opened->dialog.isVisible());
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(opened->email->text(), QStringLiteral("jo@example.com"));
        QCOMPARE(StoredOfCurrentUser("emailaddr", CurrentId()), QStringLiteral("jo@example.com"));
    }

    // What has no action is disabled, and the name, which cannot be changed here, looks so: it
    // takes no focus from a click and has the window's background.
    void deadControlsLookDead()
    {
        auto opened = OpenDialog();
        QVERIFY(opened && opened->name && opened->email);
        QVERIFY(!opened->dialog.findChild<QPushButton*>(QStringLiteral("smtpButton"))->isEnabled());
        QTest::mouseClick(opened->name, Qt::LeftButton);
        QVERIFY(!opened->name->hasFocus());
        QCOMPARE(opened->name->palette().color(QPalette::Base), opened->dialog.palette().color(QPalette::Window));
    }

    void unknownCurrentUserShowsEmptyFieldsAndStoresNothing()
    {
        // The test counts on no user having an id 100 above the current one.
        Users().m_nCurrentUserID = CurrentId() + 100;
        auto opened = OpenDialog();
        QVERIFY(opened && opened->email);
        QCOMPARE(opened->name->text(), QString());
        QCOMPARE(opened->email->text(), QString());
        QVERIFY(!opened->notification->isChecked());
        QTest::keyClicks(opened->email, QStringLiteral("x@example.com"));
        opened->Click("okButton");
        // OK still closes the dialog as accepted; the count over all users then shows that the
        // typed address went to no other row either.
        QCOMPARE(opened->dialog.result(), 1);
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueUser` WHERE `emailaddr` <> '';")),
                 QStringLiteral("0"));
        QCOMPARE(Users().GetCurrentUserEmail(), QString());
    }
};

QTEST_MAIN(TestUserConfigurationDlg)
#include "tst_userconfigurationdlg.moc"
