/*
 * Checks that FormatDateTime turns seconds since 1970 into local time text by a strftime-style
 * pattern, with English names and a bounded length. initTestCase fixes the time zone first, since
 * the expected hours depend on it. A result that is too long comes back empty, while a time that
 * cannot be converted raises TimeConversionError.
 */
#include "model/Timestamp.h"
#include "platform/DateTimeFormat.h"

#include <QTest>

#include <clocale>
#include <ctime>
#include <limits>

class DateTimeFormatTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QString>("expected");
        // 2021-07-15 10:00:00 UTC, summer time; 2021-01-15 11:00:00 UTC, winter time.
        QTest::newRow("summer") << "%Y-%m-%d %H:%M:%S" << qint64(1626343200) << "2021-07-15 12:00:00";
        QTest::newRow("winter") << "%Y-%m-%d %H:%M:%S" << qint64(1610708400) << "2021-01-15 12:00:00";
        QTest::newRow("English names") << "%A, %d %B %Y" << qint64(1626343200) << "Thursday, 15 July 2021";
        QTest::newRow("before 1970") << "%Y-%m-%d %H:%M:%S" << qint64(-1) << "1970-01-01 00:59:59";
        QTest::newRow("text around") << QStringLiteral(u"Stand: %H Uhr \u2013 ok") << qint64(1626343200)
                                     << QStringLiteral(u"Stand: 12 Uhr \u2013 ok");
        QTest::newRow("empty result") << "" << qint64(0) << "";
        // The buffer holds 128 characters with the terminator.
        QTest::newRow("127 characters fit")
            << QString(123, u'x') + QStringLiteral("%Y") << qint64(0) << QString(123, u'x') + QStringLiteral("1970");
        // 124 + 4 = 128 characters leave no room for the terminator, and the result is empty
        // rather than cut short.
        QTest::newRow("128 characters do not") << QString(124, u'x') + QStringLiteral("%Y") << qint64(0) << "";
        // These take 254 bytes in UTF-8, so the limit counts characters and not bytes.
        QTest::newRow("127 characters beyond ASCII fit")
            << QString(127, QChar(0x00E9)) << qint64(0) << QString(127, QChar(0x00E9));
    }

    void formats()
    {
        QFETCH(QString, format);
        QFETCH(qint64, time);
        QFETCH(QString, expected);
        QCOMPARE(FormatDateTime(format, time), expected);
    }

    void namesStayEnglishUnderAnotherLocale()
    {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("no German locale installed");
        const QString text = FormatDateTime(QStringLiteral("%A %B"), 1626343200);
        // Put back before the comparison, because a failing QCOMPARE leaves the slot at once and
        // would keep the German locale for later slots.
        std::setlocale(LC_ALL, "C");
        QCOMPARE(text, QStringLiteral("Thursday July"));
    }

    void unconvertibleTimeRaises()
    {
        // The year would be about 292 billion, too large for the int that struct tm keeps it in.
        QVERIFY_THROWS_EXCEPTION(TimeConversionError,
                                 FormatDateTime(QStringLiteral("%Y"), std::numeric_limits<qint64>::max()));
    }
};

QTEST_GUILESS_MAIN(DateTimeFormatTest)
#include "tst_datetimeformat.moc"
