#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The contents of the section called name in the ELF file at path (32- or
// 64-bit, either byte order). Nothing when the file cannot be read, is not ELF,
// is malformed, has no such section, the section holds no bytes in the file, or
// it is larger than maxSize.
std::optional<QByteArray> ReadElfSection(const QString& path, const QByteArray& name, qint64 maxSize);
