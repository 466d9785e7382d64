// What Change and Update must never lose: stored lists the patterns reject, a note the server
// refuses, the exact users of an issue, and the characters of a typed note. Every check reads
// the stored bytes.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/ModelFixtures.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "controls/BaseEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QtEndian>

namespace {

using ModelFixtures::StoredIs;

// The column name is put into the statement as it is, since a name cannot be passed as a value;
// callers give fixed names only. The value comes back as text, so ids are compared as strings.
QString Stored(const char* column, quint32 id)
{
    return TestDatabase::QueryValue(
        QStringLiteral("SELECT `%1` FROM `IssueData` WHERE `id` = %2;").arg(QString::fromLatin1(column)).arg(id));
}

// The content a note of text is stored with: its UTF-16LE units and a zero unit, as the hex
// digits the column keeps.
QString NoteBytes(const QString& text)
{
    // One unit more than the text, filled with zeros: the copy below leaves the last two bytes
    // alone, and they are the closing zero unit. "ab" gives 6 bytes, 610062000000.
    QByteArray bytes(2 * (text.size() + 1), '\0');
    // Writes the low byte first whatever the machine's own byte order is.
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// Types into the notes box character by character (a surrogate pair at once), Return for a line
// feed: also characters QTest has no key for.
void TypeIntoNotes(QPlainTextEdit* notes, const QString& text)
{
    // The click puts the focus into the box, as a user would before typing.
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, notes->viewport()->rect().center());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n') {
            QTest::keyClick(notes, Qt::Key_Return);
            continue;
        }
        // A character beyond U+FFFF takes two units and must arrive in one key event, or the box
        // would get two broken halves. U+1F600 is D83D DE00: mid(i, 2) sends both, and the loop
        // then steps over the second.
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        // The key code is unknown; the box inserts the text the event carries.
        QTest::sendKeyEvent(QTest::Click, notes, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

int Count(const char* table)
{
    return IssueRows::Count(QString::fromLatin1(table));
}

} // namespace

// The tests put rows straight into the database, work on them through the window and then read the
// tables again, so what the window merely displays does not count as proof that something was
// kept.
class TestMainWindowNoLoss : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Prepare answers with the text of a problem, empty when there is none. A failure here
        // keeps QTest from running the other tests.
        const QString problem = MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowNoLoss"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

    void init()
    {
        // Each test and each data row starts with a single user, so the 1 in the issue rows below
        // is Alice.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
    }

    void storedListsAreKeptUnlessEdited_data()
    {
        QTest::addColumn<QString>("dependencies");
        QTest::addColumn<QString>("distribution");
        // Two blanks between the numbers: a list split and joined again would come back with one.
        QTest::newRow("real addresses the pattern rejects") << "1  2"
                                                            << "a@example.com ann+qa@example.com";
        QTest::newRow("leading zero, spaces around") << " 04 "
                                                     << " a@example.com ";
        // The dependencies have 2 * 127 + 1 = 255 units and just fill the field; the distribution
        // has 14 + 2 * 200 = 414 and does not fit, so storing the field's text would lose its end.
        QTest::newRow("longer than the field")
            << QStringLiteral("1 ").repeated(127) + QStringLiteral("1")
            << QStringLiteral("a@example.com ") + QStringLiteral(u"\U0001F600").repeated(200);
    }

    // Change, a note, Update: the lists are stored as they were, byte for byte.
    void storedListsAreKeptUnlessEdited()
    {
        QFETCH(QString, dependencies);
        QFETCH(QString, distribution);
        QVERIFY(IssueRows::AddIssue({.title = "Lists",
                                     .reporter = 1,
                                     .resolver = 1,
                                     .confirmer = 1,
                                     .dependencies = dependencies,
                                     .distribution = distribution}));
        // Makes sure the unusual text reached the table unchanged before the window is involved;
        // otherwise the same check at the end would prove little.
        QVERIFY(StoredIs("IssueData", "distribution", 1, distribution));
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        // The field holds no more than 255 units, so for a long list the window has only a part of
        // the stored text on display.
        QCOMPARE(window.Edit("DependsOn")->text(), dependencies.left(255));
        QCOMPARE(window.Edit("CcList")->text(), distribution.left(255));
        window.Press("Change");
        // The cast gives access to IsValid(). The list must be one the pattern rejects, because
        // the test is about Update going through in spite of that.
        const auto* ccList = qobject_cast<FilterEdit::CBaseEdit*>(window.Edit("CcList"));
        QVERIFY(ccList);
        QVERIFY(!ccList->IsValid());
        window.TypeNote(QStringLiteral("a note"));
        window.Press("Change");
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        // The stored note proves that Update really ran. Lists left unchanged by an Update that
        // did nothing would pass the checks below just as well.
        QCOMPARE(Count("IssueNote"), 1);
        QVERIFY(StoredIs("IssueData", "dependencies", 1, dependencies));
        QVERIFY(StoredIs("IssueData", "distribution", 1, distribution));
    }

    // Texts longer than their field (UTF-16 units) are kept whole when the field is not edited.
    void longTextsAreKeptUnlessEdited()
    {
        // 8 units in each repeat, 280 in all; the milestone below has 400. Both exceed the 255
        // units of a field.
        const QString title = QStringLiteral(u"Smile \U0001F600").repeated(35);
        const QString milestone = QStringLiteral(u"\U0001F60E").repeated(200);
        QVERIFY(IssueRows::AddIssue(
            {.title = title, .milestone = milestone, .reporter = 1, .resolver = 1, .confirmer = 1}));
        QVERIFY(title.size() > 255 && milestone.size() > 255);
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        // Cut at the field's limit, without the half of the character the limit cut.
        QCOMPARE(window.Edit("Title")->text(), title.left(254));
        window.Press("Change");
        // An edit elsewhere makes Update write this very issue, while the two long fields stay
        // untouched.
        window.Type("Product", QStringLiteral("Edited"));
        window.Press("Change");
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(StoredIs("IssueData", "title", 1, title));
        QVERIFY(StoredIs("IssueData", "milestone", 1, milestone));
        QVERIFY(StoredIs("IssueData", "product", 1, QStringLiteral("Edited")));
    }

    // An edited list is stored as typed (trimmed).
    void editedListIsStoredAsTyped()
    {
        // The stored list has two blanks, so keeping the old text and storing the new one cannot
        // be mistaken for each other.
        QVERIFY(IssueRows::AddIssue(
            {.title = "Lists", .reporter = 1, .resolver = 1, .confirmer = 1, .dependencies = "1  2"}));
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        window.Press("Change");
        window.Type("DependsOn", QStringLiteral("7 8"));
        window.Press("Change");
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(StoredIs("IssueData", "dependencies", 1, QStringLiteral("7 8")));
    }

    void refusedNoteIsToldAndKept_data()
    {
        QTest::addColumn<bool>("newIssue");
        QTest::newRow("Update") << false;
        QTest::newRow("Insert") << true;
    }

    // The issue is stored, the note is not: the user is told why, the note stays in the notes
    // box, and the next Update stores the note once and the issue nowhere else.
    void refusedNoteIsToldAndKept()
    {
        QFETCH(bool, newIssue);
        // Issue 1 exists in both cases, so the inserted one gets id 2 and a note hung on the wrong
        // issue would be noticed.
        QVERIFY(IssueRows::AddIssue({.title = "Stored", .reporter = 1, .resolver = 1, .confirmer = 1}));
        UiHooks hooks;
        MainWindowDriver window;
        if (newIssue) {
            window.Press("New");
            for (const char* field : {"Title", "Product", "Component", "Version", "Platform"})
                window.Type(field, QStringLiteral("new"));
        } else {
            window.ClickRow(0);
            window.Press("Change");
            // A change to the issue itself, so that the check further down can tell that the issue
            // was stored although its note was refused.
            window.Type("Milestone", QStringLiteral("M2"));
        }
        window.TypeNote(QStringLiteral("keep me"));
        {
            // Refuses INSERT into the note table only as long as this block lasts. The second
            // Update comes after it and gets through.
            RejectedStatements refused(QStringLiteral("IssueNote"), QStringLiteral("INSERT"));
            QVERIFY(refused.IsActive());
            // The button that began the mode also ends it: New inserts, Change updates.
            window.Press(newIssue ? "New" : "Change");
        }
        // The answer is empty when there was exactly one error with both parts: what happened to
        // the user's work, and the server's own reason.
        const QString problem = hooks.CheckSingleError(
            {QStringLiteral("The issue was stored, but your note was not"), QStringLiteral("rejected by the test")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // 45000 is the SQLSTATE for an error raised by SIGNAL, so the refusal is the test's and
        // not some other failure.
        QVERIFY(hooks.messages[0].details.contains(QStringLiteral("SQLSTATE 45000")));
        const quint32 id = newIssue ? 2 : 1;
        QCOMPARE(Count("IssueData"), newIssue ? 2 : 1);
        QCOMPARE(Count("IssueNote"), 0);
        QVERIFY(StoredIs("IssueData", newIssue ? "title" : "milestone", id,
                         newIssue ? QStringLiteral("new") : QStringLiteral("M2")));
        QCOMPARE(window.IssueIdText(), QString::number(id));
        // After a refused Insert the window is in Change mode as well, on the issue that now
        // exists. Staying in New would make the next press insert the issue a second time.
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("keep me"));

        window.Press("Change");
        // Still the one message from before, so the second try went through without a word.
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        // The same number as after the first try: storing the note again did not add another
        // issue.
        QCOMPARE(Count("IssueData"), newIssue ? 2 : 1);
        QCOMPARE(Count("IssueNote"), 1);
        // The column holds the hex digits compressed. No WHERE is needed, as the count above has
        // shown that there is just one note.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT UNCOMPRESS(`content`) FROM `IssueNote`;")),
                 NoteBytes(QStringLiteral("keep me")));
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `issue_id` FROM `IssueNote`;")), QString::number(id));
    }

    // "bob" and "Bob" are two users; the boxes show the ones the issue names, and Update keeps them.
    void usersAreShownAndStoredById()
    {
        // Reset again to be rid of the user init() added. The ids then follow the list: bob 1, Bob
        // 2, Bobby 3.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("bob"), QStringLiteral("Bob"), QStringLiteral("Bobby")}));
        // Three different ids, so boxes that were mixed up would show. A lookup by name that
        // ignores case or takes the first match of a beginning could pick bob or Bobby for Bob.
        QVERIFY(IssueRows::AddIssue({.title = "Who", .reporter = 2, .resolver = 1, .confirmer = 3}));
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        QCOMPARE(window.Box("ReportedBy")->currentText(), QStringLiteral("Bob"));
        QCOMPARE(window.Box("AssignedTo")->currentText(), QStringLiteral("bob"));
        QCOMPARE(window.Box("QaContact")->currentText(), QStringLiteral("Bobby"));
        window.Press("Change");
        window.TypeNote(QStringLiteral("nothing else"));
        window.Press("Change");
        QVERIFY(hooks.messages.isEmpty());
        // Nothing but a note was entered, so each box must have handed back the id it was filled
        // from.
        QCOMPARE(Stored("reporter_id", 1), QStringLiteral("2"));
        QCOMPARE(Stored("resolver_id", 1), QStringLiteral("1"));
        QCOMPARE(Stored("confirmer_id", 1), QStringLiteral("3"));
    }

    // The button is a QByteArray because Press takes a C string.
    void failedReadSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("Refresh") << QByteArray("Refresh") << "The issues could not be read";
        QTest::newRow("Search") << QByteArray("Search") << "The search could not be run";
    }

    // The issue table is gone for a moment: the list cannot be read, and the message says why.
    void failedReadSaysWhy()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, message);
        QVERIFY(IssueRows::AddIssue({.title = "Listed", .reporter = 1, .resolver = 1, .confirmer = 1}));
        UiHooks hooks;
        MainWindowDriver window;
        // The list was read once without trouble, so the error checked below comes from the
        // button.
        QCOMPARE(window.ListedIds(), QStringList{"1"});
        window.Type("Title", QStringLiteral("Listed"));
        QVERIFY(TestDatabase::Execute(QStringLiteral("RENAME TABLE `IssueData` TO `IssueDataAway`;")));
        window.Press(button.constData());
        // The table is put back before anything is checked: a failing check leaves the function at
        // once and would leave the table away for the tests that follow.
        QVERIFY(TestDatabase::Execute(QStringLiteral("RENAME TABLE `IssueDataAway` TO `IssueData`;")));
        // The server writes the database name in front of the table, so the text looked for begins
        // after the opening quote.
        const QString problem = hooks.CheckSingleError({message, QStringLiteral("IssueData' doesn't exist")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // 42S02 and 1146 are the server's codes for a table that does not exist.
        QVERIFY(hooks.messages[0].details.contains(QStringLiteral("SQLSTATE 42S02, error 1146")));
    }

    void failedIssuePartsSayWhy_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("notes") << "IssueNote";
        QTest::newRow("attachments") << "IssueFile";
    }

    // A click shows the issue also when its notes or attachments cannot be read, and says why.
    void failedIssuePartsSayWhy()
    {
        QFETCH(QString, table);
        QVERIFY(IssueRows::AddIssue({.title = "Shown", .reporter = 1, .resolver = 1, .confirmer = 1}));
        UiHooks hooks;
        MainWindowDriver window;
        // arg() fills both places, so "IssueNote" becomes "IssueNoteAway". The window has read its
        // list by now; only the click runs into the missing table.
        QVERIFY(TestDatabase::Execute(QStringLiteral("RENAME TABLE `%1` TO `%1Away`;").arg(table)));
        window.ClickRow(0);
        QVERIFY(TestDatabase::Execute(QStringLiteral("RENAME TABLE `%1Away` TO `%1`;").arg(table)));
        // The beginning of the message depends on which part failed, so only the common end and
        // the table's name are asked for.
        const QString problem = hooks.CheckSingleError(
            {QStringLiteral("of issue 1 could not be read"), table + QStringLiteral("' doesn't exist")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(window.IssueIdText(), QStringLiteral("1"));
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Shown"));
        // The failed part does not hold the window back in Browse; the issue can be worked with as
        // usual.
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
    }

    void noteIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The no-break space at the end must stay. QString::trimmed() counts it as a space and
        // would cut it off.
        QTest::newRow("no-break spaces") << QStringLiteral(u"a\u00A0b \u00A0") << QStringLiteral(u"a\u00A0b \u00A0");
        // The blank in front and the tab and line feed at the end go; the wide and the thin space
        // and the line feed inside stay.
        QTest::newRow("other spaces and lines")
            << QStringLiteral(u" x\u2003y\u2009z\nsecond line\t\n") << QStringLiteral(u"x\u2003y\u2009z\nsecond line");
        QTest::newRow("letters of other scripts") << QStringLiteral(u"J\u00F6rg \u4E2D\u6587 \U0001F600")
                                                  << QStringLiteral(u"J\u00F6rg \u4E2D\u6587 \U0001F600");
    }

    // Only the trimming of spaces, tabs and line ends at both ends applies.
    void noteIsStoredAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QVERIFY(IssueRows::AddIssue({.title = "Notes", .reporter = 1, .resolver = 1, .confirmer = 1}));
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        window.Press("Change");
        TypeIntoNotes(window.Notes(), typed);
        // Only the length is compared, because toPlainText() gives a no-break space back as a
        // plain one. It shows that every character arrived, so a difference found later comes from
        // the storing.
        QCOMPARE(window.Notes()->toPlainText().size(), typed.size());
        window.Press("Change");
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT UNCOMPRESS(`content`) FROM `IssueNote`;")),
                 NoteBytes(stored));
        // The size counts the bytes of the text with its closing zero unit, not the hex digits and
        // not the compressed length. The second row keeps 17 units, so 2 * 18 = 36.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `notesize` FROM `IssueNote`;")),
                 QString::number(2 * (stored.size() + 1)));
    }
};

QTEST_MAIN(TestMainWindowNoLoss)
#include "tst_mainwindow_noloss.moc"
