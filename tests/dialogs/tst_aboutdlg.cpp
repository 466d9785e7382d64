/*
 * Checks the about dialog and the version data that the test program itself carries. Three tests
 * build a CAboutDlg, show it, wait until its window is exposed and then read its child widgets,
 * found by object name. The fourth opens no dialog and reads the version block out of the running
 * executable. The tests share no state, so their order does not matter.
 */
#include "platform/ModuleVersion.h"
#include "ui/AboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

// This program links the client's version block, as the client does.
class TestAboutDlg : public QObject {
    Q_OBJECT

private slots:
    void showsProductAndVersionOfTheProgramFile()
    {
        CAboutDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About ..."));
        auto* title = dialog.findChild<QLabel*>(QStringLiteral("titleText"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Quillet ver 1.0.0"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 16);
        // The width is read after the window is shown, when the layout has sized the label; a
        // narrower label would cut the title off.
        QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(title->text()));
    }

    void showsTheDisclaimerWhole()
    {
        CAboutDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* disclaimer = dialog.findChild<QTextEdit*>(QStringLiteral("disclaimerEdit"));
        QVERIFY(disclaimer);
        QVERIFY(disclaimer->isReadOnly());
        const QString text = disclaimer->toPlainText();
        // The phrase doubles as the failure message, so the test output names the one that is
        // missing.
        for (const char* part :
             {"WITHOUT ANY EXPRESS OR IMPLIED WARRANTIES", "MERCHANTABILITY", "FITNESS FOR A PARTICULAR PURPOSE",
              "SPECIAL, INCIDENTAL, INDIRECT OR CONSEQUENTIAL", "LOSS OF USE, DATA OR PROFITS", "USE OR PERFORMANCE"})
            QVERIFY2(text.contains(QString::fromLatin1(part)), part);
        // Upper-casing must change nothing, so a single lower-case letter anywhere in the text
        // fails.
        QCOMPARE(text, text.toUpper());
        QCOMPARE(disclaimer->font().pixelSize(), 12);
        QVERIFY(disclaimer->font().fixedPitch());
        // A laid-out document no larger than the viewport leaves nothing to scroll to, in height
        // or in width.
        QVERIFY(disclaimer->document()->size().height() <= disclaimer->viewport()->height());
        QVERIFY(disclaimer->document()->size().width() <= disclaimer->viewport()->width());
    }

    void okIsTheDefaultAndEnterCloses()
    {
        CAboutDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
        QVERIFY(ok && ok->isDefault());
        // This comes before the key press: if nothing had the focus, the test would end here
        // instead of passing null to keyClick.
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void theProgramFileCarriesTheVersionBlock()
    {
        CModuleVersion version;
        QVERIFY(version.ReadVersionResource(QCoreApplication::applicationFilePath()));
        const CModuleVersion::FixedFileInfo& fixed = version.GetFixedInfo();
        QCOMPARE(fixed.dwSignature, 0xFEEF04BDu);
        QCOMPARE(fixed.dwFileVersionMS, 0x00010000u);
        QCOMPARE(fixed.dwFileVersionLS, 0u);
        QCOMPARE(fixed.dwProductVersionMS, 0x00010000u);
        QCOMPARE(fixed.dwProductVersionLS, 0u);
        QCOMPARE(version.GetTranslation().language, quint16(0x0409));
        QCOMPARE(version.GetTranslation().codePage, quint16(0x04E4));
        QCOMPARE(version.QueryString(QStringLiteral("ProductName")), QStringLiteral("Quillet"));
        QCOMPARE(version.QueryString(QStringLiteral("FileDescription")), QStringLiteral("Quillet"));
        QCOMPARE(version.QueryString(QStringLiteral("FileVersion")), QStringLiteral("1.0.0"));
        QCOMPARE(version.QueryString(QStringLiteral("ProductVersion")), QStringLiteral("1.0.0"));
        QVERIFY(!version.QueryString(QStringLiteral("CompanyName")).isEmpty());
        // An unknown entry gives an empty string; QString's comparison treats null and empty as
        // equal, so either passes.
        QCOMPARE(version.QueryString(QStringLiteral("NoSuchEntry")), QString());
    }
};

QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
