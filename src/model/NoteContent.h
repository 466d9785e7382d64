#pragma once

#include <QByteArray>
#include <QString>

// A note's content is its text as UTF-16 code units, little-endian, followed by
// one zero unit. Every unit before that terminator is text, a U+0000 included;
// a content without one is text to its last whole unit.
QByteArray NoteContentFromText(const QString& text);
QString NoteTextFromContent(const QByteArray& content);
