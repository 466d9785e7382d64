/*
 * Drives the main window through real key, mouse and drop events and checks what the form, the
 * list, the buttons and the database hold afterwards. Before each test the sample rows are stored
 * afresh and the saved window size and columns are emptied, so the row numbers and ids written
 * into the tests hold each time. The list shows the newest issue first: row 0 is issue 30, row 3
 * is issue 27. Tests are mostly pairs of a data function and a function that fetches its columns.
 * The rule checked most often is that the highlighted row and the form show the same issue.
 */
#include "support/AccessibilityChecks.h"
#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/ModalDialogCloser.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "controls/DesktopSettings.h"
#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// 13 characters, 200 times x and 14 more make 227. The two ends differ, so a field scrolled to its
// end can be told from one that shows the beginning.
const QString LongTitle = QStringLiteral("Begins here: ") + QString(200, u'x') + QStringLiteral(" and ends here");

// Users 1 to 2; issues 1 to 30 (issue 30 with the long title), issue 29 with a note.
void StoreSampleRows()
{
    // A failed QVERIFY returns from this helper only, not from init(), but it marks the test as
    // failed and Qt Test then skips the test function.
    QVERIFY(TestDatabase::Reset());
    QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller")}));
    // The order matters because the tests name issues by id: the first one stored has to become
    // issue 1. Odd ids get user 1 as resolver, even ids user 2.
    for (int id = 1; id <= 30; ++id) {
        const QString title = id == 30 ? LongTitle : QStringLiteral("Issue number %1").arg(id);
        QVERIFY(IssueRows::AddIssue({.title = title, .reporter = 1, .resolver = id % 2 ? 1u : 2u, .confirmer = 1}));
    }
    // keyboardWalkLoadsEachIssueOnTheWay compares this note word for word, with its time and the
    // name of user 2, so a change here has to be made there too.
    QVERIFY(IssueRows::AddNote(29, 2, QStringLiteral("2026-03-09 16:40:12"), QStringLiteral("Seen on 29.")));
}

// The id the highlighted row shows, "ID#" when no row is highlighted, as the form's id field would say.
QString HighlightedId(const MainWindowDriver& window)
{
    // A negative row stands for no highlight. It is turned into the same "ID#" the form shows
    // without an issue, so both can be compared as plain text.
    const int selected = window.SelectedRow();
    return selected < 0 ? QStringLiteral("ID#") : window.CellText(selected, 0);
}

// The title is compared only when an issue is shown. By then the first comparison has ensured that
// a row is highlighted, so the cell is never read with row -1.
void VerifyHighlightMatchesTheForm(const MainWindowDriver& window)
{
    QCOMPARE(HighlightedId(window), window.IssueIdText());
    if (window.IssueIdText() != u"ID#") {
        QCOMPARE(window.Edit("Title")->text(), window.CellText(window.SelectedRow(), 1));
    }
}

// Returns the section with its header line, up to the line break before the next header. For
// "[A]\nx=1\n[B]\ny=2" and section A that is "[A]\nx=1". An empty result means that the file could
// not be opened or has no such section.
QString SettingsSection(const QString& section)
{
    QFile file(ProfileFileName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(u'[' + section + u']');
    if (start < 0)
        return QString();
    // The pattern begins with a line break, so it cannot match the bracket of the section's own
    // header. The last section has no match and runs to the end of the file.
    const qsizetype end = text.indexOf(QStringLiteral("\n["), start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

// The main window as a desktop user works it: from the keyboard, at the size
// the user gives it, with the looks and shortcuts of a desktop program.
class TestMainWindowDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowDesktop")));
    }

    // Qt Test calls this before each data row as well, so an issue inserted or updated by one row
    // is gone when the next one starts.
    void init()
    {
        StoreSampleRows();
        // Each test starts with the window's first size and columns.
        for (const QString& key : {DesktopSettings::WindowGeometry, DesktopSettings::IssueListColumns})
            QVERIFY(WriteProfileBinary(DesktopSettings::Section, key, QByteArray()));
    }

    void keyboardShowsTheHighlightedIssue_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expectedRow");
        QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
        // Thirty issues fill rows 0 to 29, so End has to land on row 29.
        QTest::newRow("End") << 0 << int(Qt::Key_End) << 29;
        QTest::newRow("Home") << 5 << int(Qt::Key_Home) << 0;
        // How far a page goes depends on the height of the list, so no row is named: -1 asks only
        // that the highlight has moved.
        QTest::newRow("Page Down") << 0 << int(Qt::Key_PageDown) << -1;
        QTest::newRow("Page Up") << 29 << int(Qt::Key_PageUp) << -1;
    }

    void keyboardShowsTheHighlightedIssue()
    {
        QFETCH(int, startRow);
        QFETCH(int, key);
        QFETCH(int, expectedRow);
        MainWindowDriver window;
        QVERIFY(window.Started());
        window.ClickRow(startRow);
        QCOMPARE(window.IssueIdText(), window.CellText(startRow, 0));
        // The key goes to the list itself, whichever widget has the focus after the click.
        QTest::keyClick(window.List(), static_cast<Qt::Key>(key));
        const int row = window.SelectedRow();
        QVERIFY(row >= 0);
        if (expectedRow >= 0)
            QCOMPARE(row, expectedRow);
        else
            QVERIFY(row != startRow);
        // A moved highlight is not enough: the form must have loaded the same issue.
        VerifyHighlightMatchesTheForm(window);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        // Loaded as a click loads it: with its notes.
        if (window.IssueIdText() == u"29")
            QVERIFY(window.Notes()->toPlainText().contains(QStringLiteral("Seen on 29.")));
    }

    void keyboardWalkLoadsEachIssueOnTheWay()
    {
        MainWindowDriver window;
        window.ClickRow(0);
        QCOMPARE(window.IssueIdText(), QStringLiteral("30"));
        QTest::keyClick(window.List(), Qt::Key_Down);
        QCOMPARE(window.IssueIdText(), QStringLiteral("29"));
        QCOMPARE(window.Notes()->toPlainText(),
                 QStringLiteral("On March 09, 2026 at 16:40:12 Bruno Keller wrote:\n\nSeen on 29.\n\n"));
        QTest::keyClick(window.List(), Qt::Key_Down);
        QCOMPARE(window.IssueIdText(), QStringLiteral("28"));
        // Issue 28 has no note, so text left here would be that of issue 29, shown on the way.
        QVERIFY(window.Notes()->toPlainText().isEmpty());
    }

    // Each step is "click" with a row, "key down", "fill", "type title" or else the name of a
    // button to press. Row 3 is issue 27, so one key down leads to 26. The Exit button serves as
    // Cancel while an issue is being changed or entered.
    void highlightMatchesTheFormAfterEachCommand_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expectedId");
        QTest::newRow("Cancel of a change") << QStringList{"click 3", "Change", "Exit"} << "ID#";
        QTest::newRow("Cancel of a new issue") << QStringList{"click 3", "New", "Exit"} << "ID#";
        QTest::newRow("New") << QStringList{"click 3", "New"} << "ID#";
        // The first New opens an empty form, the second stores it. Ids 1 to 30 are taken, so the
        // new issue becomes 31.
        QTest::newRow("Insert") << QStringList{"click 3", "New", "fill", "New"} << "31";
        QTest::newRow("Update") << QStringList{"click 3", "Change", "Change"} << "27";
        // Refresh comes first because the fields are read-only while an issue is shown; after it
        // the title can be typed as a search criterion.
        QTest::newRow("Search") << QStringList{"click 3", "Refresh", "type title", "Search"} << "ID#";
        QTest::newRow("Refresh") << QStringList{"click 3", "Refresh"} << "ID#";
        QTest::newRow("keys, then Change and Update") << QStringList{"click 3", "key down", "Change", "Change"} << "26";
    }

    void highlightMatchesTheFormAfterEachCommand()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expectedId);
        UiHooks hooks;
        MainWindowDriver window;
        // as_const keeps the loop from detaching the shared list, which would copy it.
        for (const QString& step : std::as_const(steps)) {
            // mid(6) cuts off "click " with its space, so "click 3" gives row 3.
            if (step.startsWith(u"click "))
                window.ClickRow(step.mid(6).toInt());
            else if (step == u"key down")
                QTest::keyClick(window.List(), Qt::Key_Down);
            else if (step == u"fill") {
                for (const char* name : {"Title", "Product", "Component", "Version", "Platform"})
                    window.Type(name, QStringLiteral("Typed %1").arg(QLatin1StringView(name)));
            } else if (step == u"type title")
                window.Type("Title", QStringLiteral("number 2"));
            else
                window.Press(step.toLatin1().constData());
            // Checked after each step, not just at the end, so a mismatch that a later step would
            // cover up is still found.
            VerifyHighlightMatchesTheForm(window);
        }
        QCOMPARE(window.IssueIdText(), expectedId);
        QCOMPARE(HighlightedId(window), expectedId);
        QVERIFY(hooks.messages.isEmpty());
    }

    void longValuesAreShownFromTheirBeginning()
    {
        MainWindowDriver window;
        window.ClickRow(0);
        QLineEdit* title = window.Edit("Title");
        QCOMPARE(title->text(), LongTitle);
        // QLineEdit::setText leaves the cursor at the end of the text, which scrolls a long value
        // to its last characters. Position 0 shows that the window has moved it back.
        QCOMPARE(title->cursorPosition(), 0);
        // What is painted is the beginning: the character under the field's left edge is the first.
        QCOMPARE(title->cursorPositionAt(QPoint(title->contentsRect().left() + 6, title->height() / 2)), 0);
    }

    void viewModeLooksReadOnly()
    {
        MainWindowDriver window;
        // Both expected colours come from the application's palette, not from the field's own, so
        // they stay the same when the window recolours the field.
        const QColor editable = QApplication::palette(window.Edit("Title")).color(QPalette::Base);
        const QColor readOnly = QApplication::palette(window.Edit("Title")).color(QPalette::Window);
        // With equal colours the comparisons below would pass whatever the fields look like.
        QVERIFY(editable != readOnly);
        // The colour painted inside the field, right of its text.
        const auto base = [&](QWidget* field) {
            // Reads the pixel 8 from the right edge at half height, which lies inside the frame
            // and beyond a short text.
            const QImage picture = field->grab().toImage();
            return picture.pixelColor(picture.width() - 8, picture.height() / 2);
        };

        // With no issue shown, Title takes search criteria and is editable, while Blocks is
        // read-only in this mode, in View mode and in Change mode.
        QCOMPARE(base(window.Edit("Title")), editable);
        QCOMPARE(base(window.Edit("Blocks")), readOnly);
        // Row 1 is issue 29 with a short title. The long title of row 0 would reach the pixel that
        // is read.
        window.ClickRow(1);
        for (const char* name : {"Title", "Product", "Milestone", "DependsOn", "CcList", "Blocks"})
            QVERIFY2(window.Edit(name)->isReadOnly() && base(window.Edit(name)) == readOnly, name);
        auto* attachmentNames = window.Window().findChild<QListWidget*>(QStringLiteral("AttachmentNames"));
        QVERIFY(attachmentNames);
        // Lists and text areas paint their background on the viewport, so that is the widget to
        // look at.
        QCOMPARE(base(attachmentNames->viewport()), readOnly);
        QCOMPARE(base(window.Notes()->viewport()), readOnly);
        // Read with the keys, the caret showing where the focus is.
        QVERIFY(window.Notes()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(window.Notes()->cursorWidth() > 0);
        window.Press("Change");
        QCOMPARE(base(window.Edit("Title")), editable);
        QCOMPARE(base(window.Notes()->viewport()), editable);
        QVERIFY(window.Notes()->cursorWidth() > 0);
        QCOMPARE(base(window.Edit("Blocks")), readOnly);
    }

    // What a screen reader and a keyboard user get of the window, in each mode the
    // buttons put it in, under a light and a dark palette.
    void everyControlIsNamedAndShowsItsFocus_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("button");
        // Two palettes times two modes give four rows. The empty button name presses nothing and
        // leaves the window in View mode, which is also how the row is labelled.
        for (const bool dark : {false, true})
            // New and Search show the form as Change does: editable.
            for (const char* button : {"", "Change"})
                QTest::addRow("%s, %s", dark ? "dark" : "light", *button ? button : "View")
                    << dark << QString::fromLatin1(button);
    }

    void everyControlIsNamedAndShowsItsFocus()
    {
        QFETCH(bool, dark);
        QFETCH(QString, button);
        // Both cases start from the style's standard palette; light rows use it as it is, so
        // nothing depends on the palette set before.
        QPalette palette = QApplication::style()->standardPalette();
        if (dark) {
            // QPalette works out its other colours from this single button colour. Base and the
            // text colours are set by hand afterwards, so that light text on dark fields is
            // certain.
            palette = QPalette(QColor(53, 53, 53));
            palette.setColor(QPalette::Base, QColor(35, 35, 35));
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                palette.setColor(role, QColor(230, 230, 230));
        }
        QApplication::setPalette(palette);
        // A flash time of 0 stops the caret from blinking, so it cannot come and go while the
        // focus is being checked.
        QApplication::setCursorFlashTime(0);
        MainWindowDriver window;
        QVERIFY(window.Started());
        // Only the active window has a focus widget; activation comes late on a busy machine.
        QVERIFY(QTest::qWaitForWindowActive(&window.Window()));
        window.ClickRow(1);
        if (!button.isEmpty())
            window.Press(button.toLatin1().constData());
        const QStringList unnamed = AccessibilityChecks::UnnamedControls(&window.Window());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        const QString notShown = AccessibilityChecks::FocusNotShown(&window.Window());
        QApplication::setPalette(QApplication::style()->standardPalette());
        QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
    }

    void resizingGrowsTheListAndTheNotes()
    {
        MainWindowDriver window;
        QDialog& dialog = window.Window();
        // From the size that shows the whole form: the first size where the screen has room for it.
        dialog.resize(dialog.sizeHint());
        // The window system may apply a new size late, so the test waits for it before measuring.
        QTRY_COMPARE(dialog.size(), dialog.sizeHint());
        const QSize first = dialog.size();
        QVERIFY(dialog.minimumWidth() < first.width());
        QVERIFY(dialog.maximumSize().width() > first.width());
        QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        const QSize list = window.List()->size();
        const QSize notes = window.Notes()->size();
        const QSize product = window.Edit("Product")->size();
        const int fieldsTop = window.Edit("Product")->y();

        dialog.resize(first + QSize(400, 300));
        QTRY_COMPARE(dialog.size(), first + QSize(400, 300));
        QVERIFY(window.List()->height() > list.height() + 100);
        // Of the 400 pixels added in width the list must take at least 390; the 10 leave room for
        // rounding and margins.
        QVERIFY(window.List()->width() >= list.width() + 400 - 10);
        QVERIFY(window.Notes()->height() > notes.height() + 50);
        QVERIFY(window.Notes()->width() > notes.width() + 200);
        // The fields keep their height and grow in width only with their share.
        QCOMPARE(window.Edit("Product")->height(), product.height());
        // A field may grow by less than 200 of the 400 pixels, while the notes must gain more than
        // 200, so the notes get the larger part.
        QVERIFY(window.Edit("Product")->width() >= product.width());
        QVERIFY(window.Edit("Product")->width() < product.width() + 200);
        QVERIFY(window.Edit("Product")->y() >= fieldsTop);
        // Every row of the list still fills its width: the last column takes what is left.
        QHeaderView* header = window.List()->horizontalHeader();
        QCOMPARE(header->sectionPosition(4) + header->sectionSize(4), window.List()->viewport()->width());

        // This is smaller than the window allows, so it must stop at its minimum size.
        dialog.resize(200, 150);
        QTRY_COMPARE(dialog.size(), dialog.minimumSize());
    }

    // Kept in the user's settings at the end of a run, under keys of their own:
    // the connection settings stay byte for byte as they were.
    void sizePositionAndColumnsAreKeptForTheNextRun()
    {
        const QString connection = SettingsSection(QStringLiteral("Settings"));
        // Without this, two empty texts would count as unchanged settings further down.
        QVERIFY(!connection.isEmpty());
        QSize size;
        int titleWidth = 0;
        {
            MainWindowDriver window;
            // Between the smallest and the first size, so that it fits on the screen.
            size = (window.Window().size() + window.Window().minimumSize()) / 2;
            // The size is the mean of the two: a first size of 1000 by 700 and a minimum of 600 by
            // 500 would give 800 by 600.
            window.Window().resize(size);
            QTRY_COMPARE(window.Window().size(), size);
            window.List()->horizontalHeader()->resizeSection(1, 377);
            // Read back instead of taking 377 for granted, since the header may adjust the width
            // it was asked for.
            titleWidth = window.List()->columnWidth(1);
            QApplication::setActiveWindow(&window.Window());
            QTest::keyClick(&window.Window(), Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(!window.Window().isVisible());
        }
        QCOMPARE(SettingsSection(QStringLiteral("Settings")), connection);
        // Created after the first window is gone, so its size and column width can only come from
        // the stored settings.
        MainWindowDriver again;
        QCOMPARE(again.Window().size(), size);
        QCOMPARE(again.List()->columnWidth(1), titleWidth);
    }

    void shortcutsPressTheirButtons_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QStringList>("buttonsAfter");
        QTest::newRow("F5 Refresh") << "view" << QKeyCombination(Qt::Key_F5) << MainWindowDriver::BrowseButtons;
        QTest::newRow("Ctrl+N New") << "view" << QKeyCombination(Qt::ControlModifier, Qt::Key_N)
                                    << MainWindowDriver::NewButtons;
        QTest::newRow("Ctrl+E Change") << "view" << QKeyCombination(Qt::ControlModifier, Qt::Key_E)
                                       << MainWindowDriver::ChangeButtons;
        QTest::newRow("F2 Change") << "view" << QKeyCombination(Qt::Key_F2) << MainWindowDriver::ChangeButtons;
        QTest::newRow("Ctrl+Return Update")
            << "change" << QKeyCombination(Qt::ControlModifier, Qt::Key_Return) << MainWindowDriver::ViewButtons;
        // The Change button stores the issue when pressed in Change mode, yet this shortcut must
        // not do so; the buttons have to stay as they are.
        QTest::newRow("Ctrl+E in Change mode is not Update")
            << "change" << QKeyCombination(Qt::ControlModifier, Qt::Key_E) << MainWindowDriver::ChangeButtons;
        // Nothing is typed beforehand, so Cancel has no input to throw away and the test expects
        // no message.
        QTest::newRow("Escape Cancel") << "change untyped" << QKeyCombination(Qt::Key_Escape)
                                       << MainWindowDriver::BrowseButtons;
        QTest::newRow("Ctrl+F Search") << "criteria" << QKeyCombination(Qt::ControlModifier, Qt::Key_F)
                                       << MainWindowDriver::BrowseButtons;
    }

    void shortcutsPressTheirButtons()
    {
        QFETCH(QString, before);
        QFETCH(QKeyCombination, keys);
        QFETCH(QStringList, buttonsAfter);
        UiHooks hooks;
        MainWindowDriver window;
        QApplication::setActiveWindow(&window.Window());
        if (before == u"criteria") {
            window.Type("Title", QStringLiteral("number 2"));
        } else {
            window.ClickRow(3);
            // Matches both "change" and "change untyped"; the exact comparison that follows types
            // a note for the first one only.
            if (before.startsWith(u"change"))
                window.Press("Change");
            if (before == u"change")
                window.TypeNote(QStringLiteral("By the keyboard."));
        }
        // A real key press reaches the focused widget first, so the shortcut has to work from
        // there. The window stands in when nothing has the focus.
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &window.Window();
        QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
        QCOMPARE(window.ButtonStates(), buttonsAfter);
        // "number 2" is found anywhere in a title: in issue 2 and in 20 to 29, but not in "number
        // 12". That makes eleven rows, newest first.
        if (before == u"criteria")
            QCOMPARE(window.ListedIds(),
                     (QStringList{"29", "28", "27", "26", "25", "24", "23", "22", "21", "20", "2"}));
        if (keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Return))
            QVERIFY(window.Notes()->toPlainText().contains(QStringLiteral("By the keyboard.")));
        QVERIFY(hooks.messages.isEmpty());
    }

    void tooltipsNameTheKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Refresh") << "Refresh" << QStringList{"F5"};
        QTest::newRow("Search") << "Search" << QStringList{"Ctrl+F"};
        // New and Change each store on their second press, which Ctrl+Return does too, so their
        // tooltips name that key as well.
        QTest::newRow("New") << "New" << QStringList{"Ctrl+N", "Ctrl+Return"};
        QTest::newRow("Change") << "Change" << QStringList{"Ctrl+E", "F2", "Ctrl+Return"};
        QTest::newRow("Save as") << "SaveAs" << QStringList{"Ctrl+S"};
        QTest::newRow("Print") << "Print" << QStringList{"Ctrl+P"};
        QTest::newRow("Exit") << "Exit" << QStringList{"Esc"};
    }

    void tooltipsNameTheKeys()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, keys);
        MainWindowDriver window;
        const QString tip = window.Button(button.toLatin1().constData())->toolTip();
        for (const QString& key : std::as_const(keys))
            QVERIFY2(tip.contains(key), qPrintable(tip));
    }

    // Onto the Attachments field of an issue shown in View mode: added as the
    // attachments dialog adds them; in Browse mode the field takes no files.
    void filesDroppedOntoTheAttachmentsFieldAreAdded()
    {
        UiHooks hooks;
        QTemporaryDir files;
        QStringList paths;
        for (const QString& name : {QStringLiteral("first.txt"), QStringLiteral("second.log")}) {
            QFile file(files.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name.toUtf8());
            paths.append(file.fileName());
        }
        // The drag and drop events keep only a pointer to this object, so it has to outlive them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(paths[0]), QUrl::fromLocalFile(paths[1])});
        MainWindowDriver window;
        auto* names = window.Window().findChild<QListWidget*>(QStringLiteral("AttachmentNames"));
        QVERIFY(names);
        QWidget* field = names->viewport();
        const QPoint centre = field->rect().center();

        // The events are sent straight to the viewport, without a drag by the window system. No
        // issue is shown yet, so there is nothing the files could be added to.
        QDragEnterEvent refused(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &refused);
        QVERIFY(!refused.isAccepted());

        // Row 2 is issue 28, the id the count below asks for.
        window.ClickRow(2);
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(window.AttachmentNames(), (QStringList{"first.txt", "second.log"}));
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueFile` WHERE `issue_id` = 28;")),
                 QStringLiteral("2"));
        QVERIFY(hooks.messages.isEmpty());
    }

    void attachmentRowsAreAsTallAsTheListsRows()
    {
        MainWindowDriver window;
        window.ClickRow(1);
        // Stays 0 if the dialog or its table is never found, which the check after the block turns
        // into a failure.
        int fileRowHeight = 0;
        {
            // Has to exist before the button is pressed: a modal dialog holds up Press until it is
            // closed, so its rows can only be measured from this callback.
            const ModalDialogCloser closer([&](QDialog& dialog) {
                if (auto* files = dialog.findChild<QTableWidget*>(QStringLiteral("fileList")))
                    fileRowHeight = files->verticalHeader()->defaultSectionSize();
            });
            window.Press("Attachments");
        }
        QVERIFY(fileRowHeight > 0);
        QCOMPARE(fileRowHeight, window.List()->verticalHeader()->defaultSectionSize());
        QCOMPARE(window.List()->rowHeight(0), window.List()->verticalHeader()->defaultSectionSize());
    }

    // A search kept waiting by another client's table lock: the progress dialog
    // appears, and its Cancel stops the statement (the lock is still held then).
    void searchShowsProgressAndCancelStopsIt()
    {
        UiHooks hooks;
        MainWindowDriver window;
        QApplication::setActiveWindow(&window.Window());
        window.Type("Title", QStringLiteral("number"));
        CDatabaseConnector otherClient;
        QVERIFY(otherClient.Connect());
        // The write lock belongs to this connection and makes other clients wait for the table. It
        // goes when the connection is closed, which both the timer and the end of the test rely
        // on.
        QVERIFY(otherClient.ExecuteSQL(QStringLiteral("LOCK TABLES `IssueData` WRITE;")));
        otherClient.DiscardWhenClosed();
        bool released = false;
        // Should the cancel not stop it, the search ends when the lock goes.
        QTimer release;
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, [&] {
            released = true;
            otherClient.Close();
        });
        // Without this limit of 15 seconds a cancel that does nothing would leave the test
        // hanging. The flag set in the callback tells that case from a cancel that worked.
        release.start(15000);
        QString label;
        bool cancelled = false;
        bool keysPressed = false;
        QTimer ticker;
        ticker.setInterval(10);
        // Press("Search") returns only when the search has ended, so whatever is to happen during
        // it is done from this timer, while the waiting search lets events through.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            // While the search runs, before its dialog shows: the window takes no command.
            if (!keysPressed) {
                // Set before the events are sent: handling them may let the ticker fire again, and
                // they must be sent only once. The flag for Cancel is set before its click for the
                // same reason.
                keysPressed = true;
                QTest::keyClick(window.Edit("Title"), Qt::Key_N, Qt::ControlModifier);
                QTest::keyClick(window.Edit("Title"), Qt::Key_X);
                QTest::mouseClick(window.Button("Refresh"), Qt::LeftButton);
            }
            // The test holds no pointer to the progress dialog, so it is looked for among the
            // top-level windows on each tick, until it is visible.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(top);
                auto* cancel = progress && progress->isVisible() ? progress->findChild<QPushButton*>() : nullptr;
                if (cancel && !cancelled) {
                    label = progress->labelText();
                    cancelled = true;
                    QTest::mouseClick(cancel, Qt::LeftButton);
                }
            }
        });
        ticker.start();
        window.Press("Search");
        ticker.stop();
        QVERIFY(keysPressed);
        QVERIFY(cancelled);
        QVERIFY2(label.contains(QStringLiteral("Searching")), qPrintable(label));
        // The lock was still held when Press returned, so it was Cancel that ended the search and
        // not the timer.
        QVERIFY(!released);
        // Frees the table; the second search below would otherwise wait for it as well.
        otherClient.Close();
        QCOMPARE(window.ButtonStates(), MainWindowDriver::BrowseButtons);
        // The X typed during the search would show up here, and an accepted Ctrl+N or Refresh
        // would have changed the form.
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("number"));
        QCOMPARE(HighlightedId(window), QStringLiteral("ID#"));
        QVERIFY(hooks.messages.isEmpty());
        // The window works on: the search runs to its end now.
        window.Press("Search");
        // Issues 1 to 29 have "number" in their title, the long title of issue 30 does not.
        QCOMPARE(window.RowCount(), 29);
    }

    void tabLeavesTheListForTheForm()
    {
        MainWindowDriver window;
        QApplication::setActiveWindow(&window.Window());
        window.ClickRow(0);
        window.List()->setFocus();
        // A table view normally uses Tab to go from cell to cell, which would keep a keyboard user
        // inside the list.
        QTest::keyClick(window.List(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.Edit("Title"));
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        QTest::keyClick(window.Edit("Title"), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.List()));
    }
};

// Supplies main() with a QApplication, which widgets need. The class is declared in a source file,
// so the output of moc has to be included after it.
QTEST_MAIN(TestMainWindowDesktop)

#include "tst_mainwindow_desktop.moc"
