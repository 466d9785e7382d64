#include "platform/DateTimeFormat.h"
#include "platform/TimeConversionError.h"

#include <QLocale>
#include <QTest>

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

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formats_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QString>("expected");
        // 2021-07-15 10:00:00 UTC, summer time; 2021-01-15 11:00:00 UTC, winter time.
        QTest::newRow("summer") << "C"
                                << "yyyy-MM-dd HH:mm:ss" << qint64(1626343200) << "2021-07-15 12:00:00";
        QTest::newRow("winter") << "C"
                                << "yyyy-MM-dd HH:mm:ss" << qint64(1610708400) << "2021-01-15 12:00:00";
        QTest::newRow("before 1970") << "C"
                                     << "yyyy-MM-dd HH:mm:ss" << qint64(-1) << "1970-01-01 00:59:59";
        QTest::newRow("the notes' header")
            << "C"
            << "'On' MMMM dd, yyyy 'at' HH:mm:ss" << qint64(1625137384) << "On July 01, 2021 at 13:03:04";
        QTest::newRow("English names") << "en_US"
                                       << "dddd, dd MMMM yyyy" << qint64(1626343200) << "Thursday, 15 July 2021";
        QTest::newRow("German names") << "de_DE"
                                      << "dddd, d. MMMM yyyy" << qint64(1626343200) << "Donnerstag, 15. Juli 2021";
        QTest::newRow("French names") << "fr_FR"
                                      << "d MMMM yyyy" << qint64(1610708400) << "15 janvier 2021";
        QTest::newRow("empty result") << "C"
                                      << "" << qint64(0) << "";
        QTest::newRow("127 characters fit") << "C" << QString(123, u'x').prepend(u'\'') + QStringLiteral("'yyyy")
                                            << qint64(0) << QString(123, u'x') + QStringLiteral("1970");
        QTest::newRow("128 characters do not")
            << "C" << QString(124, u'x').prepend(u'\'') + QStringLiteral("'yyyy") << qint64(0) << "";
    }

    void formats()
    {
        QFETCH(QString, locale);
        QFETCH(QString, pattern);
        QFETCH(qint64, time);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(FormatDateTime(pattern, time), expected);
    }

    void unconvertibleTimeRaises()
    {
        QVERIFY_THROWS_EXCEPTION(TimeConversionError,
                                 FormatDateTime(QStringLiteral("yyyy"), std::numeric_limits<qint64>::max()));
    }
};

QTEST_GUILESS_MAIN(DateTimeFormatTest)
#include "tst_datetimeformat.moc"
