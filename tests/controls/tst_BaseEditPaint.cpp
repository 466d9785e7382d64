// What the filtered edit looks like: the red wavy line under an invalid text and the colours.

#include "controls/BaseEdit.h"
#include "controls/ControlsFixture.h"
#include "controls/ValidationPatterns.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <climits>

using FilterEdit::CBaseEdit;

namespace {

// Lets the tests reach the switches and colours that derived classes may change.
class CTestEdit : public CBaseEdit {
public:
    using CBaseEdit::CBaseEdit;
    // Only sets the flag; whenTheMarkShows() calls it before any text is typed.
    void ShowMark(bool show) { m_bShowInvalidMark = show; }
    void SetColors(const ColorPair& focused, const ColorPair& unfocused, const ColorPair& invalid)
    {
        // Replaces all three pairs at once, in the order focused, unfocused, invalid. colours()
        // calls it before typing, so the later focus and validity changes already work with the
        // new colours.
        m_Colors = {focused, unfocused, invalid};
    }
};

// The bounding box of the pixels that pass a test.
struct Extent {
    // The box starts inside out, so the first accepted pixel sets all four edges through qMin and
    // qMax. Edges are inclusive: pixels at x 3 to 9 give left 3 and right 9, a difference of 6 for
    // seven columns.
    int left = INT_MAX;
    int right = -1;
    int top = INT_MAX;
    int bottom = -1;

    // An accepted pixel has x of 0 or more and lifts right above its starting -1, so this one
    // field tells. Ask before using the edges, because an empty box still has INT_MAX in left and
    // top.
    bool IsEmpty() const { return right < 0; }
    int CentreX() const { return (left + right) / 2; }
};

// Takes any callable from QColor to bool. If no pixel passes, the box comes back with its starting
// values and IsEmpty() is true.
template <class Test>
Extent PixelExtent(const QImage& image, Test test)
{
    Extent extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!test(image.pixelColor(x, y)))
                continue;
            extent.left = qMin(extent.left, x);
            extent.right = qMax(extent.right, x);
            extent.top = qMin(extent.top, y);
            extent.bottom = qMax(extent.bottom, y);
        }
    }
    return extent;
}

// Pure red (255, 0, 0) passes, while a pale pink such as (255, 200, 230) fails on green and blue,
// so a tinted background is not taken for the mark.
Extent RedExtent(const QImage& image)
{
    return PixelExtent(image, [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
}

// The red limit keeps the mark out of the text's box. Colour is the sole criterion, so anything
// else painted this dark would widen the box, and light antialiased glyph edges fall outside it.
Extent TextExtent(const QImage& image)
{
    return PixelExtent(image, [](const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; });
}

// grab() renders the widget in its present state, so callers need not wait for a pending repaint.
QImage Picture(QWidget* widget)
{
    return widget->grab().toImage();
}

// A point of the background well right of any short text.
QColor Background(QWidget* widget)
{
    return Picture(widget).pixelColor(widget->width() - 8, widget->height() / 2);
}

// Types the text and tabs away, which leaves it marked when it is not whole-valid.
template <class Edit>
bool TypeAndLeave(CEditWindow<Edit>& form, const QString& text)
{
    if (!form.Enter())
        return false;
    QTest::keyClicks(form.edit, text);
    // The text must have arrived in full, since a refused keystroke would leave a different case
    // under test. If it has not, && skips Leave() and the edit is not left.
    return form.edit->text() == text && form.Leave();
}

// None stands for the invalid text "12 " with nothing else changed. MarkOff and NoRoom are applied
// before typing, the other states after the edit has been left.
enum class Setup { None, ValidText, FilterOff, ReadOnly, Disabled, MarkOff, KeyPressed, NoRoom };

} // namespace

// Lets the types travel in a QVariant, as addColumn and QFETCH need. The macro belongs at global
// scope, hence its place after the unnamed namespace that defines Setup.
Q_DECLARE_METATYPE(Qt::Alignment)
Q_DECLARE_METATYPE(Setup)

class TestBaseEditPaint : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills a table, and its namesake runs
    // once for each row.
    void markUnderText_data();
    void markUnderText();
    void whenTheMarkShows_data();
    void whenTheMarkShows();
    void colours_data();
    void colours();
};

void TestBaseEditPaint::markUnderText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("alignment");

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("Depends on ending in a space") << IdListPattern << "12 " << left;
    QTest::newRow("longer text") << IdListPattern << "12 345 6789 " << left;
    QTest::newRow("empty text") << IdListPattern << "" << left;
    QTest::newRow("unfinished address, left") << EmailListPattern << "ann@example" << left;
    // Qt::AlignCenter alone is a plain enum value; the conversion is needed because a streamed
    // value must have exactly the column's type.
    QTest::newRow("unfinished address, centred") << EmailListPattern << "ann@example" << Qt::Alignment(Qt::AlignCenter);
    QTest::newRow("unfinished address, right")
        << EmailListPattern << "ann@example" << Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TestBaseEditPaint::markUnderText()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, alignment);

    // Empty fields are allowed by default; this one is not, so that the empty text is marked.
    CEditWindow form(pattern, false);
    form.edit->setAlignment(alignment);
    QVERIFY(TypeAndLeave(form, text));
    QVERIFY(!form.edit->IsValid());
    // The window's layout gives the edit its own size hint: the mark fits at that size.
    QCOMPARE(form.edit->height(), form.edit->sizeHint().height());

    const QImage picture = Picture(form.edit);
    // Three rows of red give a bottom minus top of 2, because both edges are inclusive.
    const Extent red = RedExtent(picture);
    QVERIFY(!red.IsEmpty());
    // A zig-zag two pixels deep...
    QCOMPARE(red.bottom - red.top, 2);
    // ...as wide as the text (six pixels for no text), in steps of two pixels...
    const int width = text.isEmpty() ? 6 : form.edit->fontMetrics().horizontalAdvance(text);
    // Steps of two pixels cannot meet every text width exactly: for a text 50 wide, a difference
    // of 48 to 52 passes.
    QVERIFY2(qAbs(red.right - red.left - width) <= 2,
             qPrintable(QStringLiteral("mark %1 wide, text %2").arg(red.right - red.left).arg(width)));
    // Without glyphs there is no position to compare, so this row checks only depth and width.
    if (text.isEmpty())
        return;
    // ...under the text and where the text is.
    const Extent glyphs = TextExtent(picture);
    // y grows downwards, so the whole mark lies below the lowest dark pixel, descenders included.
    QVERIFY(red.top > glyphs.bottom);
    if (alignment & Qt::AlignHCenter)
        QVERIFY(qAbs(red.CentreX() - glyphs.CentreX()) <= 2);
    else if (alignment & Qt::AlignRight)
        QVERIFY(qAbs(red.right - glyphs.right) <= 3);
    else
        QVERIFY(qAbs(red.left - glyphs.left) <= 3);
}

void TestBaseEditPaint::whenTheMarkShows_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("shown");

    QTest::newRow("invalid text") << Setup::None << true;
    QTest::newRow("disabled but not read-only") << Setup::Disabled << true;
    QTest::newRow("valid text") << Setup::ValidText << false;
    QTest::newRow("filter turned off") << Setup::FilterOff << false;
    QTest::newRow("read-only") << Setup::ReadOnly << false;
    QTest::newRow("mark switched off") << Setup::MarkOff << false;
    QTest::newRow("key pressed afterwards") << Setup::KeyPressed << false;
    QTest::newRow("too little room under the text") << Setup::NoRoom << false;
}

void TestBaseEditPaint::whenTheMarkShows()
{
    QFETCH(Setup, setup);
    QFETCH(bool, shown);

    CEditWindow<CTestEdit> form(IdListPattern);
    if (setup == Setup::MarkOff)
        form.edit->ShowMark(false);
    if (setup == Setup::NoRoom)
        // Leaves fewer than three pixels between the text line and the frame.
        form.edit->setFixedHeight(form.edit->fontMetrics().height() + 4);
    QVERIFY(TypeAndLeave(form, setup == Setup::ValidText ? QStringLiteral("12 3") : QStringLiteral("12 ")));

    // The state changes only after the text was left, so the invalid text has already had its
    // effect. The default branch covers the setups that need nothing more here.
    switch (setup) {
    case Setup::FilterOff: form.edit->FilterEnabled = false; break;
    case Setup::ReadOnly: form.edit->setReadOnly(true); break;
    case Setup::Disabled: form.edit->setEnabled(false); break;
    // End moves the caret but leaves "12 " as it is, so the mark must go because of the key and
    // not because the text became valid.
    case Setup::KeyPressed:
        QVERIFY(form.Enter());
        QTest::keyClick(form.edit, Qt::Key_End);
        break;
    default: break;
    }
    QCOMPARE(!RedExtent(Picture(form.edit)).IsEmpty(), shown);
}

void TestBaseEditPaint::colours_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("background");

    // A default QColor is not valid, and colours() uses isValid() to tell it from a real expected
    // colour.
    const QColor plain; // the plain edit's colour in the same state
    QTest::newRow("valid, focused") << Setup::ValidText << true << QColor(255, 255, 160);
    QTest::newRow("valid, not focused") << Setup::ValidText << false << QColor(160, 255, 255);
    QTest::newRow("invalid") << Setup::None << false << QColor(255, 200, 230);
    QTest::newRow("invalid, focused again") << Setup::None << true << QColor(255, 200, 230);
    QTest::newRow("read-only: the window's background")
        << Setup::ReadOnly << false << QApplication::palette().color(QPalette::Window);
    QTest::newRow("disabled") << Setup::Disabled << false << plain;
}

void TestBaseEditPaint::colours()
{
    QFETCH(Setup, setup);
    QFETCH(bool, focused);
    QFETCH(QColor, background);

    CEditWindow<CTestEdit> form(IdListPattern);
    form.edit->SetColors({Qt::black, QColor(255, 255, 160)}, {Qt::black, QColor(160, 255, 255)},
                         {Qt::black, QColor(255, 200, 230)});
    QVERIFY(TypeAndLeave(form, setup == Setup::ValidText ? QStringLiteral("12") : QStringLiteral("12 ")));
    // Focus returns without a key press, as a key would end the marked state this row looks at.
    if (focused)
        form.edit->setFocus(Qt::OtherFocusReason);
    QCOMPARE(form.edit->hasFocus(), focused);

    // Declared after form, so it is destroyed first and leaves its parent; otherwise the window
    // would try to delete an object on the stack. It is in no layout, hence the resize by hand,
    // which makes Background() sample the same point in both edits.
    QLineEdit plainEdit(&form.window);
    plainEdit.resize(form.edit->size());
    plainEdit.show();
    if (setup == Setup::ReadOnly) {
        form.edit->setReadOnly(true);
        plainEdit.setReadOnly(true);
    }
    if (setup == Setup::Disabled) {
        form.edit->setEnabled(false);
        plainEdit.setEnabled(false);
    }
    QCOMPARE(Background(form.edit), background.isValid() ? background : Background(&plainEdit));
}

QTEST_MAIN(TestBaseEditPaint)
#include "tst_BaseEditPaint.moc"
