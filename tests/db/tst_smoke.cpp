/*
 * Sends a user row with a quote and an emoji to the test database and back, then reads generated
 * texts of several lengths to check where each read method cuts.
 */
#include "support/TestDatabase.h"
#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"

#include <QtTest>

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { const QString e = TestDatabase::Prepare("tst_smoke"); QVERIFY2(e.isEmpty(), qPrintable(e)); }
    void roundTrip()
    {
        QVERIFY(TestDatabase::Execute("INSERT INTO `IssueUser` VALUES (DEFAULT, 'a\\'b 😀', '', 0);"));
        QCOMPARE(TestDatabase::QueryValue("SELECT `fullname` FROM `IssueUser`;"), QString::fromUtf8("a'b 😀"));
        qDebug() << CDatabaseConnector::MySqlDriverName();
        CDatabaseConnector c; QVERIFY(c.Connect());
        qDebug() << c.ExecuteSQL("UPDATE `IssueUser` SET `notification` = 0 WHERE `id` = 99;") << c.m_nRowCount;
        CDatabaseRecordset r(c.GetConnectionHandle());
        QVERIFY(r.Open("SELECT REPEAT('AB', 100000);"));
        // The column holds 200000 characters and the limit of 150000 is even, so the cut falls
        // after a whole AB pair.
        QString s; QVERIFY(r.GetLongText(1, 150000, s)); QCOMPARE(s.size(), 150000); QCOMPARE(s.right(2), QString("AB"));
        r.Close();
        QVERIFY(r.Open("SELECT REPEAT('AB', 1000);"));
        QVERIFY(r.GetLongText(1, 1000000, s)); QCOMPARE(s.size(), 2000);
        r.Close();
        QVERIFY(r.Open("SELECT REPEAT('x', 300);"));
        // GetFieldValue stops at 255 of the 300 characters, while GetLongText takes its limit from
        // the caller.
        QVERIFY(r.GetFieldValue(1, s)); QCOMPARE(s.size(), 255);
    }
};

QTEST_GUILESS_MAIN(SmokeTest)
#include "tst_smoke.moc"
