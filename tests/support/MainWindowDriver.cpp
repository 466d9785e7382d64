/*
 * Creates the main window, finds its controls by object name and drives them with QTest mouse and
 * key events. The constructor starts the window; the reading methods turn its state into values a
 * test can compare, and the acting methods send their events to the controls found. Prepare has to
 * run before the first window, since it sets the time zone and the test database. A failed QVERIFY
 * in an acting method records the failure and leaves just that method, so the calling test runs
 * on.
 */
#include "MainWindowDriver.h"

#include "TestDatabase.h"
#include "UiHooks.h"

#include "controls/UiServices.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <ctime>

// Entries have the form that ButtonStates makes, in its order of names, and keep the ampersand of
// the caption: "on &New" is the enabled button New.
const QStringList MainWindowDriver::BrowseButtons{"off &Attachments:", "on &Refresh",  "on &Search",
                                                  "on &New",           "off &Change",  "off &Save as ...",
                                                  "off &Print ...",    "on Exit (Esc)"};
// In this mode the button New reads Insert and Exit reads Cancel; both keep their places, fourth
// and last.
const QStringList MainWindowDriver::NewButtons{"off &Attachments:", "on &Refresh",      "off &Search",    "on &Insert",
                                               "off Ch&ange",       "off &Save as ...", "off &Print ...", "on &Cancel"};
// Here the fifth button, Change, reads Update, and Exit reads Cancel again.
const QStringList MainWindowDriver::ChangeButtons{"on &Attachments:", "on &Refresh", "off &Search",
                                                  "off &New",         "on &Update",  "off &Save as ...",
                                                  "off &Print ...",   "on &Cancel"};
const QStringList MainWindowDriver::ViewButtons{"on &Attachments:", "on &Refresh",  "off &Search",
                                                "on &New",          "on &Change",   "on &Save as ...",
                                                "on &Print ...",    "on Exit (Esc)"};

QString MainWindowDriver::Prepare(const QString& databaseName)
{
    // tzset makes the C library take up the changed TZ, so both come before anything converts a
    // time.
    qputenv("TZ", "UTC");
    tzset();
    UiServices::InstallNoticeHandler();
    UiHooks::FailOnUnexpectedDialogs();
    return TestDatabase::Prepare(databaseName);
}

void MainWindowDriver::ForgetDraft()
{
    // Only the run's own folder (TestDatabase's private settings), never the current one.
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME");
    // The slash keeps a sibling out: with /tmp/run as the settings folder, /tmp/run2/data does not
    // match. An unset XDG_DATA_HOME gives an empty text, which does not match either, so nothing
    // is removed.
    if (folder.startsWith(TestDatabase::UserSettingsFolder() + u'/'))
        QDir(folder).removeRecursively();
}

MainWindowDriver::MainWindowDriver(EarlierDraft draft)
{
    // Done before the window exists, so that its start finds no draft.
    if (draft == EarlierDraft::Forgotten)
        ForgetDraft();
    m_pWindow = std::make_unique<CQuilletDlg>();
    m_bStarted = m_pWindow->OnInitDialog();
    // Keys and menus go to the active window, which a busy machine makes so only a while later.
    if (m_bStarted && m_pWindow->isVisible() && !QTest::qWaitForWindowActive(m_pWindow.get()))
        qWarning("the main window did not become active");
}

// Defined here, where CQuilletDlg is a complete type: the header just declares it, and unique_ptr
// needs the whole class to delete it.
MainWindowDriver::~MainWindowDriver() = default;

QTableView* MainWindowDriver::List() const
{
    return m_pWindow->findChild<QTableView*>(QStringLiteral("IssueList"));
}

int MainWindowDriver::RowCount() const
{
    return List()->model() ? List()->model()->rowCount() : 0;
}

QString MainWindowDriver::CellText(int row, int column) const
{
    return List()->model() ? List()->model()->index(row, column).data().toString() : QString();
}

QRect MainWindowDriver::CellRect(int row, int column) const
{
    // Needs a model on the list; a RowCount above 0 proves one.
    return List()->visualRect(List()->model()->index(row, column));
}

int MainWindowDriver::SelectedRow() const
{
    // A list without a selection model counts as having no selection. selectedRows lists rows that
    // are selected across their whole width.
    const QModelIndexList rows =
        List()->selectionModel() ? List()->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QLineEdit* MainWindowDriver::Edit(const char* name) const
{
    // Null when the window has no line edit of that name; Type and FormTexts rely on a match.
    return m_pWindow->findChild<QLineEdit*>(QLatin1StringView(name));
}

QComboBox* MainWindowDriver::Box(const char* name) const
{
    return m_pWindow->findChild<QComboBox*>(QLatin1StringView(name));
}

QPlainTextEdit* MainWindowDriver::Notes() const
{
    return m_pWindow->findChild<QPlainTextEdit*>(QStringLiteral("Notes"));
}

QPushButton* MainWindowDriver::Button(const char* name) const
{
    return m_pWindow->findChild<QPushButton*>(QLatin1StringView(name));
}

QString MainWindowDriver::IssueIdText() const
{
    return m_pWindow->findChild<QLabel*>(QStringLiteral("IssueId"))->text();
}

QString MainWindowDriver::ConnectionBarText() const
{
    const auto* text = m_pWindow->findChild<QLabel*>(QStringLiteral("ConnectionBarText"));
    // isVisibleTo leaves aside whether the window itself is shown: it tells whether the text would
    // be seen in it. A hidden bar reads as no text.
    return text->isVisibleTo(m_pWindow.get()) ? text->text() : QString();
}

QString MainWindowDriver::ConnectionBarDetails() const
{
    return m_pWindow->findChild<QLabel*>(QStringLiteral("ConnectionBarText"))->toolTip();
}

QStringList MainWindowDriver::AttachmentNames() const
{
    QStringList names;
    if (const auto* list = m_pWindow->findChild<QListWidget*>(QStringLiteral("AttachmentNames"))) {
        for (int row = 0; row < list->count(); ++row)
            names.append(list->item(row)->text());
    }
    return names;
}

QString MainWindowDriver::FieldNote(const char* fieldName) const
{
    // The label is named after its field: for "Title" it is "TitleNote".
    auto* note = m_pWindow->findChild<QLabel*>(QLatin1StringView(fieldName) + QStringLiteral("Note"));
    if (!note || !note->isVisible())
        return QString();
    // Said where it can be read: a whole line high, once the window has laid it out.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // With a font 16 pixels high, a label squeezed to 5 gives the text in brackets, so a
    // comparison with the expected note fails.
    return note->height() >= note->fontMetrics().height() ? note->text() : QStringLiteral("(no room to be read)");
}

QStringList MainWindowDriver::ButtonStates() const
{
    QStringList states;
    for (const char* name : {"Attachments", "Refresh", "Search", "New", "Change", "SaveAs", "Print", "Exit"}) {
        const QPushButton* button = Button(name);
        states.append((button->isEnabled() ? QStringLiteral("on ") : QStringLiteral("off ")) + button->text());
    }
    return states;
}

QStringList MainWindowDriver::FormTexts() const
{
    QStringList texts{IssueIdText()};
    for (const char* name :
         {"Title", "Product", "Component", "Version", "Platform", "Milestone", "DependsOn", "Blocks", "CcList"})
        texts.append(Edit(name)->text());
    // Joined into one entry, so the result has 16 entries however many attachments there are.
    texts.append(AttachmentNames().join(u'\n'));
    for (const char* name : {"Status", "Importance", "ReportedBy", "AssignedTo", "QaContact"})
        texts.append(Box(name)->currentText());
    return texts;
}

QStringList MainWindowDriver::RowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; List()->model() && column < List()->model()->columnCount(); ++column)
        texts.append(CellText(row, column));
    return texts;
}

QStringList MainWindowDriver::ListedIds() const
{
    QStringList ids;
    for (int row = 0; row < RowCount(); ++row)
        ids.append(CellText(row, 0));
    return ids;
}

void MainWindowDriver::ClickRow(int row) const
{
    // The click goes to the viewport, where an item view takes its mouse events. Nothing scrolls
    // first, so the row has to be in view.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, CellRect(row, 1).center());
}

void MainWindowDriver::ClickBelowRows() const
{
    QTableView* list = List();
    // With no rows the point lies 5 pixels below the top; with a last row ending at 119 it lies at
    // 124.
    const int bottom = RowCount() > 0 ? CellRect(RowCount() - 1, 0).bottom() : 0;
    const QPoint below(list->viewport()->width() / 3, bottom + 5);
    QVERIFY2(below.y() < list->viewport()->height(), "no empty space below the rows");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
}

void MainWindowDriver::Press(const char* buttonName) const
{
    QPushButton* button = Button(buttonName);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void MainWindowDriver::ChooseMenuEntry(const char* menuName, const char* actionName) const
{
    auto* bar = m_pWindow->findChild<QMenuBar*>(QStringLiteral("MenuBar"));
    QVERIFY(bar);
    auto* menu = bar->findChild<QMenu*>(QLatin1StringView(menuName));
    QVERIFY2(menu, menuName);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // The menu has to be open before its entries can be clicked.
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction*> entries = menu->actions();
    const auto entry = std::find_if(entries.begin(), entries.end(), [actionName](const QAction* action) {
        return action->objectName() == QLatin1StringView(actionName);
    });
    QVERIFY2(entry != entries.end(), actionName);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*entry).center());
}

void MainWindowDriver::Type(const char* editName, const QString& text) const
{
    QLineEdit* edit = Edit(editName);
    // The click gives the field the focus. Ctrl+A and Delete then empty it, which matters when
    // text is empty and no key follows.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void MainWindowDriver::TypeNote(const QString& text) const
{
    QPlainTextEdit* notes = Notes();
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, notes->viewport()->rect().center());
    QTest::keyClick(notes, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(notes, Qt::Key_Delete);
    for (const QChar character : text) {
        // A line break is sent as the Return key, which is how a user makes one.
        if (character == u'\n')
            QTest::keyClick(notes, Qt::Key_Return);
        else
            QTest::keyClicks(notes, QString(character));
    }
}

void MainWindowDriver::Choose(const char* boxName, const QString& item) const
{
    QComboBox* box = Box(boxName);
    const int target = box->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(target >= 0, qPrintable(QStringLiteral("no item ") + item));
    box->setFocus(Qt::TabFocusReason);
    // Steps are bounded by the item count, so a box that does not move ends the loop and QCOMPARE
    // reports it. From index 4 to 1 takes three presses of Up, and the second loop then does
    // nothing.
    for (int steps = box->count(); steps > 0 && box->currentIndex() > target; --steps)
        QTest::keyClick(box, Qt::Key_Up);
    for (int steps = box->count(); steps > 0 && box->currentIndex() < target; --steps)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), target);
}

QWidget* MainWindowDriver::Focused() const
{
    // focusWidget also answers while the window is not active.
    QWidget* focused = m_pWindow->focusWidget();
    return focused ? focused : m_pWindow.get();
}

void MainWindowDriver::PressKey(int key) const
{
    QTest::keyClick(Focused(), static_cast<Qt::Key>(key));
}

void MainWindowDriver::ChangeWithTypedTitle(int row, const QString& title) const
{
    ClickRow(row);
    Press("Change");
    Type("Title", title);
}

void MainWindowDriver::ClickHeader(int column) const
{
    QHeaderView* header = List()->horizontalHeader();
    // sectionViewportPosition allows for scrolling. A section at 100 that is 80 wide is clicked at
    // 100 + 80 / 2 = 140.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

QStringList MainWindowDriver::MenuEntries() const
{
    QStringList entries;
    const QMenu* menu = m_pWindow->findChild<QToolButton*>(QStringLiteral("WindowMenu"))->menu();
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries.append(action->text());
    }
    return entries;
}
