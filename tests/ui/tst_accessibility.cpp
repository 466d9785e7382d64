// What a screen reader and a keyboard user get of each window: every control
// that can be used has a name (most from the label that is its buddy), every
// label of a field has an Alt key that moves there, and the focus shows on
// every control that takes it, under a light and under a dark palette.

#include "support/AccessibilityChecks.h"

#include "model/IssueDataList.h"
#include "ui/AboutDlg.h"
#include "ui/CollisionDlg.h"
#include "ui/ConnectionSettingsDlg.h"
#include "ui/FileAttachmentsDlg.h"
#include "ui/IssueForm.h"
#include "ui/UserConfigurationDlg.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QPalette DarkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// The issue form as View shows it (read-only) or as New, Change and Search do.
WindowMaker Form(bool editable)
{
    return [editable] {
        auto form = std::make_unique<CIssueForm>();
        form->SetFilterPatterns();
        form->InitBoxesAndLimits();
        form->SetEditable(editable);
        return std::unique_ptr<QWidget>(std::move(form));
    };
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestAccessibility : public QObject {
    Q_OBJECT

    CIssueDataList m_issues;
    CIssueDataItem m_issue;
    QStringList m_temporaryFiles;

    void AddWindows()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("issue form") << Form(false);
        QTest::newRow("issue form, editable") << Form(true);
        QTest::newRow("About box") << WindowMaker([] { return std::make_unique<CAboutDlg>(); });
        QTest::newRow("connection settings")
            << WindowMaker([] { return std::make_unique<CConnectionSettingsDlg>(nullptr); });
        QTest::newRow("user settings") << WindowMaker(
            [this] { return std::make_unique<CUserConfigurationDlg>(m_issues, nullptr); });
        QTest::newRow("attachments") << WindowMaker(
            [this] { return std::make_unique<CFileAttachmentsDlg>(m_issues, m_issue, m_temporaryFiles, nullptr); });
        QTest::newRow("collision") << WindowMaker([] {
            return std::make_unique<CCollisionDlg>(
                7, QList<CCollisionDlg::Row>{{QStringLiteral("Title"), QStringLiteral("a"), QStringLiteral("b")}},
                nullptr);
        });
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        // The caret is drawn all the time, not blinking, so that a picture shows it.
        QApplication::setCursorFlashTime(0);
        m_issue.m_nID = 7;
    }

    void everyControlHasAName_data() { AddWindows(); }

    void everyControlHasAName()
    {
        QFETCH(WindowMaker, make);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList unnamed = AccessibilityChecks::UnnamedControls(window.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    void everyFieldsLabelHasAnAltKeyToIt_data() { AddWindows(); }

    void everyFieldsLabelHasAnAltKeyToIt()
    {
        QFETCH(WindowMaker, make);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // Explanations (wrapped, above a table) are no field's label.
            if (!label->text().endsWith(u':') || label->wordWrap())
                continue;
            QVERIFY2(label->buddy(), qPrintable(label->text()));
            QVERIFY2(label->text().contains(u'&'), qPrintable(label->text()));
            // The key moves the focus to the field.
            const qsizetype marker = label->text().indexOf(u'&');
            const QChar key = label->text().at(marker + 1).toUpper();
            QWidget* field = label->buddy();
            if (!field->isEnabled() || !(field->focusPolicy() & Qt::TabFocus))
                continue;
            window->setFocus();
            QTest::keyClick(window.get(), key.toLatin1(), Qt::AltModifier);
            // Keys that more than one label uses go to each in turn.
            for (int turn = 0; turn < 4 && !field->hasFocus(); ++turn)
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
            QVERIFY2(field->hasFocus(), qPrintable(label->text()));
        }
    }

    void theFocusShowsOnEveryControl_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<WindowMaker>("make");
        const QPalette light = QApplication::style()->standardPalette();
        for (const auto& [name, palette] : {std::pair{"light", light}, {"dark", DarkPalette()}}) {
            QTest::addRow("%s, issue form (View)", name) << palette << Form(false);
            QTest::addRow("%s, issue form (editing)", name) << palette << Form(true);
            QTest::addRow("%s, connection settings", name)
                << palette << WindowMaker([] { return std::make_unique<CConnectionSettingsDlg>(nullptr); });
        }
    }

    void theFocusShowsOnEveryControl()
    {
        QFETCH(QPalette, palette);
        QFETCH(WindowMaker, make);
        QApplication::setPalette(palette);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QString notShown = AccessibilityChecks::FocusNotShown(window.get());
        QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
