#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QString>

// Reads the regular file at path. Only the low 32 bits of its length count,
// because attachment sizes are 32-bit.
bool ReadWholeFile(const QString& path, QByteArray& bytes, FileError& error);
// Creates the file at path, or empties an existing one, and writes bytes into it.
// A file that fails part way is left as far as it was written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, FileError& error);
// Writes all of bytes to fd; false with errno set when the system refuses.
bool WriteAll(int fd, const QByteArray& bytes);
