// Key sequences that once left a U+0000 in a filtered field, and then crashed the search.

#include "support/IssueRows.h"
#include "support/KeySteps.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

// Drives line edits of the real main window with clicks, key events and clipboard pastes, then
// checks the text they hold. Qt Test calls the private slots: initTestCase once, init before each
// data row, and a slot ending in _data to supply the rows its namesake fetches by column name.
// Every test builds its own MainWindowDriver, so no window state passes between rows; the database
// that init refills and the system clipboard are shared.
class TestMainWindowInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An empty string means success; a failure here makes Qt Test skip all the tests.
        const QString problem = MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowInput"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

    void init()
    {
        // The order matters: the tests expect the first issue added after the reset to have the id
        // 1, and the issues name user 1.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        QVERIFY(IssueRows::AddIssue({.title = "Listed",
                                     .reporter = 1,
                                     .resolver = 1,
                                     .confirmer = 1,
                                     .dependencies = "134",
                                     .distribution = "nck@example.com"}));
        // Has neither dependencies nor a distribution, so a search that ignored the filter would
        // list it too and fail the test.
        QVERIFY(IssueRows::AddIssue({.title = "Not found", .reporter = 1, .resolver = 1, .confirmer = 1}));
    }

    void searchAfterUndoAndRedo_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        // "ni" with the "i" selected and typed over by "ck" gives "nck"; undo and redo come back
        // to it, and the last space must leave no trace in the text.
        QTest::newRow("CC List") << QByteArray("CcList")
                                 << QStringList{"ni", "<Shift+Left>", "ck", "<Ctrl+Z>", "<Ctrl+Shift+Z>", " "} << "nck";
        // Likewise "12" becomes "1" plus "34", and the final "x" is no digit, so "134" stays.
        QTest::newRow("Depends on") << QByteArray("DependsOn")
                                    << QStringList{"12", "<Shift+Left>", "34", "<Ctrl+Z>", "<Ctrl+Shift+Z>", "x"}
                                    << "134";
    }

    void searchAfterUndoAndRedo()
    {
        QFETCH(QByteArray, field);
        QFETCH(QStringList, steps);
        QFETCH(QString, text);

        MainWindowDriver window;
        QVERIFY(window.Started());
        QLineEdit* edit = window.Edit(field.constData());
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        PressKeySteps(edit, steps);
        QCOMPARE(edit->text(), text);

        // The search must neither alter the field nor miss issue 1, whose stored values contain
        // the typed text.
        window.Press("Search");
        QCOMPARE(edit->text(), text);
        QCOMPARE(window.ListedIds(), QStringList{"1"});
    }

    // Typed after a number or pasted as one, a digit of another script never reaches the field.
    void dependsOnTakesAsciiDigitsOnly_data()
    {
        QTest::addColumn<QString>("digit");
        QTest::newRow("Arabic-Indic") << QStringLiteral("\u0663");
        QTest::newRow("Extended Arabic-Indic") << QStringLiteral("\u06F3");
        QTest::newRow("Devanagari") << QStringLiteral("\u0969");
        QTest::newRow("Thai") << QStringLiteral("\u0E53");
        QTest::newRow("full-width") << QStringLiteral("\uFF13");
        QTest::newRow("mathematical bold") << QStringLiteral("\U0001D7D1");
    }

    void dependsOnTakesAsciiDigitsOnly()
    {
        QFETCH(QString, digit);
        MainWindowDriver window;
        QVERIFY(window.Started());
        QLineEdit* edit = window.Edit("DependsOn");
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClicks(edit, QStringLiteral("12"));
        // Sent as one event carrying the whole string, since the mathematical digit takes two
        // UTF-16 units, which keyClicks would send apart.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, digit, Qt::NoModifier);
        // The paste is refused whole: the valid " 4" before the foreign digit must not get in
        // either.
        QGuiApplication::clipboard()->setText(QStringLiteral(" 4") + digit);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral(" ") + digit);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        // Shows that the field still takes ordinary input after the refusals.
        QTest::keyClicks(edit, QStringLiteral(" 4"));
        QCOMPARE(edit->text(), QStringLiteral("12 4"));
    }

    // A text cut at a field's limit of 255 keeps no half of the character it cut: pasted or typed.
    void limitKeepsNoHalfCharacter_data()
    {
        QTest::addColumn<QByteArray>("field");
        for (const char* field : {"Title", "Product", "Component", "Version", "Platform", "Milestone"})
            QTest::newRow(field) << QByteArray(field);
    }

    void limitKeepsNoHalfCharacter()
    {
        QFETCH(QByteArray, field);
        const QString character = QStringLiteral("\U0001F600");
        MainWindowDriver window;
        QVERIFY(window.Started());
        window.Press("New");
        QLineEdit* edit = window.Edit(field.constData());
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        // 254 + 2 + 1 = 257 units: a plain cut at 255 would keep the first half of the surrogate
        // pair. The "y" must not move up into the free place.
        QGuiApplication::clipboard()->setText(QString(254, u'x') + character + u'y');
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString(254, u'x'));
        // One unit is free and the character needs two, so nothing is inserted.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, Qt::NoModifier);
        QCOMPARE(edit->text(), QString(254, u'x'));
        // A single unit still fits, which brings the text to exactly 255.
        QTest::keyClick(edit, Qt::Key_Z);
        QCOMPARE(edit->text(), QString(254, u'x') + u'z');
    }
};

QTEST_MAIN(TestMainWindowInput)
#include "tst_mainwindow_input.moc"
