// The read-only combo box: values come from the list only, and a disabled box stays readable.

#include "controls/ControlsFixture.h"
#include "controls/ReadOnlyComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QStringList kItems{" ", "Low", "Medium", "High", "Critical", "Urgent"};

// The darkest lightness of the pixels in the box's text field: its text colour.
int DarkestText(QComboBox& box)
{
    const QImage picture = box.grab(box.lineEdit()->geometry()).toImage();
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            darkest = qMin(darkest, picture.pixelColor(x, y).lightness());
    }
    return darkest;
}

// A window with the box under test and a plain combo box beside it to compare with.
class CBoxWindow {
public:
    CBoxWindow() : box(new CReadOnlyComboBox(&window)), plain(new QComboBox(&window))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(plain);
        for (QComboBox* combo : {static_cast<QComboBox*>(box), plain}) {
            combo->addItems(kItems);
            combo->setCurrentIndex(3);
        }
        plain->setEditable(true);
    }

    QWidget window;
    CReadOnlyComboBox* box;
    QComboBox* plain;
};

// Types over the box's text, both at the box and in its field, and clicks into the field.
void TryToType(CReadOnlyComboBox* box)
{
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(box, "Low");
    QTest::keyClicks(box->lineEdit(), "Urgent");
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

} // namespace

class TestReadOnlyComboBox : public QObject {
    Q_OBJECT

private slots:
    void typingNeverChangesTheValue_data();
    void typingNeverChangesTheValue();
    void disabledKeepsTheValueReadable();
    void enabledAgainTheListChangesTheValue();
};

void TestReadOnlyComboBox::typingNeverChangesTheValue_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestReadOnlyComboBox::typingNeverChangesTheValue()
{
    QFETCH(bool, enabled);

    CBoxWindow form;
    QVERIFY(ShowActive(form.window));
    form.box->setEnabled(enabled);
    form.box->setFocus();
    TryToType(form.box);
    QCOMPARE(form.box->currentText(), QStringLiteral("High"));
    QCOMPARE(form.box->lineEdit()->text(), QStringLiteral("High"));
    QCOMPARE(form.box->count(), kItems.size());
    QVERIFY(form.box->lineEdit()->isReadOnly());
}

void TestReadOnlyComboBox::disabledKeepsTheValueReadable()
{
    CBoxWindow form;
    QVERIFY(ShowActive(form.window));
    const int enabledText = DarkestText(*form.box);

    form.box->setEnabled(false);
    form.plain->setEnabled(false);
    QCOMPARE(form.box->currentText(), QStringLiteral("High"));
    QCOMPARE(form.box->lineEdit()->text(), QStringLiteral("High"));
    QVERIFY(form.box->lineEdit()->isReadOnly());
    // Shown in the normal text colour, where a plain box greys it out.
    QCOMPARE(DarkestText(*form.box), enabledText);
    QVERIFY(DarkestText(*form.plain) > enabledText + 40);
}

void TestReadOnlyComboBox::enabledAgainTheListChangesTheValue()
{
    CBoxWindow form;
    QVERIFY(ShowActive(form.window));
    form.box->setEnabled(false);
    form.box->setEnabled(true);
    QVERIFY(form.box->lineEdit()->isReadOnly());

    QStyleOptionComboBox option;
    option.initFrom(form.box);
    option.editable = true;
    const QRect arrow =
        form.box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, form.box);
    QTest::mouseClick(form.box, Qt::LeftButton, Qt::NoModifier, arrow.center());
    QAbstractItemView* list = form.box->view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(form.box->currentText(), QStringLiteral("Critical"));
    QCOMPARE(form.box->lineEdit()->text(), QStringLiteral("Critical"));
}

QTEST_MAIN(TestReadOnlyComboBox)
#include "tst_ReadOnlyComboBox.moc"
