// The masked password edit: the widget's own text holds mask characters only.

#include "controls/ControlsFixture.h"
#include "controls/SecureEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

namespace {

// One mask as a string, so that repeated(n) builds the text expected for n characters, and the
// empty text for n of 0.
const QString kMask(CSecureEdit::MaskCharacter);

// An empty text passes, because all_of is true for an empty range.
bool OnlyMasks(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == CSecureEdit::MaskCharacter; });
}

// Every text the widget holds or announces, to be checked for typed characters.
class CTextWatch {
public:
    // textChanged also reports changes made by the program, textEdited only those made by the
    // user. Recording starts here, so create the watch after the starting text is set.
    explicit CTextWatch(QLineEdit* edit)
        : m_changed(edit, &QLineEdit::textChanged), m_edited(edit, &QLineEdit::textEdited)
    {}

    bool SawOnlyMasks() const
    {
        for (const QSignalSpy* spy : {&m_changed, &m_edited}) {
            // Each recorded signal is a list of its arguments, and the text is the first. With
            // nothing recorded the result is true, so the tests compare the password as well.
            for (const QList<QVariant>& arguments : *spy) {
                if (!OnlyMasks(arguments.at(0).toString()))
                    return false;
            }
        }
        return true;
    }

private:
    QSignalSpy m_changed;
    QSignalSpy m_edited;
};

// One edit at the start of a worked case.
enum class Edit { Backspace, Delete, Type, Paste };

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestSecureEdit : public QObject {
    Q_OBJECT

private slots:
    void setRealText_data();
    void setRealText();
    void update_data();
    void update();
    void typedKeyByKey();
    void typingTheMaskCharacter();
    void passwordLongerThanTheLimit();
    void surrogatePairsAreWholeCharacters_data();
    void surrogatePairsAreWholeCharacters();
};

void TestSecureEdit::setRealText_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("five characters") << "s3cr1";
    QTest::newRow("empty") << "";
}

void TestSecureEdit::setRealText()
{
    QFETCH(QString, password);

    CSecureEdit edit;
    edit.setMaxLength(64);
    edit.SetRealText(password);
    // size() counts UTF-16 units, which equals the number of characters for these passwords;
    // surrogate pairs need the count used in surrogatePairsAreWholeCharacters().
    QCOMPARE(edit.text(), kMask.repeated(password.size()));
    QCOMPARE(edit.GetRealText(), password);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
}

void TestSecureEdit::update_data()
{
    // start is the caret position before the edit, length the number of characters selected to its
    // right, and caret the position expected afterwards.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("caret");

    // From abcdef shown as six masks.
    QTest::newRow("Backspace at the end") << 6 << 0 << Edit::Backspace << ""
                                          << "abcde" << 5;
    QTest::newRow("Delete at index 2") << 2 << 0 << Edit::Delete << ""
                                       << "abdef" << 2;
    // Characters 1 to 4 are bcde, so a and f remain; X goes in at index 1 and the caret ends
    // behind it at 2.
    QTest::newRow("typing X over characters 1 to 4") << 1 << 4 << Edit::Type << "X"
                                                     << "aXf" << 2;
    // bc gives way to four characters, so the caret ends at 1 + 4 = 5 and the text grows from six
    // masks to eight.
    QTest::newRow("pasting WXYZ over characters 1 and 2") << 1 << 2 << Edit::Paste << "WXYZ"
                                                          << "aWXYZdef" << 5;
    QTest::newRow("typing over the whole text") << 0 << 6 << Edit::Type << "q"
                                                << "q" << 1;
    QTest::newRow("Backspace over a selection") << 2 << 3 << Edit::Backspace << ""
                                                << "abf" << 2;
    QTest::newRow("typing in the middle") << 3 << 0 << Edit::Type << "7"
                                          << "abc7def" << 4;
}

void TestSecureEdit::update()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(Edit, edit);
    QFETCH(QString, typed);
    QFETCH(QString, password);
    QFETCH(int, caret);

    QWidget window;
    auto* field = new CSecureEdit(&window);
    field->setMaxLength(64);
    QVERIFY(ShowActive(window));
    field->setFocus();
    field->SetRealText("abcdef");
    field->setCursorPosition(start);
    // Shift+Right extends the selection one character at a time, as a user would, and leaves the
    // caret at its right end.
    for (int i = 0; i < length; ++i)
        QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    // Makes sure the selection has the intended size, or the edit below would test another case.
    QCOMPARE(field->selectionLength(), length);

    // Created after SetRealText() and the selection, so it records only what the edit itself
    // causes.
    const CTextWatch watch(field);
    switch (edit) {
    case Edit::Backspace: QTest::keyClick(field, Qt::Key_Backspace); break;
    case Edit::Delete: QTest::keyClick(field, Qt::Key_Delete); break;
    case Edit::Type: QTest::keyClicks(field, typed); break;
    case Edit::Paste:
        // The clipboard is shared by the whole application and must be filled before the paste key
        // is sent.
        QGuiApplication::clipboard()->setText(typed);
        PressStandardKey(field, QKeySequence::Paste);
        break;
    }

    QCOMPARE(field->GetRealText(), password);
    QCOMPARE(field->text(), kMask.repeated(password.size()));
    QVERIFY(watch.SawOnlyMasks());
    // The caret stays where the change left it.
    QCOMPARE(field->cursorPosition(), caret);
    QVERIFY(!field->hasSelectedText());
}

void TestSecureEdit::typedKeyByKey()
{
    CSecureEdit field;
    field.setMaxLength(64);
    const CTextWatch watch(&field);
    const QString password = QStringLiteral("pa55 wörd");
    // One character at a time, so the watch sees each text in between and not only the final one.
    for (QChar c : password)
        TypeCharacter(&field, c);
    QCOMPARE(field.GetRealText(), password);
    QCOMPARE(field.text(), kMask.repeated(password.size()));
    QVERIFY(watch.SawOnlyMasks());
}

void TestSecureEdit::typingTheMaskCharacter()
{
    CSecureEdit field;
    field.setMaxLength(64);
    field.SetRealText("abc");
    field.end(false);
    TypeCharacter(&field, CSecureEdit::MaskCharacter);
    // In the widget's text a typed mask character looks just like the masks already there, so the
    // password does not grow.
    QCOMPARE(field.GetRealText(), QStringLiteral("abc"));
    // The extra mask character stays in the control...
    QCOMPARE(field.text(), kMask.repeated(4));
    // ...and the next change counts it: the text is replaced by one mask per character.
    TypeCharacter(&field, u'x');
    QCOMPARE(field.GetRealText(), QStringLiteral("abcx"));
    // Three masks for abc, one for the typed mask character and one for x make five, though the
    // password has four characters.
    QCOMPARE(field.text(), kMask.repeated(5));
}

void TestSecureEdit::passwordLongerThanTheLimit()
{
    // A stored password may be longer than the field lets the user type; it is kept whole.
    CSecureEdit field;
    field.setMaxLength(8);
    const QString password = QStringLiteral("0123456789ab");
    field.SetRealText(password);
    QCOMPARE(field.GetRealText(), password);
    // Twelve masks stand in a field limited to eight: the limit must not cut a text set by the
    // program.
    QCOMPARE(field.text(), kMask.repeated(password.size()));

    field.end(false);
    QTest::keyClick(&field, Qt::Key_Backspace);
    // Eleven characters are still over the limit of eight, so an edit must remove just the one
    // character and not trim the rest.
    QCOMPARE(field.GetRealText(), password.chopped(1));
    QCOMPARE(field.text(), kMask.repeated(password.size() - 1));
}

void TestSecureEdit::surrogatePairsAreWholeCharacters_data()
{
    // Each emoji is one character of two UTF-16 units, so a count by units would be off by one for
    // each of them.
    const QString grin = QStringLiteral(u"\U0001F600");
    const QString cool = QStringLiteral(u"\U0001F60E");
    QTest::addColumn<QString>("stored");
    // Typed texts, with <BS>, <DEL>, <HOME>, <END>, <LEFT>, <RIGHT> and <SHIFT-RIGHT> for keys.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("password");

    QTest::newRow("Backspace after an emoji") << "" << QStringList{"a", grin, "<BS>"} << "a";
    QTest::newRow("Backspace after the only emoji") << "" << QStringList{grin, "<BS>"} << "";
    QTest::newRow("Delete before an emoji") << "" << QStringList{grin, "b", "<HOME>", "<DEL>"} << "b";
    // Home and Right put the caret behind x, Shift+Right selects the emoji's single mask, and z
    // replaces both halves of the pair: xzy.
    QTest::newRow("typing over a selected emoji")
        << "" << QStringList{"x", grin, "y", "<HOME>", "<RIGHT>", "<SHIFT-RIGHT>", "z"} << "xzy";
    QTest::newRow("typing behind an emoji") << "" << QStringList{grin, "<LEFT>", "q", "<END>", "r"} << "q" + grin + "r";
    // From the end, Left steps over one mask to stand between the emojis, and Backspace then
    // removes the whole first one.
    QTest::newRow("stored emojis, Backspace in between") << grin + cool << QStringList{"<LEFT>", "<BS>"} << cool;
    QTest::newRow("stored emojis, Delete of the second")
        << grin + cool + "k" << QStringList{"<HOME>", "<RIGHT>", "<DEL>"} << grin + "k";
}

// One mask stands for one character, also for one made of a surrogate pair, so the password never
// keeps half of one.
void TestSecureEdit::surrogatePairsAreWholeCharacters()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, steps);
    QFETCH(QString, password);

    QWidget window;
    auto* field = new CSecureEdit(&window);
    field->setMaxLength(64);
    QVERIFY(ShowActive(window));
    field->setFocus();
    field->SetRealText(stored);
    field->end(false);
    const CTextWatch watch(field);
    // Built once and shared by all rows. A step not found here is typed as text.
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {"<BS>", {Qt::Key_Backspace, Qt::NoModifier}},
        {"<DEL>", {Qt::Key_Delete, Qt::NoModifier}},
        {"<HOME>", {Qt::Key_Home, Qt::NoModifier}},
        {"<END>", {Qt::Key_End, Qt::NoModifier}},
        {"<LEFT>", {Qt::Key_Left, Qt::NoModifier}},
        {"<RIGHT>", {Qt::Key_Right, Qt::NoModifier}},
        {"<SHIFT-RIGHT>", {Qt::Key_Right, Qt::ShiftModifier}},
    };
    // A text step goes out as one key event, so both halves of a surrogate pair arrive together.
    for (const QString& step : steps) {
        if (keys.contains(step))
            QTest::keyClick(field, keys[step].first, keys[step].second);
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, step, Qt::NoModifier);
    }

    QCOMPARE(field->GetRealText(), password);
    // toUcs4() counts whole characters: q, an emoji and r give three masks, where size() would say
    // four.
    QCOMPARE(field->text(), kMask.repeated(password.toUcs4().size()));
    QVERIFY(watch.SawOnlyMasks());
    // The password was just compared with the field's, so checking it here covers both. Each half
    // of a pair must have its partner beside it, and i > 0 keeps a low half at the start from
    // reading index -1.
    for (qsizetype i = 0; i < password.size(); ++i)
        QVERIFY(!password.at(i).isSurrogate() ||
                (password.at(i).isHighSurrogate() && password.at(i + 1).isLowSurrogate()) ||
                (password.at(i).isLowSurrogate() && i > 0 && password.at(i - 1).isHighSurrogate()));
}

QTEST_MAIN(TestSecureEdit)
#include "tst_SecureEdit.moc"
