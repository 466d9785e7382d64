/*
 * Opens the real open and save file dialogs through UiServices and checks where they start, which
 * folder they leave remembered and what a typed name turns into. Each test passes its call to
 * TypeInFileDialog, whose timer works the dialog from inside its event loop and returns what it
 * saw as a Typed record. The tests share a temporary folder, filled once in initTestCase, and the
 * last-folder setting in the profile. Qt Test runs the slots in the order they are declared, and
 * the first-dialog test has to stay ahead of those that write that setting.
 */
#include "support/TestDatabase.h"

#include "controls/DesktopSettings.h"
#include "controls/UiServices.h"
#include "db/ProfileStore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What the user saw and did in the file dialog that a call opened.
struct Typed {
    QString startFolder;
    QString startName;
    QString chosen;
    QStringList messages; // message boxes shown over the dialog
};

// Runs call, which opens a file dialog; in it, types name into the file name
// field with real key presses and presses Enter. A message box over the dialog
// is noted and closed, and a dialog that stays open afterwards is cancelled.
Typed TypeInFileDialog(const std::function<QString()>& call, const QString& name)
{
    Typed typed;
    // Set once the name is being typed. A later tick that still finds the dialog's field visible
    // takes it that Enter did not close the dialog, and cancels it.
    bool done = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget(); popup && done)
            popup->close();
        QWidget* modal = QApplication::activeModalWidget();
        // A box over the dialog is the active modal widget, so it is dealt with first; the dialog
        // beneath gets its turn on a later tick.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            typed.messages << box->text();
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // This is the object name of the name field in Qt's own widget dialog. A native platform
        // dialog has no such child, so the helper depends on Qt's dialog being used.
        auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!field || !field->isVisible())
            return;
        if (done) {
            dialog->reject();
            return;
        }
        // Set before any key is sent, so that no later tick types the name a second time.
        done = true;
        // Folder and name are read before the typing, which replaces the proposed name and may
        // change the folder.
        typed.startFolder = dialog->directory().absolutePath();
        typed.startName = field->text();
        // The field has the focus, as when the dialog opens for a user.
        QApplication::setActiveWindow(dialog);
        field->setFocus();
        // The proposed name is removed first, so an empty name leaves the field blank. Tests that
        // look just at the starting point pass one.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, name);
        // The completer's list may have opened over the field while typing.
        if (field->completer() && field->completer()->popup()->isVisible())
            field->completer()->popup()->hide();
        QTest::keyClick(field, Qt::Key_Return);
    });
    timer.start();
    // The call blocks until the dialog closes, so the timer must already be running. The locals
    // that its lambda captures by reference outlive the call.
    typed.chosen = call();
    return typed;
}

UiServices::FileDialogRequest Request(const QString& proposedName = QString())
{
    UiServices::FileDialogRequest request;
    request.caption = QStringLiteral("Choose");
    // A bare file name, or nothing, and no folder: where the dialog starts is then not decided by
    // the request.
    request.initialPath = proposedName;
    request.filter = QStringLiteral("All files (*)");
    return request;
}

} // namespace

// The open and save dialogs as the user meets them: where they start, that they
// remember the folder, and names typed with double quotes.
class TestFileDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;

    QString Folder(const QString& name) const { return m_files.filePath(name); }

    // Writes the setting directly, so a test can pick its start folder without a dialog before it,
    // even a folder that does not exist.
    void RememberFolder(const QString& folder)
    {
        QVERIFY(WriteProfileString(DesktopSettings::Section, DesktopSettings::LastFolder, folder));
    }

private slots:
    void initTestCase()
    {
        TestDatabase::UsePrivateSettings();
        QVERIFY(QDir().mkpath(Folder(QStringLiteral("first"))));
        QVERIFY(QDir().mkpath(Folder(QStringLiteral("second"))));
        // The open rows need files with exactly these names, so the file system must allow double
        // quotes in names. The save rows need no file beforehand.
        for (const QString& name : {QStringLiteral("first/say \"hi\".txt"), QStringLiteral("second/plain.txt")}) {
            QFile file(Folder(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }

    void firstDialogStartsInTheDocumentsOrHomeFolder()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Qt can name a documents folder that was never created; the home folder is expected then.
        const QString expected = QDir(documents).exists() ? documents : QDir::homePath();
        const Typed typed = TypeInFileDialog(
            [] { return UiServices::GetSaveFileName(Request(QStringLiteral("Issue000001.html"))); }, QString());
        QCOMPARE(typed.startFolder, QDir(expected).absolutePath());
        QCOMPARE(typed.startName, QStringLiteral("Issue000001.html"));
    }

    // A file chosen in one dialog sets where the next one starts, also in the next run.
    void nextDialogStartsInTheFolderOfTheLastFileChosen()
    {
        RememberFolder(Folder(QStringLiteral("first")));
        // The typed path is absolute and lies outside the start folder, so the choice moves the
        // remembered folder from first to second.
        const Typed opened = TypeInFileDialog([] { return UiServices::GetOpenFileNames(Request()).join(u'\n'); },
                                              Folder(QStringLiteral("second/plain.txt")));
        QCOMPARE(opened.startFolder, Folder(QStringLiteral("first")));
        QCOMPARE(opened.chosen, Folder(QStringLiteral("second/plain.txt")));
        QCOMPARE(GetProfileString(DesktopSettings::Section, DesktopSettings::LastFolder, QString()),
                 Folder(QStringLiteral("second")));

        // Here a bare name is typed, so the result also shows that it is resolved against the
        // newly remembered folder.
        const Typed saved =
            TypeInFileDialog([] { return UiServices::GetSaveFileName(Request(QStringLiteral("out.html"))); },
                             QStringLiteral("out.html"));
        QCOMPARE(saved.startFolder, Folder(QStringLiteral("second")));
        QCOMPARE(saved.chosen, Folder(QStringLiteral("second/out.html")));
    }

    void aRemovedFolderIsNotWhereTheDialogStarts()
    {
        RememberFolder(Folder(QStringLiteral("gone")));
        const Typed typed =
            TypeInFileDialog([] { return UiServices::GetSaveFileName(Request(QStringLiteral("a.html"))); }, QString());
        // Which folder takes its place is left open; it must just be a different one that exists.
        QVERIFY(typed.startFolder != Folder(QStringLiteral("gone")));
        QVERIFY(QDir(typed.startFolder).exists());
    }

    void typedNameWithDoubleQuotesIsChosen_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        // Relative to the temporary folder. Quotes inside a name are part of it, while a pair
        // around the whole name is dropped: "plain.txt" typed with its quotes gives
        // second/plain.txt.
        QTest::addColumn<QString>("expected");
        QTest::newRow("open: quotes inside the name") << false << "say \"hi\".txt"
                                                      << "first/say \"hi\".txt";
        QTest::newRow("open: the name in quotes") << false << "\"plain.txt\""
                                                  << "second/plain.txt";
        QTest::newRow("save: quotes inside the name") << true << "a \"b\" c.html"
                                                      << "first/a \"b\" c.html";
        QTest::newRow("save: the name in quotes") << true << "\"report.html\""
                                                  << "first/report.html";
    }

    void typedNameWithDoubleQuotesIsChosen()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // The first part of the expected path is also the start folder: second/plain.txt gives
        // second.
        const QString folder = Folder(expected.section(u'/', 0, 0));
        RememberFolder(folder);
        const Typed result = TypeInFileDialog(
            [save] {
                return save ? UiServices::GetSaveFileName(Request(QStringLiteral("x.html")))
                            : UiServices::GetOpenFileNames(Request()).join(u'\n');
            },
            typed);
        QCOMPARE(result.startFolder, folder);
        QCOMPARE(result.chosen, Folder(expected));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestFileDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialogs.moc"
