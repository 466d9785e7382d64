#pragma once

#include <QLineEdit>
#include <QList>

// The password field. Its own text never holds the password: after every change the text is
// replaced by one mask character per password character (a surrogate pair is one character, so
// Backspace, Delete and selections always take whole characters), and the password is kept in the object,
// so whatever reads the widget's text (or listens to its signals) gets mask characters only. The
// control shows itself as a password field on top of that.
//
// The update runs as the widget's validator, inside QLineEdit's own change handling and before any
// signal goes out; setValidator() is therefore hidden here.
class CSecureEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr QChar MaskCharacter{0x00D7};

    explicit CSecureEdit(QWidget* parent = nullptr);
    ~CSecureEdit() override;

    // Sets the password and shows that many mask characters; a password longer than maxLength()
    // raises the limit to its length.
    void SetRealText(const QString& text);
    QString GetRealText() const;

private:
    class CMaskValidator;

    using QLineEdit::setValidator;

    // Takes the control's changed text and the caret after the change, updates the password and
    // turns the text into mask characters, moving the caret to its place among them.
    void OnUpdate(QString& text, int& caret);
    static QList<qsizetype> CharacterStarts(const QString& text);

    QString m_strRealText;
    qint32 m_nShownLength = 0;
};
