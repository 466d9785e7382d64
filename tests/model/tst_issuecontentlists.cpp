// What the note list and the attachment list do alike: each test runs once for
// each list, named by the data row.
#include "support/ModelFixtures.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"

#include "model/IssueFileList.h"
#include "model/IssueNoteList.h"
#include "model/IssueUserList.h"

#include <QTest>

using ModelFixtures::RowValue;

namespace {

// NoteLists and FileLists give the two lists the same names, so that a test written once as a
// generic lambda runs with either. They hold no state and are passed just to choose the type. A
// member used by such a test has to exist in both.
struct NoteLists {
    using List = CIssueNoteList;
    using Item = CIssueNoteItem;
    static QString Table() { return QStringLiteral("IssueNote"); }
    static bool Load(List& list, quint32 issueId, const CIssueUserList* users)
    {
        return bool(list.LoadIssueNotes(issueId, users));
    }
    static bool Insert(List& list, Item& item) { return bool(list.InsertIssueNote(item)); }
    // The columns of a row after its id and issue id.
    static QString RowValues(quint32 authorId, quint32 size, const QString& content, const QString& modified)
    {
        // content and modified are SQL expressions, quotes included, and change places here to
        // follow the columns: (1, 6, "COMPRESS('41')", "NOW()") gives "1, 6, NOW(),
        // COMPRESS('41')".
        return QStringLiteral("%1, %2, %3, %4").arg(authorId).arg(size).arg(modified, content);
    }
};

struct FileLists {
    using List = CIssueFileList;
    using Item = CIssueFileItem;
    static QString Table() { return QStringLiteral("IssueFile"); }
    static bool Load(List& list, quint32 issueId, const CIssueUserList* users)
    {
        return list.LoadIssueFiles(issueId, users);
    }
    static bool Insert(List& list, Item& item) { return list.InsertIssueFile(item); }
    static QString RowValues(quint32 authorId, quint32 size, const QString& content, const QString& modified)
    {
        // As for notes, with a fixed file name between the author and the size.
        return QStringLiteral("%1, 'file.bin', %2, %3, %4").arg(authorId).arg(size).arg(modified, content);
    }
};

} // namespace

class TestIssueContentLists : public QObject {
    Q_OBJECT

    CIssueUserItem m_author;
    // Filled by init(). The rows the tests store directly name their author as 1, which is to be
    // this author, "Ada".
    CIssueUserList m_users;

    // Runs check with the lists of the data row's kind.
    template <class Check>
    static void ForTheRowsLists(Check check)
    {
        // Anything but "notes" selects the attachments, so the words have to match those in
        // AddListRows(). A QVERIFY that fails inside check leaves just the lambda, which is why
        // the tests have nothing after this call.
        QFETCH(QString, lists);
        if (lists == u"notes")
            check(NoteLists{});
        else
            check(FileLists{});
    }

    static void AddListRows()
    {
        QTest::addColumn<QString>("lists");
        QTest::newRow("notes") << QStringLiteral("notes");
        QTest::newRow("attachments") << QStringLiteral("attachments");
    }

    // Makes an item that is not stored yet, for issue 7 unless told otherwise. m_nSize is set by
    // hand from the content and has to agree with it.
    template <class Lists>
    typename Lists::Item NewItem(const QByteArray& content, quint32 issueId = 7) const
    {
        typename Lists::Item item;
        item.m_nIssueID = issueId;
        item.SetAuthor(&m_author);
        item.m_nSize = static_cast<quint32>(content.size());
        item.SetContent(&content);
        return item;
    }

    // Writes a row past the lists, so that a test can store, for instance, a size that disagrees
    // with the content. DEFAULT leaves the id to the server.
    template <class Lists>
    static void StoreRow(quint32 issueId, quint32 authorId, quint32 size, const QString& content,
                         const QString& modified)
    {
        QVERIFY(TestDatabase::Execute(QStringLiteral("INSERT INTO `%1` VALUES (DEFAULT, %2, %3);")
                                          .arg(Lists::Table())
                                          .arg(issueId)
                                          .arg(Lists::RowValues(authorId, size, content, modified))));
    }

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestContentLists"))); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        m_author = ModelFixtures::StoreAuthor(m_users);
        QVERIFY(m_author.GetID() != 0);
    }

    void itemWithoutContentIsStoredEmpty_data() { AddListRows(); }

    void itemWithoutContentIsStoredEmpty()
    {
        ForTheRowsLists([this](auto lists) {
            using Lists = decltype(lists);
            typename Lists::List list;
            auto item = NewItem<Lists>(QByteArray());
            // NewItem() has set an empty array; null is the case of no content at all.
            item.SetContent(nullptr);
            QVERIFY(Lists::Insert(list, item));
            // A NULL in the column would make this comparison NULL and not 1, so an empty value is
            // told from a missing one.
            QCOMPARE(RowValue(Lists::Table(), QStringLiteral("UNCOMPRESS(`content`) = ''"), item.m_nID),
                     QStringLiteral("1"));
            typename Lists::List loaded;
            QVERIFY(Lists::Load(loaded, 7, &m_users));
            QCOMPARE(loaded.GetSize(), 1);
            QVERIFY(!loaded.GetAt(0)->GetContent());
            QCOMPARE(loaded.GetAt(0)->m_nSize, 0u);
        });
    }

    void zeroSizeAfterContentHasNoContent_data() { AddListRows(); }

    void zeroSizeAfterContentHasNoContent()
    {
        ForTheRowsLists([this](auto lists) {
            using Lists = decltype(lists);
            // Content is stored as compressed hex digits: 48 00 69 00 00 00 are six bytes from
            // twelve digits, zero bytes included.
            const QString content = QStringLiteral("COMPRESS('480069000000')");
            StoreRow<Lists>(3, 1, 6, content, QStringLiteral("'2024-01-01 00:00:00'"));
            // The same content with size 0, after a row that has content: the size wins, and
            // nothing of the row before may be left over.
            StoreRow<Lists>(3, 1, 0, content, QStringLiteral("'2024-01-02 00:00:00'"));
            typename Lists::List list;
            QVERIFY(Lists::Load(list, 3, &m_users));
            QCOMPARE(list.GetSize(), 2);
            QVERIFY(list.GetAt(0)->GetContent());
            // The length is given because the text would otherwise end at its first zero byte.
            QCOMPARE(*list.GetAt(0)->GetContent(), QByteArray("H\0i\0\0\0", 6));
            QCOMPARE(list.GetAt(0)->m_nSize, 6u);
            QVERIFY(!list.GetAt(1)->GetContent());
            QCOMPARE(list.GetAt(1)->m_nSize, 0u);
        });
    }

    void sizeColumnDisagreeingWithContent_data()
    {
        QTest::addColumn<QString>("lists");
        QTest::addColumn<quint32>("size");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("hasContent");
        QTest::addColumn<QByteArray>("bytes");
        for (const char* lists : {"notes", "attachments"}) {
            // Starts a row with the list's name already filled in, so the calls below go on with
            // the second column. Ten cases for two lists make 20 rows.
            const auto row = [lists](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", lists, name) << QString::fromLatin1(lists);
            };
            // The smaller of the size and the bytes present decides: 4294967295 with 414243 gives
            // three bytes, "ABC".
            row("size claims 4294967295") << 4294967295u << "COMPRESS('414243')" << true << QByteArray("ABC");
            row("size claims one byte more") << 4u << "COMPRESS('414243')" << true << QByteArray("ABC");
            // Five digits make two whole bytes, 41 and 42; the single 4 is dropped.
            row("odd digit count") << 3u << "COMPRESS('41424')" << true << QByteArray("AB");
            row("size smaller than content") << 2u << "COMPRESS('414243')" << true << QByteArray("AB");
            row("NULL content") << 3u << "NULL" << false << QByteArray();
            row("content not compressed") << 3u << "'414243'" << false << QByteArray();
            row("empty content") << 4294967295u << "COMPRESS('')" << false << QByteArray();
            row("lower-case digits") << 2u << "COMPRESS('6162')" << true << QByteArray("ab");
            // One wrong digit voids the content as a whole, the good pair 42 included.
            row("not a hex digit") << 2u << "COMPRESS('4G42')" << false << QByteArray();
            row("one digit only") << 1u << "COMPRESS('4')" << false << QByteArray();
        }
    }

    void sizeColumnDisagreeingWithContent()
    {
        QFETCH(quint32, size);
        QFETCH(QString, content);
        QFETCH(bool, hasContent);
        QFETCH(QByteArray, bytes);
        ForTheRowsLists([&](auto lists) {
            using Lists = decltype(lists);
            StoreRow<Lists>(9, 1, size, content, QStringLiteral("'2024-01-01 00:00:00'"));
            // A well-formed row after the odd one shows that loading goes on and that the odd row
            // does not disturb the next.
            StoreRow<Lists>(9, 1, 1, QStringLiteral("COMPRESS('5A')"), QStringLiteral("'2024-01-02 00:00:00'"));
            typename Lists::List list;
            QVERIFY(Lists::Load(list, 9, &m_users));
            QCOMPARE(list.GetSize(), 2);
            const auto& odd = *list.GetAt(0);
            QCOMPARE(static_cast<bool>(odd.GetContent()), hasContent);
            if (hasContent)
                QCOMPARE(*odd.GetContent(), bytes);
            // The item has the number of bytes really read, not the column's value: for size 4
            // with three bytes it is 3, and without content 0.
            QCOMPARE(odd.m_nSize, static_cast<quint32>(bytes.size()));
            QVERIFY(list.GetAt(1)->GetContent());
            QCOMPARE(*list.GetAt(1)->GetContent(), QByteArray("Z"));
        });
    }

    void authorsResolveThroughTheUsersGiven_data() { AddListRows(); }

    void authorsResolveThroughTheUsersGiven()
    {
        ForTheRowsLists([this](auto lists) {
            using Lists = decltype(lists);
            StoreRow<Lists>(2, 1, 0, QStringLiteral("COMPRESS('')"), QStringLiteral("'2024-01-01 00:00:00'"));
            // No user has the id 99: the row is still loaded, with a null author.
            StoreRow<Lists>(2, 99, 0, QStringLiteral("COMPRESS('')"), QStringLiteral("'2024-01-02 00:00:00'"));
            typename Lists::List list;
            QVERIFY(Lists::Load(list, 2, &m_users));
            QCOMPARE(list.GetSize(), 2);
            QVERIFY(list.GetAt(0)->GetAuthor());
            QCOMPARE(list.GetAt(0)->GetAuthor()->GetFullName(), QStringLiteral("Ada"));
            QVERIFY(!list.GetAt(1)->GetAuthor());
            // Loads again into the same list, now without users: still two items, and no author
            // can be found.
            QVERIFY(Lists::Load(list, 2, nullptr));
            QCOMPARE(list.GetSize(), 2);
            QVERIFY(!list.GetAt(0)->GetAuthor());
            QVERIFY(!list.GetAt(1)->GetAuthor());
        });
    }

    void loadingTwiceKeepsOneCopyOfEachItem_data() { AddListRows(); }

    void loadingTwiceKeepsOneCopyOfEachItem()
    {
        ForTheRowsLists([this](auto lists) {
            using Lists = decltype(lists);
            StoreRow<Lists>(2, 1, 1, QStringLiteral("COMPRESS('41')"), QStringLiteral("'2024-01-01 00:00:00'"));
            typename Lists::List list;
            QVERIFY(Lists::Load(list, 2, &m_users));
            QVERIFY(Lists::Load(list, 2, &m_users));
            QCOMPARE(list.GetSize(), 1);
            QVERIFY(list.GetAt(0)->GetContent());
            QCOMPARE(*list.GetAt(0)->GetContent(), QByteArray("A"));
        });
    }

    void insertedCopyIsIndependent_data() { AddListRows(); }

    void insertedCopyIsIndependent()
    {
        ForTheRowsLists([this](auto lists) {
            using Lists = decltype(lists);
            typename Lists::List list;
            {
                // The item ends with this block, so the checks after it hold only if the list made
                // copies and kept no pointers into the item.
                auto item = NewItem<Lists>(QByteArray("kept"));
                QVERIFY(Lists::Insert(list, item));
                QCOMPARE(list.GetSize(), 1);
                // The insert gives the id and the time to the caller's item as well as to the copy
                // in the list.
                QCOMPARE(list.GetAt(0)->m_nID, item.m_nID);
                QCOMPARE(list.GetAt(0)->m_timeModified, item.m_timeModified);
                const QByteArray other("changed");
                item.SetContent(&other);
                QVERIFY(item.GetAuthor());
                item.GetAuthor()->SetFullName(QStringLiteral("Someone else"));
            }
            QVERIFY(list.GetAt(0)->GetContent() && list.GetAt(0)->GetAuthor());
            QCOMPARE(*list.GetAt(0)->GetContent(), QByteArray("kept"));
            QCOMPARE(list.GetAt(0)->GetAuthor()->GetFullName(), QStringLiteral("Ada"));
        });
    }

    void itemWithoutAuthorSendsNothing_data() { AddListRows(); }

    void itemWithoutAuthorSendsNothing()
    {
        ForTheRowsLists([this](auto lists) {
            using Lists = decltype(lists);
            typename Lists::List list;
            auto item = NewItem<Lists>(QByteArray("x"));
            item.SetAuthor(nullptr);
            // From here on the server cannot be reached; 0 attempts show that the insert gave up
            // before trying to connect.
            UnreachableServer server;
            QVERIFY(!Lists::Insert(list, item));
            QCOMPARE(server.Attempts(), 0);
            QCOMPARE(list.GetSize(), 0);
        });
    }

    void withoutConnectionTheLoadLeavesTheListEmpty_data() { AddListRows(); }

    void withoutConnectionTheLoadLeavesTheListEmpty()
    {
        ForTheRowsLists([this](auto lists) {
            using Lists = decltype(lists);
            typename Lists::List list;
            auto stored = NewItem<Lists>(QByteArray("stored"));
            // Stored while the server still answers, so that the list has an item which the failed
            // load must remove.
            QVERIFY(Lists::Insert(list, stored));
            UnreachableServer server;
            QVERIFY(!Lists::Load(list, 7, &m_users));
            QCOMPARE(list.GetSize(), 0);
            // More than 0 attempts show that the load did try to connect, unlike the insert
            // without an author.
            QVERIFY(server.Attempts() > 0);
        });
    }
};

QTEST_GUILESS_MAIN(TestIssueContentLists)
#include "tst_issuecontentlists.moc"
