#include "controls/SecureEdit.h"

#include <QValidator>

#include <algorithm>

class CSecureEdit::CMaskValidator final : public QValidator
{
public:
    explicit CMaskValidator(CSecureEdit& edit) : QValidator(&edit), m_rEdit(edit) {}

    // QLineEdit also asks this for its current text (hasAcceptableInput); the update leaves a
    // text of mask characters only as it is, so that is harmless.
    State validate(QString& text, int& caret) const override
    {
        m_rEdit.OnUpdate(text, caret);
        return Acceptable;
    }

private:
    CSecureEdit& m_rEdit;
};

CSecureEdit::CSecureEdit(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setValidator(new CMaskValidator(*this));
}

CSecureEdit::~CSecureEdit() = default;

void CSecureEdit::SetRealText(const QString& text)
{
    // QLineEdit cuts an assigned text to the limit, which would cut the password with it; the
    // limit bounds what the user types, so a longer given password raises it instead.
    if (text.size() > maxLength())
        setMaxLength(static_cast<int>(text.size()));
    // Set before the text, so that the update this assignment sets off finds nothing typed.
    m_strRealText = text;
    m_nShownLength = static_cast<qint32>(text.size());
    setText(QString(m_nShownLength, MaskCharacter));
}

QString CSecureEdit::GetRealText() const
{
    return m_strRealText;
}

namespace {

// Counts below 0 take nothing, counts beyond the length the whole text.
QString Head(const QString& text, qsizetype count)
{
    return text.left(std::clamp<qsizetype>(count, 0, text.size()));
}

QString Tail(const QString& text, qsizetype count)
{
    return text.right(std::clamp<qsizetype>(count, 0, text.size()));
}

} // namespace

void CSecureEdit::OnUpdate(QString& text, int caret)
{
    const qsizetype n = text.size();
    const qsizetype prev = m_nShownLength;

    // The first run of characters other than the mask: newly typed or pasted ones.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != MaskCharacter) {
            if (first < 0)
                first = i;
        } else if (first >= 0) {
            last = i - 1;
            break;
        }
    }
    const bool typed = first >= 0;

    if (n < prev) {
        m_strRealText = Head(m_strRealText, caret) + Tail(m_strRealText, n - caret);
        if (!typed) {
            m_nShownLength = static_cast<qint32>(m_strRealText.size());
            text = QString(m_nShownLength, MaskCharacter);
            return;
        }
    } else if (!typed) {
        return;
    }

    if (last == -1)
        last = n - 1;
    m_strRealText = Head(m_strRealText, first) + text.mid(first, last - first + 1)
                    + Tail(m_strRealText, n - last - 1);
    m_nShownLength = static_cast<qint32>(n);
    text = QString(n, MaskCharacter);
}
