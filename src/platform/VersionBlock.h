#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A program's version information, laid out as the Windows VS_VERSIONINFO tree:
// every node is a 16-bit total length, a 16-bit value length (characters for
// text values, bytes for binary ones), a 16-bit type (1 text, 0 binary), a
// UTF-16LE key ending in a zero, the value and the child nodes, each part
// starting on a 32-bit boundary; all numbers little-endian. On ELF systems the
// client keeps its block in its own section of the program file.

// The section of an ELF program file that holds the block.
#define QUILLET_VERSION_SECTION ".qversion"

namespace VersionBlock {

// Blocks are at most this large: a node's length is 16 bits.
inline constexpr qint64 MaxSize = 0xffff;

// The value of the node that subBlock names, like VerQueryValue: "\\" is the
// root's value (the fixed part), "\\VarFileInfo\\Translation" the translation
// table, "\\StringFileInfo\\040904e4\\ProductName" one string of a table. Keys
// compare without regard to case. Nothing when there is no such node or the
// block is malformed on the way there.
std::optional<QByteArray> QueryValue(const QByteArray& block, const QString& subBlock);

} // namespace VersionBlock
