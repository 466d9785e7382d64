/*
 * Checks how notes become the thread text, what trimming takes off typed text, and how text turns
 * into stored bytes and back. The thread tests build lists with Note() and join the entries with
 * nothing between them, so every blank line expected has to come from the entries themselves. For
 * the byte conversion, TextUnitByUnit() is a slow, plain second decoder, and NoteTextFromContent()
 * must agree with it on odd, broken and very large input. The expected dates hold in UTC, which
 * initTestCase() sets before the first test.
 */
#include "model/IssueNoteList.h"
#include "model/NoteContent.h"
#include "model/Timestamp.h"
#include "ui/NotesText.h"

#include <QTest>

#include <ctime>
#include <initializer_list>
#include <limits>

namespace {

// A null author or a null text leaves that part of the note unset, which is how the tests make
// incomplete notes. An empty but non-null string would still set it. The size is in bytes and
// includes the terminator: "Fixed." has 6 units and a zero unit, which makes 14.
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

// A note's text as the bytes say it, unit by unit: what the conversion must give for any bytes.
QString TextUnitByUnit(const QByteArray& content)
{
    QString text;
    // A unit needs two bytes, so an odd last byte is left out: with 3 bytes, offset 0 is read and
    // offset 2 ends the loop.
    for (qsizetype offset = 0; offset + 1 < content.size(); offset += 2) {
        // The low byte comes first: 0x41, 0 gives U+0041. Without the uchar casts, a byte such as
        // 0xd8 could be negative and its sign bits would overwrite the other half.
        const char16_t unit = char16_t(uchar(content[offset]) | uchar(content[offset + 1]) << 8);
        text.append(QChar(unit));
    }
    // The zero unit that ends a stored note is not part of its text.
    if (!text.isEmpty() && text.back() == QChar(0))
        text.chop(1);
    return text;
}

// Takes ints because values above 127, such as 0xd8, would be a narrowing error in a braced list
// of signed chars.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace

class TestNotesText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // tzset() makes the C library read the new TZ value. Without UTC, the hours in the
        // expected texts would depend on the machine.
        qputenv("TZ", "UTC");
        tzset();
    }

    void twoNotesMakeOneThread()
    {
        CIssueNoteList notes;
        notes.Append(Note(QStringLiteral("Chen Wei"), March8, QStringLiteral("Steps:\n1. Wrong password")));
        notes.Append(Note(QStringLiteral("Bruno Keller"), November30, QStringLiteral("Fixed.")));
        QCOMPARE(BuildNotesEntries(notes).join(QString()),
                 QStringLiteral("On March 08, 2026 at 14:20:05 Chen Wei wrote:\n\nSteps:\n1. Wrong password\n\n"
                                "On November 30, 2026 at 07:05:09 Bruno Keller wrote:\n\nFixed.\n\n"));
    }

    void notesWithoutAuthorOrContentAreLeftOut()
    {
        CIssueNoteList notes;
        // The first note has no author and the second no content. Both must vanish without leaving
        // a header or a blank line.
        notes.Append(Note(QString(), March8, QStringLiteral("No author")));
        notes.Append(Note(QStringLiteral("Chen Wei"), March8, QString()));
        notes.Append(Note(QStringLiteral("Alice Moreau"), November30, QStringLiteral("Kept")));
        QCOMPARE(BuildNotesEntries(notes).join(QString()),
                 QStringLiteral("On November 30, 2026 at 07:05:09 Alice Moreau wrote:\n\nKept\n\n"));
        QCOMPARE(BuildNotesEntries(CIssueNoteList()).join(QString()), QString());
    }

    void unconvertibleTimeEndsTheBuild()
    {
        CIssueNoteList notes;
        // The year of such a time does not fit the int that struct tm has for it, so the
        // conversion fails. The whole build must throw and not skip the note.
        notes.Append(Note(QStringLiteral("Chen Wei"), std::numeric_limits<qint64>::max(), QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(TimeConversionError, BuildNotesEntries(notes).join(QString()));
    }

    void typedNotesAreTrimmedOfSpacesAndBreaksOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces and a break") << "   \n"
                                            << "";
        QTest::newRow("leading blank lines") << "\n\r\n\t text\nmore \n"
                                             << "text\nmore";
        // QString::trimmed() would remove the no-break space and the vertical tab too, so it
        // cannot stand in for TrimNoteText().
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
        // The last character lies outside the 16-bit range and takes two units, so the text has 5
        // units and its content 2 * (5 + 1) = 12 bytes.
        const QString text = QStringLiteral("Hi \U0001F600");
        const QByteArray content = NoteContentFromText(QStringLiteral("Hi"));
        // The length is given because the literal contains zero bytes, at the first of which the
        // array would otherwise end.
        QCOMPARE(content, QByteArray("H\0i\0\0\0", 6));
        QCOMPARE(NoteContentFromText(text).size(), 2 * (text.size() + 1));
        QCOMPARE(NoteTextFromContent(NoteContentFromText(text)), text);
        // Only the last zero unit ends the text: a U+0000 within it is kept.
        QCOMPARE(NoteTextFromContent(QByteArray("A\0\0\0B\0\0\0", 8)), QStringLiteral("A") + QChar(0) + u'B');
        // Without a terminator nothing is cut off, so the text is the same as with one.
        QCOMPARE(NoteTextFromContent(QByteArray("A\0\0\0B\0", 6)), QStringLiteral("A") + QChar(0) + u'B');
        QCOMPARE(NoteTextFromContent(QByteArray("A\0B", 3)), QStringLiteral("A"));
    }

    void anyBytesGiveTheTextTheirUnitsSay_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << Bytes({0x41});
        QTest::newRow("odd length, last byte left") << Bytes({0x41, 0, 0x42});
        QTest::newRow("zero unit first") << Bytes({0, 0, 0x41, 0});
        QTest::newRow("no terminator") << Bytes({0x41, 0, 0x42, 0});
        QTest::newRow("zero byte inside a unit") << Bytes({0, 0x41, 0x42, 0, 0, 0});
        // Surrogates without a partner and U+FFFF must come through unchanged. A decoder that puts
        // a replacement character in their place fails here.
        QTest::newRow("lone surrogates") << Bytes({0x00, 0xd8, 0x41, 0, 0x00, 0xdc, 0xff, 0xff});
        QTest::newRow("terminator then more") << Bytes({0x41, 0, 0, 0, 0x42, 0, 0, 0});
        // 3145731 bytes: 1572865 whole units and one byte over.
        QByteArray large(3 * 1024 * 1024 + 3, '\0');
        // The remainder runs from 0 to 250, so the bytes lie between 1 and 251 and none is zero.
        for (qsizetype index = 0; index < large.size(); ++index)
            large[index] = char(index * 7 % 251 + 1);
        QTest::newRow("3 MiB without a zero unit, odd") << large;
        // Clears both bytes of unit 1000001, well before the end, where the zero must stay part of
        // the text. The row added above keeps its own bytes, because writing to a shared
        // QByteArray detaches it first.
        large[2 * 1000001] = 0;
        large[2 * 1000001 + 1] = 0;
        QTest::newRow("3 MiB with a zero unit inside") << large;
    }

    void anyBytesGiveTheTextTheirUnitsSay()
    {
        QFETCH(QByteArray, content);
        QCOMPARE(NoteTextFromContent(content), TextUnitByUnit(content));
    }
};

QTEST_MAIN(TestNotesText)
#include "tst_notestext.moc"
