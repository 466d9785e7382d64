#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>

// A text the user sees, kept as its source words it and put into the user's
// language each time it is used (the translators installed at start-up).
// Each texts header names its context once and marks every text with
// QT_TR_NOOP, which lupdate files under that context:
//
//     namespace FooTexts {
//     inline constexpr char Context[] = "FooTexts";
//     using Text = TranslatableText<Context>;
//     inline constexpr Text Caption{QT_TR_NOOP("Foo")};
//     }
template <const char* Context>
class TranslatableText {
public:
    explicit constexpr TranslatableText(const char* source) : m_source(source) {}

    QString Translated() const { return QCoreApplication::translate(Context, m_source); }
    // So that a text stands wherever a QString does.
    operator QString() const { return Translated(); }

    template <typename... Args>
    QString arg(Args&&... args) const
    {
        return Translated().arg(std::forward<Args>(args)...);
    }

    // The text as the source words it, whatever the user's language.
    QString Source() const { return QString::fromUtf8(m_source); }

private:
    const char* m_source;
};
