#include "model/IssueNoteList.h"
#include "model/NoteContent.h"
#include "model/Timestamp.h"
#include "ui/NotesText.h"

#include <QTest>

#include <ctime>
#include <limits>

namespace {

CIssueNoteItem Note(const QString& author, qint64 time, const QString& text)
{
    CIssueNoteItem note;
    if (!author.isNull()) {
        CIssueUserItem user;
        user.SetFullName(author);
        note.SetAuthor(&user);
    }
    note.m_timeModified = time;
    if (!text.isNull()) {
        const QByteArray content = NoteContentFromText(text);
        note.m_nSize = static_cast<quint32>(content.size());
        note.SetContent(&content);
    }
    return note;
}

// 2026-03-08 14:20:05 and 2026-11-30 07:05:09 UTC.
constexpr qint64 March8 = 1772979605;
constexpr qint64 November30 = 1796022309;

} // namespace

class TestNotesText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
    }

    void twoNotesMakeOneThread()
    {
        CIssueNoteList notes;
        notes.Append(Note(QStringLiteral("Chen Wei"), March8, QStringLiteral("Steps:\n1. Wrong password")));
        notes.Append(Note(QStringLiteral("Bruno Keller"), November30, QStringLiteral("Fixed.")));
        QCOMPARE(BuildNotesThread(notes),
                 QStringLiteral("On March 08, 2026 at 14:20:05 Chen Wei wrote:\n\nSteps:\n1. Wrong password\n\n"
                                "On November 30, 2026 at 07:05:09 Bruno Keller wrote:\n\nFixed.\n\n"));
    }

    void notesWithoutAuthorOrContentAreLeftOut()
    {
        CIssueNoteList notes;
        notes.Append(Note(QString(), March8, QStringLiteral("No author")));
        notes.Append(Note(QStringLiteral("Chen Wei"), March8, QString()));
        notes.Append(Note(QStringLiteral("Alice Moreau"), November30, QStringLiteral("Kept")));
        QCOMPARE(BuildNotesThread(notes),
                 QStringLiteral("On November 30, 2026 at 07:05:09 Alice Moreau wrote:\n\nKept\n\n"));
        QCOMPARE(BuildNotesThread(CIssueNoteList()), QString());
    }

    void unconvertibleTimeEndsTheBuild()
    {
        CIssueNoteList notes;
        notes.Append(Note(QStringLiteral("Chen Wei"), std::numeric_limits<qint64>::max(), QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(TimeConversionError, BuildNotesThread(notes));
    }

    void typedNotesAreTrimmedOfSpacesAndBreaksOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces and a break") << "   \n"
                                            << "";
        QTest::newRow("leading blank lines") << "\n\r\n\t text\nmore \n"
                                             << "text\nmore";
        QTest::newRow("other white space stays") << "\u00a0note\v"
                                                 << "\u00a0note\v";
        QTest::newRow("unchanged") << "a  b"
                                   << "a  b";
    }

    void typedNotesAreTrimmedOfSpacesAndBreaksOnly()
    {
        QFETCH(QString, typed);
        QTEST(TrimNoteText(typed), "stored");
    }

    void contentIsUtf16WithATerminator()
    {
        const QString text = QStringLiteral("Hi \U0001F600");
        const QByteArray content = NoteContentFromText(QStringLiteral("Hi"));
        QCOMPARE(content, QByteArray("H\0i\0\0\0", 6));
        QCOMPARE(NoteContentFromText(text).size(), 2 * (text.size() + 1));
        QCOMPARE(NoteTextFromContent(NoteContentFromText(text)), text);
        // Only the last zero unit ends the text: a U+0000 within it is kept.
        QCOMPARE(NoteTextFromContent(QByteArray("A\0\0\0B\0\0\0", 8)), QStringLiteral("A") + QChar(0) + u'B');
        QCOMPARE(NoteTextFromContent(QByteArray("A\0\0\0B\0", 6)), QStringLiteral("A") + QChar(0) + u'B');
        QCOMPARE(NoteTextFromContent(QByteArray("A\0B", 3)), QStringLiteral("A"));
    }
};

QTEST_MAIN(TestNotesText)
#include "tst_notestext.moc"
