/*
 * Finds one named section of an ELF file and returns its bytes, reading only the parts it needs.
 * The first 16 bytes give the Layout (word size and byte order), which each later field read
 * depends on. ReadSections then uses the file header to load the whole section header table, and
 * the names section is read so that each entry's name offset can be compared with the wanted name.
 * File contents come in through ElfFile::ReadAt, which checks the range first, so a damaged offset
 * or size ends the search with nothing.
 */
#include "platform/ElfSectionReader.h"

#include <QFile>

namespace {

constexpr quint16 SectionIndexEscape = 0xffff; // SHN_XINDEX
constexpr quint32 SectionWithoutBytes = 8;     // SHT_NOBITS
constexpr quint64 NamesLimit = 1 << 20;        // far beyond any real section name table

struct Layout {
    bool is64 = false;
    bool bigEndian = false;
};

struct Section {
    quint32 name = 0;
    quint32 type = 0;
    quint64 offset = 0;
    quint64 size = 0;
    quint32 link = 0;
};

class ElfFile {
public:
    explicit ElfFile(const QString& path) : m_file(path) {}

    bool Open() { return m_file.open(QIODevice::ReadOnly); }

    // Exactly size bytes at offset, or nothing when they are not all in the file.
    std::optional<QByteArray> ReadAt(quint64 offset, quint64 size)
    {
        const auto fileSize = static_cast<quint64>(m_file.size());
        // The size is compared with what is left after offset, because offset + size could wrap
        // around in 64 bits. In a file of 100 bytes, offset 90 with size 20 fails as 20 > 10.
        // Since offset is within the file size here, the cast for seek cannot turn negative.
        if (offset > fileSize || size > fileSize - offset || !m_file.seek(static_cast<qint64>(offset)))
            return std::nullopt;
        QByteArray bytes = m_file.read(static_cast<qint64>(size));
        // A read error or a file that shrank meanwhile gives fewer bytes than asked for.
        if (static_cast<quint64>(bytes.size()) != size)
            return std::nullopt;
        return bytes;
    }

private:
    QFile m_file;
};

// Reads the fixed-size fields of ELF structures in the file's byte order.
class FieldReader {
public:
    FieldReader(const QByteArray& bytes, Layout layout) : m_bytes(bytes), m_layout(layout) {}

    // A field beyond the bytes reads as 0.
    quint64 Unsigned(qsizetype offset, int size) const
    {
        if (offset < 0 || offset + size > m_bytes.size())
            return 0;
        quint64 value = 0;
        for (int i = 0; i < size; ++i) {
            // Takes the most significant byte first in either order. The little-endian bytes 34 12
            // are read from index offset + 1 down to offset, giving 0x12 and then 0x1234.
            const qsizetype index = offset + (m_layout.bigEndian ? i : size - 1 - i);
            value = (value << 8) | static_cast<unsigned char>(m_bytes[index]);
        }
        return value;
    }
    quint16 Half(qsizetype offset) const { return static_cast<quint16>(Unsigned(offset, 2)); }
    quint32 Word(qsizetype offset) const { return static_cast<quint32>(Unsigned(offset, 4)); }
    // A field that is 32 bits wide in 32-bit files and 64 bits wide in 64-bit files.
    quint64 Address(qsizetype offset) const { return Unsigned(offset, m_layout.is64 ? 8 : 4); }

private:
    // Only a reference, so the array must outlive the reader.
    const QByteArray& m_bytes;
    Layout m_layout;
};

std::optional<Layout> ReadIdentification(const QByteArray& start)
{
    // The magic is split into two literals because the E would otherwise be taken as a further hex
    // digit of \x7f. Byte 6 is the ELF version, which must be 1.
    if (start.size() < 16 ||
        !start.startsWith("\x7f"
                          "ELF") ||
        start[6] != 1)
        return std::nullopt;
    const char fileClass = start[4];
    const char encoding = start[5];
    // Class 1 is 32-bit and 2 is 64-bit; encoding 1 is little-endian and 2 is big-endian.
    if ((fileClass != 1 && fileClass != 2) || (encoding != 1 && encoding != 2))
        return std::nullopt;
    return Layout{fileClass == 2, encoding == 2};
}

Section ReadSection(const QByteArray& entry, Layout layout)
{
    const FieldReader fields(entry, layout);
    Section section;
    section.name = fields.Word(0);
    section.type = fields.Word(4);
    // Name and type take 8 bytes in both classes, but the flags and address before this field are
    // 4 bytes each in 32-bit files and 8 each in 64-bit files: 8 + 4 + 4 = 16, 8 + 8 + 8 = 24.
    section.offset = fields.Address(layout.is64 ? 24 : 16);
    section.size = fields.Address(layout.is64 ? 32 : 20);
    section.link = fields.Word(layout.is64 ? 40 : 24);
    return section;
}

// The section header table, read whole.
class SectionTable {
public:
    SectionTable(QByteArray entries, Layout layout, quint16 entrySize)
        : m_entries(std::move(entries)), m_layout(layout), m_entrySize(entrySize)
    {}

    // ReadSections has already refused entry sizes below 40, so the divisor is not zero.
    quint64 Count() const { return static_cast<quint64>(m_entries.size()) / m_entrySize; }
    Section At(quint64 index) const
    {
        // Steps by the entry size the file states, which may be larger than the fields read here.
        return ReadSection(m_entries.mid(static_cast<qsizetype>(index * m_entrySize), m_entrySize), m_layout);
    }

private:
    QByteArray m_entries;
    Layout m_layout;
    quint16 m_entrySize;
};

// The section header table and the index of the section that holds the section names.
struct Sections {
    SectionTable table;
    quint64 namesIndex = 0;
};

std::optional<Sections> ReadSections(ElfFile& file, Layout layout)
{
    const std::optional<QByteArray> header = file.ReadAt(0, layout.is64 ? 64 : 52);
    if (!header)
        return std::nullopt;
    const FieldReader fields(*header, layout);
    const quint64 tableOffset = fields.Address(layout.is64 ? 0x28 : 0x20);
    const quint16 entrySize = fields.Half(layout.is64 ? 0x3a : 0x2e);
    quint64 count = fields.Half(layout.is64 ? 0x3c : 0x30);
    quint64 namesIndex = fields.Half(layout.is64 ? 0x3e : 0x32);
    // A table offset of 0 means the file has no section headers. Larger entries are accepted,
    // smaller ones would lack fields.
    if (tableOffset == 0 || entrySize < (layout.is64 ? 64 : 40))
        return std::nullopt;
    // Files with very many sections keep the real count and names index in section 0.
    if (count == 0 || namesIndex == SectionIndexEscape) {
        const std::optional<QByteArray> first = file.ReadAt(tableOffset, entrySize);
        if (!first)
            return std::nullopt;
        const Section zero = ReadSection(*first, layout);
        if (count == 0)
            count = zero.size;
        if (namesIndex == SectionIndexEscape)
            namesIndex = zero.link;
    }
    // With count below 2^32 and a 16-bit entry size, the product below stays under 2^48 and cannot
    // overflow. A names index of 0 means that there is no name table.
    if (count == 0 || count > 0xffffffffu || namesIndex == 0 || namesIndex >= count)
        return std::nullopt;
    std::optional<QByteArray> entries = file.ReadAt(tableOffset, count * entrySize);
    if (!entries)
        return std::nullopt;
    return Sections{SectionTable(std::move(*entries), layout, entrySize), namesIndex};
}

bool NameMatches(const QByteArray& names, quint32 offset, const QByteArray& wanted)
{
    if (offset >= static_cast<quint32>(names.size()))
        return false;
    const qsizetype end = names.indexOf('\0', offset);
    // The name must end with a zero byte inside the table. With names "\0.text\0" and offset 1,
    // end is 6 and the five bytes ".text" are compared.
    return end >= 0 && QByteArrayView(names).sliced(offset, end - offset) == wanted;
}

} // namespace

std::optional<QByteArray> ReadElfSection(const QString& path, const QByteArray& name, qint64 maxSize)
{
    ElfFile file(path);
    if (!file.Open())
        return std::nullopt;
    const std::optional<QByteArray> start = file.ReadAt(0, 16);
    if (!start)
        return std::nullopt;
    const std::optional<Layout> layout = ReadIdentification(*start);
    if (!layout)
        return std::nullopt;
    const std::optional<Sections> sections = ReadSections(file, *layout);
    if (!sections)
        return std::nullopt;
    const SectionTable& table = sections->table;
    const Section namesSection = table.At(sections->namesIndex);
    if (namesSection.type == SectionWithoutBytes || namesSection.size > NamesLimit)
        return std::nullopt;
    const std::optional<QByteArray> names = file.ReadAt(namesSection.offset, namesSection.size);
    if (!names)
        return std::nullopt;
    // Entry 0 is reserved by the format and describes no section.
    for (quint64 index = 1; index < table.Count(); ++index) {
        const Section section = table.At(index);
        if (!NameMatches(*names, section.name, name))
            continue;
        // The first section with the name decides: when it is unusable, later ones of the same
        // name are not tried.
        if (section.type == SectionWithoutBytes || section.size > static_cast<quint64>(maxSize))
            return std::nullopt;
        // An empty section gives an empty array, which differs from nothing.
        return file.ReadAt(section.offset, section.size);
    }
    return std::nullopt;
}
