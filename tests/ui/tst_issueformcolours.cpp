// The form's colours come from the palette: under a light and a dark one, every
// field's text stands out from its background as WCAG AA asks (4.5:1), in every
// state the modes put it in, and no field paints a background of its own.

#include "controls/BaseEdit.h"
#include "controls/ColourContrast.h"
#include "model/IssueUserList.h"
#include "ui/IssueForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

QPalette DarkPalette()
{
    QPalette dark;
    // Grey 128 has a contrast of about 3.98:1 on 35 and 3.1:1 on 53, both under 4.5:1, so a field
    // drawn with the plain disabled text colour would fail the check under this palette.
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), disabled(128, 128, 128);
    // The groups are set one by one because text, window text and button text differ when
    // disabled; the backgrounds are the same in each group, which CheckEveryField relies on when
    // it compares with the active ones.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? disabled : text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, group == QPalette::Disabled ? disabled : text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? disabled : text);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
        dark.setColor(group, QPalette::PlaceholderText, disabled);
    }
    return dark;
}

// Picks the colour group a widget is drawn with. Disabled goes before the window's state, so a
// disabled field in the active window still counts as disabled.
QPalette::ColorGroup GroupOf(const QWidget* widget)
{
    if (!widget->isEnabled())
        return QPalette::Disabled;
    return widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

// The colour painted right of a short text, inside the frame.
QColor PaintedBackground(QWidget* field)
{
    const QImage picture = field->grab().toImage();
    // Ten pixels in from the right edge at half height: clear of the frame, and of the text as
    // long as that is short. A long text in a field could put a letter under this point.
    return picture.pixelColor(picture.width() - 10, picture.height() / 2);
}

struct Fields {
    QList<QLineEdit*> edits;
    QPlainTextEdit* notes = nullptr;
};

} // namespace

class TestIssueFormColours : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_pWindow;
    // Owned by m_pWindow as its child, so it is valid from ShowForm until cleanup deletes the
    // window.
    CIssueForm* m_pForm = nullptr;
    CIssueUserList m_users;

    // A window made under the palette, as the client is made under the desktop's.
    bool ShowForm(const QPalette& palette)
    {
        // Set before the widgets exist, so that colours they take from the palette while being
        // built are already the right ones.
        QApplication::setPalette(palette);
        m_pWindow = std::make_unique<QWidget>();
        m_pForm = new CIssueForm(m_pWindow.get());
        m_pForm->SetFilterPatterns();
        m_pForm->InitBoxesAndLimits();
        m_pForm->FillUserBoxes(m_users);
        m_pWindow->resize(900, 500);
        m_pWindow->show();
        // GroupOf and the focus both depend on the window being active, so the checks must not
        // begin earlier.
        return QTest::qWaitForWindowActive(m_pWindow.get());
    }

    Fields FormFields() const
    {
        Fields fields;
        // The search goes through all descendants, so line edits inside other controls are checked
        // as well.
        fields.edits = m_pForm->findChildren<QLineEdit*>();
        fields.notes = m_pForm->findChild<QPlainTextEdit*>(QStringLiteral("Notes"));
        return fields;
    }

    FilterEdit::CBaseEdit* Filtered(const char* name) const
    {
        return m_pForm->findChild<FilterEdit::CBaseEdit*>(QLatin1StringView(name));
    }

    // Types text into Depends on in place of what it held and leaves it for CC List.
    FilterEdit::CBaseEdit* TypeDependsOn(const QString& text) const
    {
        FilterEdit::CBaseEdit* dependsOn = Filtered("DependsOn");
        dependsOn->setFocus();
        dependsOn->selectAll();
        QTest::keyClick(dependsOn, Qt::Key_Delete);
        QTest::keyClicks(dependsOn, text);
        // Leaves Depends on without the focus, which is the state measured first; the mode test
        // focuses it again for a second pass.
        Filtered("CcList")->setFocus();
        return dependsOn;
    }

    // Each text and background as painted: its contrast, and the background one of the palette's.
    void CheckEveryField(const QString& state)
    {
        const Fields fields = FormFields();
        // Without this a form whose fields were not found would pass, as the loop would have
        // nothing to check.
        QVERIFY(fields.edits.size() >= 12 && fields.notes);
        const QPalette palette = QApplication::palette();
        for (QLineEdit* edit : fields.edits) {
            const QColor painted = PaintedBackground(edit);
            const QPalette::ColorGroup group = GroupOf(edit);
            // The text colour comes from the field's own palette and not from the picture, where
            // smoothed letter edges blend with the background. The background is measured as
            // painted.
            const QColor text = edit->palette().color(group, QPalette::Text);
            const QString where = state + u' ' + edit->objectName() + u'/' + edit->parentWidget()->objectName();
            QVERIFY2(ColourContrast::Ratio(text, painted) >= ColourContrast::Text,
                     qPrintable(where + QStringLiteral(": %1 on %2 is %3:1")
                                            .arg(text.name(), painted.name())
                                            .arg(ColourContrast::Ratio(text, painted), 0, 'f', 2)));
            // Compared with the application's palette, not the field's, so a field that was given
            // a background colour of its own does not match itself. The match must be exact.
            QVERIFY2(painted == palette.color(QPalette::Active, QPalette::Base) ||
                         painted == palette.color(QPalette::Active, QPalette::Window) ||
                         painted == palette.color(QPalette::Active, QPalette::Button),
                     qPrintable(where + QStringLiteral(": background %1 is not the palette's").arg(painted.name())));
        }
        // The viewport is the part that holds the text, so the grab leaves out the frame and the
        // scroll bars. The notes are empty here, so the sampled point shows background.
        const QColor notesBackground = PaintedBackground(fields.notes->viewport());
        const QColor notesText = fields.notes->palette().color(GroupOf(fields.notes), QPalette::Text);
        QVERIFY2(ColourContrast::Ratio(notesText, notesBackground) >= ColourContrast::Text,
                 qPrintable(state + QStringLiteral(" notes: %1 on %2").arg(notesText.name(), notesBackground.name())));
    }

private slots:
    // Fusion draws from the palette on each platform, where a native style could paint colours of
    // its own. It is set before the data functions ask the style for its standard palette.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    // Runs after each data row, so every row builds its form anew under its own palette.
    void cleanup() { m_pWindow.reset(); }

    // Browse, New, Change and Search show the form editable, View read-only; in
    // the editable modes a filtered field is also focused, or marked invalid.
    void textStandsOutInEveryModeAndPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("invalidText");
        const QPalette light = QApplication::style()->standardPalette();
        for (const auto& [name, palette] : {std::pair{"light", light}, {"dark", DarkPalette()}}) {
            QTest::addRow("%s, editable (Browse, New, Change, Search)", name) << palette << true << QString();
            QTest::addRow("%s, read-only (View)", name) << palette << false << QString();
            // The trailing blank is what makes the text invalid; "12" alone is valid.
            QTest::addRow("%s, editable, Depends on invalid", name) << palette << true << QStringLiteral("12 ");
        }
    }

    void textStandsOutInEveryModeAndPalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, editable);
        QFETCH(QString, invalidText);
        QVERIFY(ShowForm(palette));
        // The field must be editable to be typed into, so the row's own mode is set after the
        // typing, and a read-only form is checked with text in it.
        m_pForm->SetEditable(true);
        FilterEdit::CBaseEdit* dependsOn = TypeDependsOn(invalidText.isEmpty() ? QStringLiteral("12") : invalidText);
        QCOMPARE(dependsOn->IsValid(), invalidText.isEmpty());
        m_pForm->SetEditable(editable);
        CheckEveryField(QString::fromLatin1(QTest::currentDataTag()));
        // And with the focus in the other filtered field.
        if (editable) {
            // The first pass ran with the focus in CC List; this one covers Depends on.
            dependsOn->setFocus();
            CheckEveryField(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(", focused"));
        }
    }

    void theInvalidMarkStandsOutOfEitherBackground_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
    }

    void theInvalidMarkStandsOutOfEitherBackground()
    {
        QFETCH(QPalette, palette);
        QVERIFY(ShowForm(palette));
        m_pForm->SetEditable(true);
        FilterEdit::CBaseEdit* dependsOn = TypeDependsOn(QStringLiteral("4 "));
        QVERIFY(!dependsOn->IsValid());
        const QImage picture = dependsOn->grab().toImage();
        const QColor base = palette.color(QPalette::Active, QPalette::Base);
        // The reddest pixel below the text is the mark.
        QColor mark = base;
        // Searches the lower half for the pixel with the greatest excess of red over green. Grey
        // scores 0 and a red such as (230, 60, 60) scores 170. If no pixel beats the base colour,
        // mark stays equal to it and the next check reports that nothing was drawn.
        for (int y = picture.height() / 2; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.red() - pixel.green() > mark.red() - mark.green())
                    mark = pixel;
            }
        QVERIFY2(mark != base, "no mark drawn");
        // The mark is a drawn shape and not text, so the limit for graphics applies.
        QVERIFY2(ColourContrast::Ratio(mark, base) >= ColourContrast::Graphics,
                 qPrintable(QStringLiteral("%1 on %2").arg(mark.name(), base.name())));
    }

    void contrastIsMeasuredAsWcagDoes_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same") << QColor(120, 40, 200) << QColor(120, 40, 200) << 1.0;
        // Grey 118 has a luminance of about 0.181, and 1.05 / 0.231 is 4.54, just above the 4.5
        // asked of text.
        QTest::newRow("grey 118 on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
    }

    void contrastIsMeasuredAsWcagDoes()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // The expected values are rounded to two places: red on white is really about 3.998, given
        // here as 4.0.
        QVERIFY2(qAbs(ColourContrast::Ratio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(ColourContrast::Ratio(first, second))));
        // The order of the two colours must not matter, since callers pass text and background
        // without sorting them by lightness.
        QCOMPARE(ColourContrast::Ratio(first, second), ColourContrast::Ratio(second, first));
    }
};

QTEST_MAIN(TestIssueFormColours)
#include "tst_issueformcolours.moc"
