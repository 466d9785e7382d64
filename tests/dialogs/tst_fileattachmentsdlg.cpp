/*
 * These Qt tests drive the attachments dialog of an issue with simulated mouse and keyboard input
 * against a test database. Before a test, init resets the database, the in-memory issue and the
 * private temporary folders. The test then fills the list, opens the dialog, acts on it, and
 * compares the shown rows with the table, the disk and the requests and messages that UiHooks
 * collected. Display tests use rows kept in memory; tests that delete, open or save use rows
 * stored through the model.
 */
#include "support/CuttingProxy.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "db/ProfileStore.h"
#include "model/IssueDataList.h"
#include "platform/PrivateTemporaryFolder.h"
#include "ui/FileAttachmentsDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The moment is 14:03:07 UTC; in January the zone lies five hours behind, which makes it 09:03:07.
constexpr qint64 January5th2008At090307 = 1199541787; // in the time zone set below

// Returns an empty array both for an empty file and for one that cannot be opened, so a comparison
// proves that the file exists only if the expected bytes are not empty.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int StoredFileCount()
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueFile`;")).toInt();
}

// Uses lstat so that a link is reported as itself and not as its target. A path that cannot be
// examined gives 0, which also passes a check for absent bits, so make sure by other means that
// the file exists.
mode_t ModeOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// Removes whatever stands at the name, because openUsesAFreshFolderWhenTheFolderIsTaken leaves a
// link, a file or a folder there. A free name or a failed removal is not reported.
void RemoveFolder(const QString& folder)
{
    const QFileInfo entry(folder);
    // Links must be caught before the recursive removal: through a link to a folder,
    // removeRecursively would delete the contents of the folder it points to. isFile follows
    // links, so it does not notice such a link.
    if (entry.isSymLink() || entry.isFile()) {
        QFile::remove(folder);
        return;
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folder).removeRecursively();
}

// Path() can name a fresh folder beside the default one when the default name was taken, so both
// have to be cleared.
void RemovePrivateFolders()
{
    RemoveFolder(PrivateTemporaryFolder::Path());
    RemoveFolder(PrivateTemporaryFolder::DefaultPath());
}

} // namespace

// QtTest runs init before each test function and each data row, but one object serves the whole
// run, so a member that init does not reset carries over to the next row. The dialog receives
// references to the issue list, the issue and the temporary file list; they outlive it because the
// tests hold each Dialog in a local variable.
class TestFileAttachmentsDlg : public QObject {
    Q_OBJECT

    QTemporaryDir m_systemTemp;
    // Holds the files the tests pick, save and point links at. It is not emptied between tests, so
    // nothing may create missing.txt here, or addUnreadableFileNamesFileAndCause would find it
    // readable.
    QTemporaryDir m_files;
    CIssueDataList m_issues;
    CIssueDataItem m_issue;
    QStringList m_temporaryFiles;

    // Keeps the dialog together with its list widget. The list is a child owned by the dialog, so
    // the pointer is invalid once the Dialog is gone; it stays null until OpenDialog has looked it
    // up.
    struct Dialog {
        Dialog(const CIssueDataList& issues, CIssueDataItem& issue, QStringList& temporaryFiles)
            : dialog(issues, issue, temporaryFiles, nullptr)
        {}

        CFileAttachmentsDlg dialog;
        QTableWidget* list = nullptr;
    };

    // Shows the dialog without a modal loop, so that the test goes on and can send input, and
    // waits until the window is exposed. The result is null if that does not happen, while a list
    // widget that was not found leaves list null; callers that use the list check both.
    std::unique_ptr<Dialog> OpenDialog()
    {
        auto opened = std::make_unique<Dialog>(m_issues, m_issue, m_temporaryFiles);
        opened->dialog.show();
        if (!QTest::qWaitForWindowExposed(&opened->dialog))
            return nullptr;
        opened->list = opened->dialog.findChild<QTableWidget*>(QStringLiteral("fileList"));
        return opened;
    }

    // The click selects row 0, which enables Delete, Open and Save, and puts the keyboard focus on
    // the list. An empty list gives null, so add or store a file first.
    std::unique_ptr<Dialog> OpenWithFirstRowClicked()
    {
        auto opened = OpenDialog();
        if (!opened || !opened->list || opened->list->rowCount() == 0)
            return nullptr;
        ClickRow(*opened, 0);
        return opened;
    }

    static QPushButton* Button(Dialog& opened, const char* name)
    {
        return opened.dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // A QVERIFY that fails here returns from this helper only: the test is marked as failed, but
    // its body continues after the call. The same holds for StoreFile.
    static void Click(Dialog& opened, const char* name)
    {
        QPushButton* button = Button(opened, name);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // visualRect gives viewport coordinates, so events built from this point have to go to the
    // list's viewport; sent to the list itself they would be off by the header.
    static QPoint RowCentre(const Dialog& opened, int row)
    {
        return opened.list->visualRect(opened.list->model()->index(row, 0)).center();
    }

    static void ClickRow(Dialog& opened, int row)
    {
        QTest::mouseClick(opened.list->viewport(), Qt::LeftButton, {}, RowCentre(opened, row));
    }

    static QStringList ShownNames(const Dialog& opened)
    {
        QStringList names;
        for (int row = 0; row < opened.list->rowCount(); ++row) {
            const QTableWidgetItem* cell = opened.list->item(row, 0);
            names.append(cell ? cell->text() : QString());
        }
        return names;
    }

    // An attachment kept only in memory, as the dialog sees rows loaded by the model.
    void AddListedFile(const QString& name, quint32 size, qint64 modified)
    {
        CIssueFileItem file;
        file.m_nIssueID = m_issue.m_nID;
        file.SetFileName(name);
        file.m_nSize = size;
        file.m_timeModified = modified;
        m_issue.GetFileList().Append(file);
    }

    // Inserts through the model, which puts the file both into the table and into the list of
    // m_issue, so a dialog opened afterwards shows it without a reload. The author is looked up
    // from the current user, so a test that changes the user id has to do so after this call.
    void StoreFile(const QString& name, const QByteArray& content)
    {
        const CIssueUserList& users = m_issues.GetUserList();
        CIssueFileItem file;
        file.m_nIssueID = m_issue.m_nID;
        file.SetFileName(name);
        file.m_nSize = static_cast<quint32>(content.size());
        file.SetAuthor(users.FindUserByID(users.GetCurrentUserID()));
        file.SetContent(&content);
        QVERIFY(m_issue.GetFileList().InsertIssueFile(file));
    }

    QString DiskFile(const QString& name, const QByteArray& content)
    {
        const QString path = m_files.filePath(name);
        return WriteFile(path, content) ? path : QString();
    }

private slots:
    // Both variables must be set before the first dialog opens: TMPDIR moves the private folder
    // into m_systemTemp, which openTwiceRecordsOnePath checks, and TZ fixes the zone in which
    // modified times are shown.
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestAttachmentsDlg")));
        QVERIFY(m_systemTemp.isValid() && m_files.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_systemTemp.path()));
        // Summer time runs from March to November, so the January time is plain standard time.
        // tzset makes the C library read the variable again.
        qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
        tzset();
    }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        // One row of addRefusedTellsWhy sets the current user id to 0 in this shared list, so the
        // user is identified again for each row; StoreFile needs a known author.
        m_issues.GetUserList().RemoveAll();
        QVERIFY(m_issues.GetUserList().IdentifyCurrentUser());
        QVERIFY(m_issues.GetUserList().LoadAll());
        m_issue.m_nID = 7;
        m_issue.GetFileList().RemoveAll();
        m_temporaryFiles.clear();
        RemovePrivateFolders();
    }

    // Values below 1024 are plain digits; larger ones get two decimals and a unit. The unit is
    // picked before rounding: 1048575 / 1024 is 1023.999, so the text is 1024.00 KiB and not 1.00
    // MiB. The last row is the largest quint32, just under 4 GiB, and rounds to 4.00.
    void sizeColumn_data()
    {
        QTest::addColumn<quint32>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0u << "0";
        QTest::newRow("1023") << 1023u << "1023";
        QTest::newRow("1024") << 1024u << "1.00 KiB";
        QTest::newRow("1536") << 1536u << "1.50 KiB";
        QTest::newRow("1048575") << 1048575u << "1024.00 KiB";
        QTest::newRow("1048576") << 1048576u << "1.00 MiB";
        QTest::newRow("1073741823") << 1073741823u << "1024.00 MiB";
        QTest::newRow("1073741824") << 1073741824u << "1.00 GiB";
        QTest::newRow("4294967295") << 4294967295u << "4.00 GiB";
    }

    void sizeColumn()
    {
        QFETCH(quint32, size);
        QFETCH(QString, text);
        AddListedFile(QStringLiteral("file.bin"), size, January5th2008At090307);
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        QVERIFY(opened->list->item(0, 1));
        QCOMPARE(opened->list->item(0, 1)->text(), text);
        QCOMPARE(opened->list->item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
        // The cell keeps a focus-frame margin on either side of its text.
        const int margins = 2 * (opened->list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        QVERIFY(opened->list->columnWidth(1) >= opened->list->fontMetrics().horizontalAdvance(text) + margins);
    }

    void columnsAndModifiedTime()
    {
        AddListedFile(QStringLiteral("notes.txt"), 10, January5th2008At090307);
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        QCOMPARE(opened->dialog.windowTitle(), QStringLiteral("Files attached to issue"));
        QCOMPARE(opened->list->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
        QCOMPARE(opened->list->horizontalHeaderItem(1)->text(), QStringLiteral("Size"));
        QCOMPARE(opened->list->horizontalHeaderItem(2)->text(), QStringLiteral("Modified"));
        const int alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        for (int column = 0; column < 3; ++column)
            QCOMPARE(opened->list->horizontalHeaderItem(column)->textAlignment() & Qt::AlignHorizontal_Mask,
                     alignments[column]);
        QCOMPARE(opened->list->columnWidth(0), 160);
        QStringList buttonTexts;
        for (const char* name : {"addButton", "deleteButton", "openButton", "saveButton", "closeButton"})
            buttonTexts << Button(*opened, name)->text();
        QCOMPARE(buttonTexts, QStringList({"&Add", "&Delete", "&Open", "&Save", "&Close"}));
        QCOMPARE(ShownNames(*opened), QStringList{QStringLiteral("notes.txt")});
        QVERIFY(opened->list->item(0, 2));
        QCOMPARE(opened->list->item(0, 2)->text(), QStringLiteral("01/05/2008 09:03:07"));
        QVERIFY(opened->list->columnWidth(2) >=
                opened->list->fontMetrics().horizontalAdvance(QStringLiteral("01/05/2008 09:03:07")));
    }

    // The largest qint64 lies far beyond the years a calendar conversion can hold. The fill keeps
    // that row's name, reports it once and stops, so third is missing although its own time is
    // valid. The hooks must exist before the dialog opens, since the error appears while it fills.
    void unconvertibleTimeStopsTheRefill()
    {
        UiHooks hooks;
        AddListedFile(QStringLiteral("first"), 1, January5th2008At090307);
        AddListedFile(QStringLiteral("broken"), 1, std::numeric_limits<qint64>::max());
        AddListedFile(QStringLiteral("third"), 1, January5th2008At090307);
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        QCOMPARE(ShownNames(*opened), QStringList({QStringLiteral("first"), QStringLiteral("broken")}));
        const QString problem = hooks.CheckSingleError({QStringLiteral("broken")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Add needs no row, the other three need a selection. RefreshFileList drops the selection, so
    // it has to disable them again.
    void buttonsFollowTheSelection()
    {
        AddListedFile(QStringLiteral("a"), 1, January5th2008At090307);
        AddListedFile(QStringLiteral("b"), 1, January5th2008At090307);
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        QVERIFY(Button(*opened, "addButton")->isEnabled());
        for (const char* name : {"deleteButton", "openButton", "saveButton"})
            QVERIFY2(!Button(*opened, name)->isEnabled(), name);
        ClickRow(*opened, 1);
        for (const char* name : {"deleteButton", "openButton", "saveButton"})
            QVERIFY2(Button(*opened, name)->isEnabled(), name);
        opened->dialog.RefreshFileList();
        QVERIFY(!Button(*opened, "openButton")->isEnabled());
    }

    void addStoresTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The length is given because the text holds a zero byte: taken as a C string it would end
        // after 11 of its 17 bytes.
        QTest::newRow("bytes") << QByteArray("first line\n\0\xff end", 17);
        QTest::newRow("empty file") << QByteArray();
    }

    // Queues one answer for the file chooser, presses Add and follows the bytes into the table and
    // into memory. An empty file is passed over without a message: no row is stored and the list
    // stays empty.
    void addStoresTheFile()
    {
        QFETCH(QByteArray, content);
        UiHooks hooks;
        hooks.openFileAnswers << DiskFile(QStringLiteral("report.txt"), content);
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        Click(*opened, "addButton");

        QCOMPARE(hooks.openFileRequests.size(), 1);
        QCOMPARE(hooks.openFileRequests[0].parent, &opened->dialog);
        QVERIFY(hooks.messages.isEmpty());
        const bool stored = !content.isEmpty();
        QCOMPARE(StoredFileCount(), stored ? 1 : 0);
        QCOMPARE(ShownNames(*opened), stored ? QStringList{QStringLiteral("report.txt")} : QStringList());
        QVERIFY(!Button(*opened, "deleteButton")->isEnabled());
        if (!stored)
            return;
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `filename` FROM `IssueFile`;")),
                 QStringLiteral("report.txt"));
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `filesize` FROM `IssueFile`;")).toInt(),
                 content.size());
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `issue_id` FROM `IssueFile`;")).toUInt(), 7u);
        // The bytes are stored as hexadecimal digits.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT UPPER(UNCOMPRESS(`content`)) FROM `IssueFile`;")),
                 QString::fromLatin1(content.toHex().toUpper()));
        QCOMPARE(m_issue.GetFileList().GetSize(), 1);
        QVERIFY(m_issue.GetFileList().GetAt(0)->GetContent());
        QCOMPARE(*m_issue.GetFileList().GetAt(0)->GetContent(), content);
    }

    // With no answer queued, the file chooser counts as cancelled. The one request shows that it
    // was asked for, and the lack of messages that cancelling is not an error.
    void addCancelledStoresNothing()
    {
        UiHooks hooks;
        auto opened = OpenDialog();
        QVERIFY(opened);
        Click(*opened, "addButton");
        QCOMPARE(hooks.openFileRequests.size(), 1);
        QCOMPARE(StoredFileCount(), 0);
        QVERIFY(hooks.messages.isEmpty());
    }

    // The queued path names a file that does not exist. CheckSingleError takes the fragments that
    // the one error must contain and returns an empty string if they match, or a description for
    // QVERIFY2 to print. The dialog must stay open afterwards.
    void addUnreadableFileNamesFileAndCause()
    {
        UiHooks hooks;
        const QString missing = m_files.filePath(QStringLiteral("missing.txt"));
        hooks.openFileAnswers << missing;
        auto opened = OpenDialog();
        QVERIFY(opened);
        Click(*opened, "addButton");
        const QString problem = hooks.CheckSingleError({missing, QString::fromLocal8Bit(std::strerror(ENOENT))});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(StoredFileCount(), 0);
        QVERIFY(opened->dialog.isVisible());
    }

    // A refused attachment is explained, and the list then shows what the database holds,
    // including a row another client stored meanwhile.
    void addRefusedTellsWhy_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown user") << "user"
                                      << "the current user is not registered";
        // The server's own reason.
        QTest::newRow("failed insert") << "insert"
                                       << "rejected by the test";
        QTest::newRow("too large for the server") << "size"
                                                  << "too large for the server";
    }

    // The order matters: kept.txt is stored while the user is known and inserts are still
    // accepted, and the chosen refusal is set up after that. The rejection object is held outside
    // its if so that it lasts through the click.
    void addRefusedTellsWhy()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, reason);
        StoreFile(QStringLiteral("kept.txt"), QByteArray("kept"));
        // This row bypasses the model, so it is in the table but not in m_issue. The dialog lists
        // kept.txt alone until the failed Add makes it reload, and then shows both.
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("INSERT INTO `IssueFile` VALUES (DEFAULT, 7, 1, 'other.txt', 1, NOW(), COMPRESS('x'));")));
        QString path = DiskFile(QStringLiteral("new.txt"), QByteArray("new"));
        if (refusal == u"user")
            m_issues.GetUserList().m_nCurrentUserID = 0;
        if (refusal == u"size") {
            const qint64 packetLimit =
                TestDatabase::QueryValue(QStringLiteral("SELECT @@max_allowed_packet;")).toLongLong();
            QVERIFY(packetLimit > 0);
            QFile large(m_files.filePath(QStringLiteral("large.bin")));
            // Each byte becomes two hexadecimal digits, so just over half the packet limit is too
            // much: with a limit of 16777216 the file has 8388609 bytes and needs 16777218 digits.
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(packetLimit / 2 + 1));
            path = large.fileName();
        }
        std::unique_ptr<RejectedStatements> rejected;
        if (refusal == u"insert")
            rejected = std::make_unique<RejectedStatements>(QStringLiteral("IssueFile"), QStringLiteral("INSERT"));

        UiHooks hooks;
        hooks.openFileAnswers << path;
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        QCOMPARE(ShownNames(*opened), QStringList{QStringLiteral("kept.txt")});
        Click(*opened, "addButton");

        const QString problem = hooks.CheckSingleError({QFileInfo(path).fileName(), reason});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(StoredFileCount(), 2);
        QCOMPARE(ShownNames(*opened), QStringList({QStringLiteral("kept.txt"), QStringLiteral("other.txt")}));
    }

    // The answer to a stored file is lost and no server answers: the user is told that it may
    // be attached, not that it was not. Added again once a server answers, it is found, not
    // stored twice.
    void addWhoseAnswerIsLostSaysSo()
    {
        const QString path = DiskFile(QStringLiteral("new.txt"), QByteArray("new"));
        UiHooks hooks;
        hooks.openFileAnswers << path << path;
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        {
            CuttingProxy proxy(TestDatabase::Port());
            QVERIFY(proxy.IsListening());
            // Pointing the hostname at the proxy sends the dialog's statements through it; the
            // check of Cuts() below confirms that the marked statement came this way.
            QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"),
                                       QStringLiteral("127.0.0.1:") + proxy.Port()));
            // The cut comes after the server has answered the statement containing this text, so
            // the row is stored but the client does not learn of it. With the proxy gone, asking
            // again fails too.
            proxy.CutAt("LAST_INSERT_ID()", CuttingProxy::Cut::AfterAnswerThenGone);
            Click(*opened, "addButton");
            QCOMPARE(proxy.Cuts(), 1);
        }
        // Points the profile back at the test server, which the second Add and the following tests
        // need.
        TestDatabase::WriteConnectionSettings(QStringLiteral("QuilletTestAttachmentsDlg"));
        const QString problem = hooks.CheckSingleError(
            {QStringLiteral("new.txt"), QStringLiteral("the connection to the database was lost")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(!hooks.messages.first().text.contains(QStringLiteral("was not attached")));
        QCOMPARE(StoredFileCount(), 1);

        Click(*opened, "addButton");
        // This is still the message of the first attempt: the second Add finds the stored row and
        // reports nothing.
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(StoredFileCount(), 1);
        QCOMPARE(ShownNames(*opened), QStringList{QStringLiteral("new.txt")});
    }

    void deleteHappensAtOnce_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("first") << 0 << QStringList{"second.txt", "third.txt"};
        QTest::newRow("middle") << 1 << QStringList{"first.txt", "third.txt"};
        QTest::newRow("last") << 2 << QStringList{"first.txt", "second.txt"};
    }

    // List rows stand in the order of insertion, so the row number picks the file. Ordering the
    // joined names by id makes them comparable with kept: deleting row 1 must give "first.txt
    // third.txt".
    void deleteHappensAtOnce()
    {
        QFETCH(int, row);
        QFETCH(QStringList, kept);
        UiHooks hooks;
        StoreFile(QStringLiteral("first.txt"), QByteArray("1"));
        StoreFile(QStringLiteral("second.txt"), QByteArray("2"));
        StoreFile(QStringLiteral("third.txt"), QByteArray("3"));
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        ClickRow(*opened, row);
        Click(*opened, "deleteButton");
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(TestDatabase::QueryValue(
                     QStringLiteral("SELECT GROUP_CONCAT(`filename` ORDER BY `id` SEPARATOR ' ') FROM `IssueFile`;")),
                 kept.join(u' '));
        QCOMPARE(ShownNames(*opened), kept);
        QVERIFY(!Button(*opened, "deleteButton")->isEnabled());
    }

    // The server refuses the delete: the user is told why and the attachment stays.
    void deleteRefusedTellsWhy()
    {
        UiHooks hooks;
        StoreFile(QStringLiteral("first.txt"), QByteArray("1"));
        auto opened = OpenDialog();
        QVERIFY(opened && opened->list);
        ClickRow(*opened, 0);
        {
            // The block limits the rejection to the click. IsActive is checked first, as otherwise
            // a delete that simply succeeded would look like a fault of the dialog.
            RejectedStatements rejected(QStringLiteral("IssueFile"), QStringLiteral("DELETE"));
            QVERIFY(rejected.IsActive());
            Click(*opened, "deleteButton");
        }
        const QString problem = hooks.CheckSingleError(
            {QStringLiteral("\"first.txt\" was not deleted"), QStringLiteral("rejected by the test")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(hooks.messages[0].details.contains(QStringLiteral("SQLSTATE 45000")));
        QCOMPARE(StoredFileCount(), 1);
        QCOMPARE(ShownNames(*opened), QStringList{QStringLiteral("first.txt")});
    }

    // Opens the same attachment with the button and then by double-click. Both times the same path
    // is handed to the opener, but it goes into m_temporaryFiles once.
    void openTwiceRecordsOnePath()
    {
        UiHooks hooks;
        const QByteArray content("\x01\x02 payload \xfe", 13);
        StoreFile(QStringLiteral("Picture.PNG"), content);
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        Click(*opened, "openButton");
        QTest::mouseDClick(opened->list->viewport(), Qt::LeftButton, {}, RowCentre(*opened, 0));

        const QString expected = PrivateTemporaryFolder::Path() + QStringLiteral("/Picture.PNG");
        QCOMPARE(hooks.openedPaths, QStringList({expected, expected}));
        QCOMPARE(m_temporaryFiles, QStringList{expected});
        QCOMPARE(ReadFile(expected), content);
        // The temporary folder may be reached through a link, so its resolved path is accepted as
        // well.
        QVERIFY(expected.startsWith(m_systemTemp.path()) ||
                expected.startsWith(QDir(m_systemTemp.path()).canonicalPath()));
        // The mask 07777 takes in the set-id and sticky bits, so the folder's mode must be exactly
        // 0700. For the file it is enough that group and others have no rights.
        QCOMPARE(ModeOf(PrivateTemporaryFolder::Path()) & 07777, mode_t(0700));
        QCOMPARE(ModeOf(expected) & 077, mode_t(0));
        QVERIFY(hooks.messages.isEmpty());
    }

    // Enter in a QDialog normally presses its default button. The empty request list shows that
    // the key opened the row and did not also press Add.
    void enterOnARowOpensIt()
    {
        UiHooks hooks;
        StoreFile(QStringLiteral("report.txt"), QByteArray("text"));
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        QTest::keyClick(opened->list, Qt::Key_Return);

        QCOMPARE(hooks.openedPaths, QStringList{PrivateTemporaryFolder::Path() + QStringLiteral("/report.txt")});
        QVERIFY(hooks.openFileRequests.isEmpty());
    }

    // File names differ by letter case here: each one is its own temporary file to delete.
    void openNamesDifferingInCaseRecordsBoth()
    {
        UiHooks hooks;
        StoreFile(QStringLiteral("notes.txt"), QByteArray("lower"));
        StoreFile(QStringLiteral("NOTES.txt"), QByteArray("upper"));
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        Click(*opened, "openButton");
        ClickRow(*opened, 1);
        Click(*opened, "openButton");

        const QString lower = PrivateTemporaryFolder::Path() + QStringLiteral("/notes.txt");
        const QString upper = PrivateTemporaryFolder::Path() + QStringLiteral("/NOTES.txt");
        QCOMPARE(m_temporaryFiles, QStringList({lower, upper}));
        QCOMPARE(ReadFile(lower), QByteArray("lower"));
        QCOMPARE(ReadFile(upper), QByteArray("upper"));
    }

    // Both kinds of slash separate parts, and a leading drive is dropped: dir\sub/inner.bin gives
    // inner.bin, and C:evil.txt gives evil.txt.
    void openUsesTheLastNamePart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("dots and backslashes") << "..\\..\\evil.txt"
                                              << "evil.txt";
        QTest::newRow("slashes") << "../../../evil.txt"
                                 << "evil.txt";
        QTest::newRow("mixed") << "dir\\sub/inner.bin"
                               << "inner.bin";
        QTest::newRow("drive") << "C:evil.txt"
                               << "evil.txt";
        QTest::newRow("drive and folder") << "D:\\Users\\x\\evil.txt"
                                          << "evil.txt";
    }

    void openUsesTheLastNamePart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        UiHooks hooks;
        StoreFile(stored, QByteArray("content"));
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        Click(*opened, "openButton");
        const QString expected = PrivateTemporaryFolder::Path() + u'/' + written;
        QCOMPARE(hooks.openedPaths, QStringList{expected});
        QCOMPARE(ReadFile(expected), QByteArray("content"));
        // Hidden and System make stray dot files and dangling links show up too, so the check
        // covers more than ordinary names.
        QCOMPARE(QDir(PrivateTemporaryFolder::Path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{written});
        QVERIFY(!QFile::exists(m_systemTemp.filePath(written)));
    }

    // Without folder parts and drive, these names leave one dot, two dots or nothing, none of
    // which can name a file. The error has to quote the name as stored, so that the user
    // recognises the attachment.
    void openRefusesUnusableNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("folder, then dot dot") << "dir\\..";
        QTest::newRow("empty last part") << "dir/";
        QTest::newRow("drive only") << "C:";
    }

    void openRefusesUnusableNames()
    {
        QFETCH(QString, stored);
        UiHooks hooks;
        StoreFile(stored, QByteArray("content"));
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        Click(*opened, "openButton");
        QVERIFY(hooks.openedPaths.isEmpty());
        QVERIFY(m_temporaryFiles.isEmpty());
        const QString problem = hooks.CheckSingleError({stored});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A link already stands where the attachment will be written. Writing through it would
    // overwrite precious.txt, so the link itself must give way to a regular file.
    void openReplacesALinkWithoutFollowingIt()
    {
        const QString outside = DiskFile(QStringLiteral("precious.txt"), QByteArray("keep me"));
        const QString folder = PrivateTemporaryFolder::Path();
        QVERIFY(QDir().mkpath(folder));
        // With wider rights the folder would count as taken, and the file would go to a fresh
        // folder without meeting the link.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString target = folder + QStringLiteral("/target.txt");
        QVERIFY(QFile::link(outside, target));

        UiHooks hooks;
        StoreFile(QStringLiteral("target.txt"), QByteArray("attachment"));
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        Click(*opened, "openButton");
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(ReadFile(outside), QByteArray("keep me"));
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(ReadFile(target), QByteArray("attachment"));
        QCOMPARE(hooks.openedPaths, QStringList{target});
    }

    void openUsesAFreshFolderWhenTheFolderIsTaken_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::newRow("open to others") << "open to others";
        QTest::newRow("open to the group") << "open to the group";
        QTest::newRow("the group may look in") << "the group may look in";
        QTest::newRow("link to another folder") << "link";
        QTest::newRow("a file") << "file";
        QTest::newRow("another account's folder") << "other owner";
    }

    // Someone else took the folder's name first: the files go to a fresh private folder, and
    // nothing is written into what stands at the name or where a link there points.
    void openUsesAFreshFolderWhenTheFolderIsTaken()
    {
        QFETCH(QString, taken);
        const QString folder = PrivateTemporaryFolder::DefaultPath();
        const QString elsewhere = m_files.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        // The link's target is itself private and owned by this account, so being a link is the
        // one reason for turning the name down.
        QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (taken == u"link") {
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (taken == u"file") {
            QVERIFY(WriteFile(folder, QByteArray("not a folder")));
        } else {
            QVERIFY(QDir().mkpath(folder));
            // A single right for the group is enough to refuse the folder: at 0710 the group may
            // enter but not list it. The last value, 0700, serves the row about the owner, so that
            // ownership is the one thing wrong there.
            const mode_t mode = taken == u"open to others"          ? 0777
                                : taken == u"open to the group"     ? 0770
                                : taken == u"the group may look in" ? 0710
                                                                    : 0700;
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode) == 0);
            if (taken == u"other owner") {
                // Changing the owner needs root, so the row is skipped for other accounts; the
                // next init removes the folder made above.
                if (::geteuid() != 0)
                    QSKIP("giving a folder to another account needs root");
                QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
            }
        }

        UiHooks hooks;
        StoreFile(QStringLiteral("secret.txt"), QByteArray("secret"));
        // Each pass has its own dialog, so reuse of the fresh folder cannot depend on state kept
        // in one dialog.
        for (int open = 0; open < 2; ++open) {
            auto opened = OpenWithFirstRowClicked();
            QVERIFY(opened);
            Click(*opened, "openButton");
        }
        QVERIFY(hooks.messages.isEmpty());
        const QString fresh = PrivateTemporaryFolder::Path();
        QVERIFY(fresh != folder);
        QVERIFY(fresh.startsWith(folder + u'-'));
        // The second open reused the fresh folder.
        const QString written = fresh + QStringLiteral("/secret.txt");
        QCOMPARE(hooks.openedPaths, QStringList({written, written}));
        QCOMPARE(ReadFile(written), QByteArray("secret"));
        QCOMPARE(ModeOf(fresh) & 07777, mode_t(0700));
        QVERIFY(!QFileInfo(fresh).isSymLink());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/secret.txt")));
        QVERIFY(!QFile::exists(elsewhere + QStringLiteral("/secret.txt")));
    }

    // The extension is what follows the last point in the last name part, without the point:
    // archive.tar.gz gives gz. In old.dir\notes the point belongs to a folder part, so the
    // extension is empty.
    void saveProposesTheExtension_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("proposedName");
        QTest::addColumn<QString>("extension");
        QTest::newRow("two points") << "archive.tar.gz"
                                    << "archive.tar.gz"
                                    << "gz";
        QTest::newRow("no point") << "README"
                                  << "README"
                                  << "";
        QTest::newRow("folder parts") << "old.dir\\notes"
                                      << "notes"
                                      << "";
    }

    void saveProposesTheExtension()
    {
        QFETCH(QString, stored);
        QFETCH(QString, proposedName);
        QFETCH(QString, extension);
        // The 13 bytes have a zero in the middle; a copy made as a C string would stop after six.
        const QByteArray content("saved \0 bytes", 13);
        UiHooks hooks;
        const QString target = m_files.filePath(QStringLiteral("saved.out"));
        hooks.saveFileAnswers << target;
        StoreFile(stored, content);
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        Click(*opened, "saveButton");
        QCOMPARE(hooks.saveFileRequests.size(), 1);
        QCOMPARE(hooks.saveFileRequests[0].parent, &opened->dialog);
        QCOMPARE(QFileInfo(hooks.saveFileRequests[0].initialPath).fileName(), proposedName);
        QCOMPARE(hooks.saveFileRequests[0].defaultSuffix, extension);
        QCOMPARE(ReadFile(target), content);
        QVERIFY(hooks.messages.isEmpty());
    }

    // UiHooks supplies the rows with their folder column. The test expects these folders to be
    // absent from m_files, so that writing the target fails with ENOENT.
    void saveIntoMissingFolderNamesFileAndCause_data() { UiHooks::AddFileErrorRows(); }

    void saveIntoMissingFolderNamesFileAndCause()
    {
        QFETCH(QString, folder);
        UiHooks hooks;
        const QString target = m_files.filePath(folder + QStringLiteral("/file.txt"));
        hooks.saveFileAnswers << target;
        StoreFile(QStringLiteral("file.txt"), QByteArray("x"));
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        Click(*opened, "saveButton");
        const QString problem = hooks.CheckSingleFileError(target, QString::fromLocal8Bit(std::strerror(ENOENT)));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(opened->dialog.isVisible());
    }

    // By default a table widget moves to the next cell on Tab. With two rows there is a cell to
    // move to, so focus on Add shows that the key really leaves the list.
    void tabLeavesTheList()
    {
        AddListedFile(QStringLiteral("a"), 1, January5th2008At090307);
        AddListedFile(QStringLiteral("b"), 1, January5th2008At090307);
        auto opened = OpenWithFirstRowClicked();
        QVERIFY(opened);
        QCOMPARE(QApplication::focusWidget(), opened->list);
        QTest::keyClick(opened->list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button(*opened, "addButton"));
    }

    // Closing hides the dialog while the object still belongs to opened, so its visibility can be
    // read afterwards.
    void escapeCloses()
    {
        auto opened = OpenDialog();
        QVERIFY(opened);
        QTest::keyClick(&opened->dialog, Qt::Key_Escape);
        QVERIFY(!opened->dialog.isVisible());
    }
};

// QTEST_MAIN provides the QApplication that widgets need. As Q_OBJECT stands in a .cpp file, the
// generated moc code has to be included after the class.
QTEST_MAIN(TestFileAttachmentsDlg)
#include "tst_fileattachmentsdlg.moc"
