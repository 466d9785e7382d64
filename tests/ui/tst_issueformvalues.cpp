/*
 * Runs TrimFormText over a table of typed texts and compares the result with the text to be kept.
 * White space goes at both ends but stays inside, and a text of nothing else becomes empty.
 */
#include "ui/IssueFormValues.h"

#include <QTest>

class TestIssueFormValues : public QObject {
    Q_OBJECT

private slots:
    void formTextsLoseOnlyTheWhiteSpaceOfIswspace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("spaces and tabs") << " \t Crash on start \t "
                                         << "Crash on start";
        QTest::newRow("line breaks, vertical tab, form feed") << "\r\n\v\fCrash\f\v\n\r"
                                                              << "Crash";
        QTest::newRow("inner white space stays") << " a \t b "
                                                 << "a \t b";
        QTest::newRow("only white space") << " \t\v "
                                          << "";
        // QString::trimmed() counts these two characters as white space and would remove them, so
        // it could not stand in for TrimFormText.
        QTest::newRow("no-break spaces stay") << "\u00a0Crash\u202f"
                                              << "\u00a0Crash\u202f";
        // The same holds for U+2007 and U+0085, which trimmed() would also strip.
        QTest::newRow("figure space and next line stay") << "\u2007Crash\u0085"
                                                         << "\u2007Crash\u0085";
    }

    void formTextsLoseOnlyTheWhiteSpaceOfIswspace()
    {
        QFETCH(QString, typed);
        QTEST(TrimFormText(typed), "kept");
    }
};

QTEST_MAIN(TestIssueFormValues)
#include "tst_issueformvalues.moc"
