#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "model/Timestamp.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <ctime>

// Test table columns are identified by meta-type, so the ODBC struct is registered for addColumn
// and QFETCH; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SQL_TIMESTAMP_STRUCT)

namespace {

// Checks nothing, so that rows can hold impossible dates. The year field is signed, so -1 survives
// for the negative-year row. The fraction counts nanoseconds, as ODBC defines it.
SQL_TIMESTAMP_STRUCT Stamp(int year, int month, int day, int hour, int minute, int second, unsigned fraction = 0)
{
    SQL_TIMESTAMP_STRUCT stamp{};
    stamp.year = static_cast<SQLSMALLINT>(year);
    stamp.month = static_cast<SQLUSMALLINT>(month);
    stamp.day = static_cast<SQLUSMALLINT>(day);
    stamp.hour = static_cast<SQLUSMALLINT>(hour);
    stamp.minute = static_cast<SQLUSMALLINT>(minute);
    stamp.second = static_cast<SQLUSMALLINT>(second);
    stamp.fraction = fraction;
    return stamp;
}

} // namespace

class TimestampTest : public QObject {
    Q_OBJECT

private slots:
    // In the TZ rule the offset counts west of Greenwich, so CET-1 means UTC+1; summer time runs
    // from the last Sunday in March to the last Sunday in October.
    void initTestCase()
    {
        // Central European rules, so that daylight saving shows; given as a rule
        // so that no time zone database is needed.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("tst_timestamp")));
    }

    // Expected values: days since 1970 × 86400 plus the UTC time of day.
    void localTimes_data()
    {
        QTest::addColumn<SQL_TIMESTAMP_STRUCT>("stamp");
        QTest::addColumn<qint64>("time");
        // 12:00 CET is 11:00 UTC: 18642 days × 86400 + 39600 = 1610708400.
        QTest::newRow("winter") << Stamp(2021, 1, 15, 12, 0, 0) << qint64(1610708400);
        QTest::newRow("summer") << Stamp(2021, 7, 15, 12, 0, 0) << qint64(1626343200);
        QTest::newRow("fraction ignored") << Stamp(2021, 7, 15, 12, 0, 0, 999999999) << qint64(1626343200);
        // A valid result here, although mktime also uses -1 to report failure.
        QTest::newRow("one second before the epoch") << Stamp(1970, 1, 1, 0, 59, 59) << qint64(-1);
        QTest::newRow("earliest year") << Stamp(1900, 1, 1, 0, 0, 0) << qint64(-2208992400);
        QTest::newRow("past 2038") << Stamp(2038, 1, 19, 4, 14, 8) << qint64(2147483648);
        // Day 31 passes the range check and rolls over: 31 February 2021 becomes 3 March, 12:00
        // CET.
        QTest::newRow("day 31 of February") << Stamp(2021, 2, 31, 12, 0, 0) << qint64(1614769200);
        QTest::newRow("largest fields") << Stamp(9999, 12, 31, 23, 59, 59) << qint64(253402297199);
    }

    void localTimes()
    {
        QFETCH(SQL_TIMESTAMP_STRUCT, stamp);
        QFETCH(qint64, time);
        QCOMPARE(TimestampToTime(stamp), time);
    }

    // Converted one after the other, as the rows of a result are: times in the same hour of
    // another day, month or year each get their own date (all in summer time here).
    void sameHourOfOtherDatesInTurn()
    {
        constexpr qint64 day = 86400;
        const qint64 first = 1626343200 + 30 * 60;
        const std::pair<SQL_TIMESTAMP_STRUCT, qint64> inTurn[] = {
            {Stamp(2021, 7, 15, 12, 30, 0), first},
            {Stamp(2021, 7, 16, 12, 30, 0), first + day},
            {Stamp(2021, 8, 16, 12, 30, 0), first + 32 * day},
            {Stamp(2022, 8, 16, 12, 30, 0), first + (32 + 365) * day},
            {Stamp(2022, 8, 16, 13, 30, 0), first + (32 + 365) * day + 3600},
            {Stamp(2021, 7, 15, 12, 30, 1), first + 1},
        };
        for (const auto& [stamp, time] : inTurn)
            QCOMPARE(TimestampToTime(stamp), time);
    }

    void outOfRangeFieldsRaise_data()
    {
        QTest::addColumn<SQL_TIMESTAMP_STRUCT>("stamp");
        QTest::newRow("zero date") << Stamp(0, 0, 0, 0, 0, 0);
        QTest::newRow("year 1899") << Stamp(1899, 12, 31, 23, 59, 59);
        QTest::newRow("negative year") << Stamp(-1, 1, 1, 0, 0, 0);
        QTest::newRow("month 0") << Stamp(2020, 0, 10, 10, 0, 0);
        QTest::newRow("month 13") << Stamp(2020, 13, 1, 0, 0, 0);
        QTest::newRow("day 0") << Stamp(2020, 1, 0, 0, 0, 0);
        QTest::newRow("day 32") << Stamp(2020, 1, 32, 0, 0, 0);
        QTest::newRow("hour 24") << Stamp(2020, 1, 1, 24, 0, 0);
        QTest::newRow("minute 60") << Stamp(2020, 1, 1, 0, 60, 0);
        QTest::newRow("second 60") << Stamp(2020, 1, 1, 0, 0, 60);
    }

    void outOfRangeFieldsRaise()
    {
        QFETCH(SQL_TIMESTAMP_STRUCT, stamp);
        QVERIFY_THROWS_EXCEPTION(TimeConversionError, TimestampToTime(stamp));
    }

    // What the driver makes of stored values outside the calendar.
    void storedOddDates()
    {
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("INSERT INTO `IssueData` (`id`, `modified`) VALUES "
                           "(1, '2021-07-15 12:00:00'), (2, '0000-00-00 00:00:00'), (3, '2020-00-10 10:00:00');")));
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        CDatabaseRecordset reader(connector.GetConnectionHandle());
        QVERIFY(reader.Open(QStringLiteral("SELECT `modified` FROM `IssueData` ORDER BY `id`;")));
        SQL_TIMESTAMP_STRUCT stamp{};
        // Open leaves the reader on the first row, so MoveNext is needed only before rows 2 and 3.
        // Columns count from 1.
        QVERIFY(reader.GetFieldValue(1, stamp));
        QCOMPARE(TimestampToTime(stamp), qint64(1626343200));

        // A zero date reads as NULL: the previous row's value stays.
        reader.MoveNext();
        QVERIFY(!reader.GetFieldValue(1, stamp));
        QCOMPARE(TimestampToTime(stamp), qint64(1626343200));

        // Month 0 comes through and cannot be converted.
        reader.MoveNext();
        QVERIFY(reader.GetFieldValue(1, stamp));
        QCOMPARE(stamp.month, SQLUSMALLINT(0));
        QVERIFY_THROWS_EXCEPTION(TimeConversionError, TimestampToTime(stamp));
    }
};

QTEST_GUILESS_MAIN(TimestampTest)
#include "tst_timestamp.moc"
