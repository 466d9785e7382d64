#include "controls/SecureEdit.h"

#include <QValidator>

#include <algorithm>

class CSecureEdit::CMaskValidator final : public QValidator {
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
    const qint32 characters = static_cast<qint32>(CharacterStarts(text).size() - 1);
    // QLineEdit cuts an assigned text to the limit, which would cut the password with it; the
    // limit bounds what the user types, so a longer given password raises it instead.
    if (characters > maxLength())
        setMaxLength(characters);
    // Set before the text, so that the update this assignment sets off finds nothing typed.
    m_strRealText = text;
    m_nShownLength = characters;
    setText(QString(m_nShownLength, MaskCharacter));
}

QString CSecureEdit::GetRealText() const
{
    return m_strRealText;
}

// Where the characters of a text start, in UTF-16 units, followed by its length: a surrogate pair
// is one character, so that one mask stands for it and no edit can keep half of it.
QList<qsizetype> CSecureEdit::CharacterStarts(const QString& text)
{
    QList<qsizetype> starts;
    starts.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        starts.append(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    starts.append(text.size());
    return starts;
}

namespace {

// The first or last count characters; counts below 0 take nothing, counts beyond the length the
// whole text.
QString Head(const QString& text, const QList<qsizetype>& starts, qsizetype count)
{
    return text.left(starts.at(std::clamp<qsizetype>(count, 0, starts.size() - 1)));
}

QString Tail(const QString& text, const QList<qsizetype>& starts, qsizetype count)
{
    const qsizetype characters = starts.size() - 1;
    return text.mid(starts.at(characters - std::clamp<qsizetype>(count, 0, characters)));
}

} // namespace

// Counts in characters: each mask is one, and so is each typed character.
void CSecureEdit::OnUpdate(QString& text, int& caretUnit)
{
    const QList<qsizetype> shown = CharacterStarts(text);
    const qsizetype n = shown.size() - 1;
    const qsizetype prev = m_nShownLength;
    const qsizetype caret = std::lower_bound(shown.cbegin(), shown.cend(), qsizetype(caretUnit)) - shown.cbegin();
    const auto isMask = [&](qsizetype i) {
        return shown.at(i + 1) - shown.at(i) == 1 && text.at(shown.at(i)) == MaskCharacter;
    };

    // The first run of characters other than the mask: newly typed or pasted ones.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (!isMask(i)) {
            if (first < 0)
                first = i;
        } else if (first >= 0) {
            last = i - 1;
            break;
        }
    }
    const bool typed = first >= 0;

    if (n < prev) {
        const QList<qsizetype> real = CharacterStarts(m_strRealText);
        m_strRealText = Head(m_strRealText, real, caret) + Tail(m_strRealText, real, n - caret);
        if (!typed) {
            m_nShownLength = static_cast<qint32>(CharacterStarts(m_strRealText).size() - 1);
            text = QString(m_nShownLength, MaskCharacter);
            caretUnit = static_cast<int>(caret);
            return;
        }
    } else if (!typed) {
        return;
    }

    if (last == -1)
        last = n - 1;
    const QList<qsizetype> real = CharacterStarts(m_strRealText);
    m_strRealText = Head(m_strRealText, real, first) + text.mid(shown.at(first), shown.at(last + 1) - shown.at(first)) +
                    Tail(m_strRealText, real, n - last - 1);
    m_nShownLength = static_cast<qint32>(n);
    text = QString(n, MaskCharacter);
    caretUnit = static_cast<int>(caret);
}
