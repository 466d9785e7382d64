#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <variant>

// Bytes to be written into a statement as upper-case hexadecimal digits, two per
// byte, without an intermediate digit text.
struct HexDigits {
    const QByteArray& bytes;
};

using SqlArgument = std::variant<QStringView, quint32, HexDigits>;

// Fills a statement format: each %s takes the next text (or hex digits), each %u
// the next number in unsigned decimal, %% gives one percent sign. The result is
// allocated once at its final length, since statements may carry whole files.
QString FormatSQL(const char16_t* format, std::initializer_list<SqlArgument> arguments);
