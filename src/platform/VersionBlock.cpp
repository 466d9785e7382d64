/*
 * Finds one value in a version block by following a path of keys down its tree. QueryValue reads
 * the root, then FindChild picks the child for each key in turn; both parse through ReadNode,
 * which checks a node against the limit of the range around it before handing it out. Positions
 * are offsets from the start of the block, so alignment is relative to the block and not to
 * memory.
 */
#include "platform/VersionBlock.h"

#include <QByteArrayView>
#include <QStringList>
#include <QtEndian>

namespace VersionBlock {
namespace {

constexpr qsizetype NodeHeaderSize = 6;

constexpr qsizetype AlignUp(qsizetype offset)
{
    // 10 + 3 = 13, and clearing the low two bits gives 12; 12 + 3 = 15 comes back to 12.
    return (offset + 3) & ~qsizetype(3);
}

struct Node {
    QString key;
    qsizetype valueStart = 0;
    qsizetype valueSize = 0;
    qsizetype childrenStart = 0;
    qsizetype end = 0;
};

// Read through a view: GCC's bounds warning, with the sanitizers, takes constData() to
// possibly point at the one-byte empty array.
quint16 WordAt(QByteArrayView block, qsizetype offset)
{
    return qFromLittleEndian<quint16>(block.data() + offset);
}

// The node at offset, which must lie within [offset, limit).
std::optional<Node> ReadNode(const QByteArray& block, qsizetype offset, qsizetype limit)
{
    if (offset + NodeHeaderSize > limit)
        return std::nullopt;
    const qsizetype length = WordAt(block, offset);
    const qsizetype valueLength = WordAt(block, offset + 2);
    const bool text = WordAt(block, offset + 4) == 1;
    // A node that passes ends at least 6 bytes further on, so the offset in FindChild grows with
    // each child.
    if (length < NodeHeaderSize || offset + length > limit)
        return std::nullopt;
    Node node;
    node.end = offset + length;
    qsizetype position = offset + NodeHeaderSize;
    for (;; position += 2) {
        if (position + 2 > node.end)
            return std::nullopt;
        const char16_t unit = WordAt(block, position);
        if (unit == 0)
            break;
        node.key.append(QChar(unit));
    }
    // A node without a value may end before the padding. A one-letter key at offset 0 ends at 10,
    // which aligns to 12; with a length of 10 the start is held at 10 and available is 0, not
    // negative.
    node.valueStart = std::min(AlignUp(position + 2), node.end);
    const qsizetype available = node.end - node.valueStart;
    // Some writers count text values in bytes rather than characters; the node's end bounds both.
    node.valueSize = text ? std::min(valueLength * 2, available) : valueLength;
    // Only a binary value can fail here, as text was cut to fit above.
    if (node.valueSize > available)
        return std::nullopt;
    node.childrenStart = std::min(AlignUp(node.valueStart + node.valueSize), node.end);
    return node;
}

std::optional<Node> FindChild(const QByteArray& block, const Node& parent, const QString& key)
{
    qsizetype offset = parent.childrenStart;
    while (offset + NodeHeaderSize <= parent.end) {
        const std::optional<Node> child = ReadNode(block, offset, parent.end);
        // The next sibling is found through this one's end, so a malformed child ends the search.
        if (!child)
            return std::nullopt;
        if (child->key.compare(key, Qt::CaseInsensitive) == 0)
            return child;
        offset = AlignUp(child->end);
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> QueryValue(const QByteArray& block, const QString& subBlock)
{
    std::optional<Node> node = ReadNode(block, 0, std::min<qsizetype>(block.size(), MaxSize));
    const QStringList keys = subBlock.split(u'\\', Qt::SkipEmptyParts);
    for (const QString& key : keys) {
        if (!node)
            return std::nullopt;
        node = FindChild(block, *node, key);
    }
    if (!node)
        return std::nullopt;
    // A path without keys skips the loop and gives the root's own value.
    return block.mid(node->valueStart, node->valueSize);
}

} // namespace VersionBlock
