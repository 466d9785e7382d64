#pragma once

#include <QByteArray>
#include <QString>

// A note's content is its text as UTF-16 code units, little-endian, followed by
// one zero unit. Reading stops at the first zero unit or the end of the bytes.
QByteArray NoteContentFromText(const QString& text);
QString NoteTextFromContent(const QByteArray& content);
