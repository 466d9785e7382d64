// Which whole texts the four validation patterns accept, matched as the filtered edit matches.

#include "controls/BaseEdit.h"
#include "controls/ValidationPatterns.h"

#include <QTest>

#include <utility>

namespace {

// The digit one of scripts whose digits ICU counts as decimal digits (\d).
QList<std::pair<const char*, QString>> OtherScriptsDigits()
{
    // Each entry pairs a label for the row name with one digit. The mathematical bold one lies
    // beyond U+FFFF, so its QString holds two UTF-16 units, and a pattern that looked at single
    // units would see it differently from the others.
    return {
        {"Arabic-Indic", QStringLiteral("\u0661")}, {"Extended Arabic-Indic", QStringLiteral("\u06F1")},
        {"N'Ko", QStringLiteral("\u07C1")},         {"Devanagari", QStringLiteral("\u0967")},
        {"Bengali", QStringLiteral("\u09E7")},      {"Thai", QStringLiteral("\u0E51")},
        {"Tibetan", QStringLiteral("\u0F21")},      {"Mongolian", QStringLiteral("\u1811")},
        {"full-width", QStringLiteral("\uFF11")},   {"mathematical bold", QStringLiteral("\U0001D7CF")},
    };
}

} // namespace

// One data table feeds one check: a row carries its own pattern, so texts for different patterns
// share the same test body.
class TestValidationPatterns : public QObject {
    Q_OBJECT

private slots:
    void fullMatch_data();
    void fullMatch();
};

void TestValidationPatterns::fullMatch_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");

    // Rows of one pattern, named after it.
    const auto rowsOf = [](const char* kind, const QString& pattern) {
        // The returned function keeps the pattern by reference, so whatever is passed to rowsOf
        // has to outlive it. A temporary QString would be gone before the first row is added.
        return [kind, &pattern](const char* name, const char* text, bool matches) {
            // The name is built printf-style, so a failing row reads "strict: umlaut". The texts
            // are UTF-8 literals and need fromUtf8 to keep accented and non-Latin letters whole.
            QTest::addRow("%s: %s", kind, name) << pattern << QString::fromUtf8(text) << matches;
        };
    };

    const auto strict = rowsOf("strict", StrictEmailAddressPattern);
    strict("plain", "john.doe@example.com", true);
    strict("single-letter name", "j@mail.example.org", true);
    strict("digits and dashes", "j_d-1@mail-2.example.info", true);
    strict("two-digit name", "12@ab.cd", true);
    strict("top level of four letters", "ann@example.info", true);
    strict("top level of five letters", "ann@example.abcde", false);
    strict("top level of one letter", "ann@example.c", false);
    strict("no top level", "ann@example", false);
    strict("one-digit name", "1@ab.cd", false);
    strict("one-letter domain label", "ann@e.com", false);
    strict("domain label starting with a digit", "ann@1example.com", false);
    strict("nothing before the at sign", "@example.com", false);
    strict("space inside", "ann lee@example.com", false);
    strict("trailing space", "ann@example.com ", false);
    // The strict pattern takes a letter of another script even as the last one of the name. The
    // list pattern refuses this same address further down.
    strict("accented letter", "josé@example.com", true);
    strict("umlaut", "jörg@example.com", true);
    strict("Greek letters", "ανδρέας@example.com", true);
    strict("Arabic-Indic digits", "ann١٢@example.com", true);
    strict("umlaut in the domain", "ann@exämple.com", true);
    strict("symbol", "ann☃@example.com", false);

    const auto list = rowsOf("list", EmailListPattern);
    list("one address", "ann@example.com", true);
    list("two addresses", "ann@example.com bob.x@test-1.org", true);
    list("three addresses", "a1@bb.cc d.e@ff.gg.hh i-j@kk.ll", true);
    // Exactly one space separates two addresses, and a space needs an address on both sides, as
    // the next two rows show.
    list("two spaces between", "ann@example.com  bob@test.org", false);
    list("trailing space", "ann@example.com ", false);
    list("leading space", " ann@example.com", false);
    list("comma separated", "ann@example.com,bob@test.org", false);
    list("one-character name", "a@example.com", false);
    list("one-character domain label", "ann@e.com", false);
    list("name starting with a digit", "1ann@example.com", false);
    list("umlaut inside the name", "jörg@example.com", true);
    // The middle letter of "aпb" is Cyrillic. It passes because ASCII letters stand on both sides
    // of it.
    list("letters of other scripts inside", "jörg@exämple.com aпb@test.org", true);
    // The first and last characters of each part stay ASCII letters (or digits), as the pattern
    // says.
    list("accented last letter of the name", "josé@example.com", false);
    list("umlaut first", "örg@example.com", false);

    // This pattern takes one address of the kind the list accepts, so a text with a second address
    // must fail as a whole.
    const auto address = rowsOf("address", EmailAddressPattern);
    address("one address", "ann@example.co.uk", true);
    address("top level ending in a dot", "ann@example.co.", false);
    address("two addresses", "ann@example.com bob@test.org", false);

    const auto ids = rowsOf("ids", IdListPattern);
    ids("one number", "42", true);
    ids("several numbers", "1 23 456 7890", true);
    // A number may not begin with zero, which rules out "0" itself as well.
    ids("leading zero", "042", false);
    ids("zero", "0", false);
    ids("two spaces between", "1  2", false);
    ids("trailing space", "1 2 ", false);
    ids("comma separated", "1,2", false);
    ids("negative", "-1", false);
    // Issue numbers are ASCII digits: a digit of any other script is refused, first, after one
    // and as a number of its own.
    for (const auto& [script, digit] : OtherScriptsDigits()) {
        // For the Arabic-Indic one the three texts are "١", "1١" and "12 ١3", so the digit is
        // tried where a number begins and where it continues.
        QTest::addRow("ids: %s digit alone", script) << IdListPattern << digit << false;
        QTest::addRow("ids: %s digit after one", script) << IdListPattern << QStringLiteral("1") + digit << false;
        QTest::addRow("ids: %s digit as the second number", script)
            << IdListPattern << QStringLiteral("12 ") + digit + QStringLiteral("3") << false;
    }
}

void TestValidationPatterns::fullMatch()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);

    // A new edit for each row keeps a pattern set by an earlier row from deciding this one.
    FilterEdit::CBaseEdit edit;
    // Checked first, because a pattern the edit does not take would make the result of MatchText
    // meaningless, above all in rows that expect false.
    QVERIFY(edit.SetRegEx(pattern));
    QCOMPARE(edit.MatchText(text), matches);
}

QTEST_MAIN(TestValidationPatterns)
#include "tst_ValidationPatterns.moc"
