/*
 * Checks how a version block is read from the .qversion section of an ELF file, from the raw
 * section bytes up to single strings. VersionBlockWriter builds a block, ElfWriter wraps it in a
 * small file of chosen word size and byte order, Write stores that in a temporary folder, and
 * CModuleVersion reads it back. Several damaged files are made by patching or cutting one good
 * file, at offsets that depend on the order in which ElfWriter writes its fields.
 */
#include "platform/ElfSectionReader.h"
#include "platform/ModuleVersion.h"
#include "platform/VersionBlock.h"
#include "platform/VersionBlockWriter.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// For type 8 the contents only give the size noted in the section header; their bytes do not reach
// the file.
struct SectionContents {
    QByteArray name;
    QByteArray contents;
    quint32 type = 1; // SHT_PROGBITS; 8 is SHT_NOBITS
};

// A minimal ELF file: header, section contents, the section name table and the
// section header table (section 0 empty, the given ones, then the names).
class ElfWriter {
public:
    ElfWriter(bool is64, bool bigEndian) : m_is64(is64), m_bigEndian(bigEndian) {}

    // Lays out the body first, noting each section's offset and size, because the header must name
    // the position of the section table, which is known only once the body is complete. Offsets
    // count from the start of the file, hence headerSize + body.size().
    QByteArray Build(const QList<SectionContents>& sections) const
    {
        const int headerSize = m_is64 ? 64 : 52;
        const int entrySize = m_is64 ? 64 : 40;
        // Name offset 0 has to be the empty name, so the table starts with a zero byte. With .text
        // and .qversion given, their names start at 1 and 7, and .shstrtab at 17.
        QByteArray names(1, '\0');
        QByteArray body;
        struct Placed {
            quint32 name, type;
            quint64 offset, size;
        };
        QList<Placed> placed{{0, 0, 0, 0}};
        for (const SectionContents& section : sections) {
            placed.append({quint32(names.size()), section.type, quint64(headerSize + body.size()),
                           quint64(section.contents.size())});
            names += section.name + '\0';
            if (section.type != 8)
                body += section.contents;
            // The size was noted before the padding, so 3 bytes of contents keep size 3 but take
            // up 8 in the file.
            while (body.size() % 8)
                body += '\0';
        }
        const quint32 namesName = quint32(names.size());
        // The name table lists its own name too, so this comes before its size is taken.
        names += QByteArray(".shstrtab") + '\0';
        placed.append({namesName, 3, quint64(headerSize + body.size()), quint64(names.size())});
        body += names;
        while (body.size() % 8)
            body += '\0';

        QByteArray file;
        file += QByteArray("\x7f"
                           "ELF",
                           4);
        file += char(m_is64 ? 2 : 1);
        file += char(m_bigEndian ? 2 : 1);
        file += char(1);
        file += QByteArray(9, '\0');
        Put(file, 2, 2);         // executable
        Put(file, 62, 2);        // machine
        Put(file, 1, 4);         // version
        Put(file, 0, Address()); // entry
        Put(file, 0, Address()); // program headers
        Put(file, quint64(headerSize + body.size()), Address());
        Put(file, 0, 4); // flags
        Put(file, headerSize, 2);
        Put(file, 0, 2);
        Put(file, 0, 2);
        Put(file, entrySize, 2);
        Put(file, quint64(placed.size()), 2);
        // The names are the last section placed, so their index is the count less one; the count
        // includes the empty section 0.
        Put(file, quint64(placed.size() - 1), 2);
        file += body;
        // The fields of one entry must add up to entrySize: 40 bytes with 4-byte addresses, 64
        // with 8-byte ones.
        for (const Placed& section : placed) {
            Put(file, section.name, 4);
            Put(file, section.type, 4);
            Put(file, 0, Address()); // flags
            Put(file, 0, Address()); // address
            Put(file, section.offset, Address());
            Put(file, section.size, Address());
            Put(file, 0, 4); // link
            Put(file, 0, 4); // info
            Put(file, 1, Address());
            Put(file, 0, Address());
        }
        return file;
    }

private:
    int Address() const { return m_is64 ? 8 : 4; }
    // Gives the same bytes whatever the host's own byte order. For 0x0102 in two bytes, big-endian
    // shifts by 8 and then 0, giving 01 02; little-endian gives 02 01.
    void Put(QByteArray& out, quint64 value, int size) const
    {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (m_bigEndian ? size - 1 - i : i);
            out += char((value >> shift) & 0xff);
        }
    }

    bool m_is64;
    bool m_bigEndian;
};

// The table key is given apart from the translation 0407/04B0, so a test can store the strings
// under a key that the translation does not lead to, or leave the translation out.
QByteArray Block(std::u16string_view table, bool withTranslation)
{
    const VersionBlockWriter::Bytes bytes = VersionBlockWriter::Build(
        {2, 5, 0, 7}, {2, 5, 0, 0}, table, {{u"ProductName", u"Other"}, {u"FileVersion", u"2.50"}}, 0x0407, 0x04B0,
        withTranslation);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The sections come out as 0 empty, 1 .text, 2 .qversion, 3 names; the patches of section fields
// count on .qversion being number 2.
QByteArray QuilletElf(const QByteArray& block)
{
    return ElfWriter(true, false).Build({{".text", QByteArray(40, '\x90')}, {".qversion", block}});
}

// Overwrites in place without growing the array, so offset + size must not pass its end.
void PatchLittleEndian(QByteArray& bytes, qsizetype offset, quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xff);
}

} // namespace

class TestModuleVersion : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // Returns an empty path on failure. Rows reuse one file name, which works because WriteOnly
    // truncates the earlier file.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void readsTheBlockOfAnyElfLayout_data()
    {
        QTest::addColumn<bool>("is64");
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("64-bit little-endian") << true << false;
        QTest::newRow("64-bit big-endian") << true << true;
        QTest::newRow("32-bit little-endian") << false << false;
        QTest::newRow("32-bit big-endian") << false << true;
    }

    void readsTheBlockOfAnyElfLayout()
    {
        QFETCH(bool, is64);
        QFETCH(bool, bigEndian);
        const QByteArray block = Block(u"040704b0", true);
        const QString path = Write(QStringLiteral("layout.elf"),
                                   ElfWriter(is64, bigEndian).Build({{".data", "abc"}, {".qversion", block}}));
        // The 3 bytes in front are padded to 8, so the block starts at 72 in a 64-bit file and at
        // 60 in a 32-bit one. Comparing the raw bytes first tells a section reader failure from a
        // block parsing failure.
        QCOMPARE(ReadElfSection(path, ".qversion", VersionBlock::MaxSize), std::optional<QByteArray>(block));

        CModuleVersion version;
        QVERIFY(version.ReadVersionResource(path));
        // Two version parts share each 32-bit word: 2 << 16 | 5 here, 0 << 16 | 7 in the next.
        QCOMPARE(version.GetFixedInfo().dwFileVersionMS, 0x00020005u);
        QCOMPARE(version.GetFixedInfo().dwFileVersionLS, 0x00000007u);
        QCOMPARE(version.GetTranslation().language, quint16(0x0407));
        QCOMPARE(version.GetTranslation().codePage, quint16(0x04B0));
        // The table's key is matched without regard to case.
        QCOMPARE(version.QueryString(QStringLiteral("ProductName")), QStringLiteral("Other"));
        QCOMPARE(version.QueryString(QStringLiteral("FileVersion")), QStringLiteral("2.50"));
    }

    void withoutTranslationTheDefaultTableIsAsked_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("productName");
        QTest::newRow("table 0000/04e4") << "000004E4"
                                         << "Other";
        QTest::newRow("table of another language") << "040904E4"
                                                   << "";
    }

    // Without a translation the reader falls back to language 0 and code page 1252, which is
    // 0x04E4, so strings are sought under 000004E4. The same strings under 040904E4 are not found,
    // though the block itself still reads.
    void withoutTranslationTheDefaultTableIsAsked()
    {
        QFETCH(QString, table);
        QFETCH(QString, productName);
        const std::u16string key(reinterpret_cast<const char16_t*>(table.utf16()), size_t(table.size()));
        const QString path = Write(QStringLiteral("plain.elf"), QuilletElf(Block(key, false)));
        CModuleVersion version;
        QVERIFY(version.ReadVersionResource(path));
        QCOMPARE(version.GetTranslation().language, quint16(0));
        QCOMPARE(version.GetTranslation().codePage, quint16(1252));
        QCOMPARE(version.QueryString(QStringLiteral("ProductName")), productName);
    }

    void fileWithoutAVersionBlockReadsAsFalse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = QuilletElf(Block(u"040704b0", true));
        // Offsets of the 64-bit little-endian header written by ElfWriter.
        constexpr qsizetype SectionTableOffset = 0x28;
        constexpr qsizetype SectionCount = 0x3c;
        constexpr qsizetype NamesIndex = 0x3e;
        const quint64 table = qFromLittleEndian<quint64>(good.constData() + SectionTableOffset);
        const auto withPatch = [&](qsizetype offset, quint64 value, int size) {
            QByteArray bytes = good;
            PatchLittleEndian(bytes, offset, value, size);
            return bytes;
        };
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text file") << QByteArray("#!/bin/sh\necho no ELF here\n");
        // One letter short of the wanted name, so a match by prefix would show.
        QTest::newRow("no such section") << ElfWriter(true, false).Build({{".text", "code"}, {".qversio", "x"}});
        QTest::newRow("section without bytes") << ElfWriter(true, false).Build({{".qversion", QByteArray(64, 'x'), 8}});
        // The section table ends the file with 4 entries of 64 bytes, so cutting 70 removes the
        // names entry and the last 6 bytes of the .qversion entry.
        QTest::newRow("truncated") << good.left(good.size() - 70);
        QTest::newRow("header only") << good.left(40);
        QTest::newRow("table beyond the end") << withPatch(SectionTableOffset, quint64(good.size()) + 8, 8);
        // 2^64 - 17 plus the table's 4 × 64 = 256 bytes wraps to 239, which a plain comparison of
        // the sum with the file size would let through.
        QTest::newRow("table offset wraps") << withPatch(SectionTableOffset, ~quint64(0) - 16, 8);
        QTest::newRow("too many sections") << withPatch(SectionCount, 0xfff0, 2);
        QTest::newRow("names index out of range") << withPatch(NamesIndex, 9, 2);
        // Section 2 (.qversion): its size field and offset field.
        QTest::newRow("section beyond the end") << withPatch(qsizetype(table) + 2 * 64 + 32, 1u << 30, 8);
        QTest::newRow("section offset wraps") << withPatch(qsizetype(table) + 2 * 64 + 24, ~quint64(0) - 4, 8);
        QTest::newRow("block of garbage") << QuilletElf(QByteArray("\xff\xff\x00\x00garbage!", 12));
        QTest::newRow("block too short") << QuilletElf(QByteArray("\x06\x00", 2));
    }

    void fileWithoutAVersionBlockReadsAsFalse()
    {
        QFETCH(QByteArray, bytes);
        const QString path = Write(QStringLiteral("other.bin"), bytes);
        // An empty path would read as false too, so a failed write must not pass for a refused
        // file.
        QVERIFY(!path.isEmpty());
        CModuleVersion version;
        QVERIFY(!version.ReadVersionResource(path));
        QCOMPARE(version.GetFixedInfo().dwSignature, 0u);
        QCOMPARE(version.QueryString(QStringLiteral("ProductName")), QString());
        QCOMPARE(version.QueryString(QStringLiteral("FileVersion")), QString());
    }

    void realFilesWithoutAVersionBlock_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("a Qt library") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6";
        QTest::newRow("missing file") << m_folder.filePath(QStringLiteral("missing"));
        QTest::newRow("a folder") << m_folder.path();
    }

    void realFilesWithoutAVersionBlock()
    {
        QFETCH(QString, path);
        CModuleVersion version;
        QVERIFY(!version.ReadVersionResource(path));
        QVERIFY(!version.HasVersionInfo());
        QCOMPARE(version.QueryString(QStringLiteral("ProductName")), QString());
    }

    void aFailedReadForgetsTheEarlierBlock()
    {
        CModuleVersion version;
        // The test program carries a version block itself, so this read fills the object; the
        // failed one after it must leave nothing behind.
        QVERIFY(version.ReadVersionResource(QCoreApplication::applicationFilePath()));
        QVERIFY(!version.ReadVersionResource(m_folder.filePath(QStringLiteral("missing"))));
        QCOMPARE(version.QueryString(QStringLiteral("ProductName")), QString());
    }

    void queryValueFollowsThePath_data()
    {
        QTest::addColumn<QString>("subBlock");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("translation") << "\\VarFileInfo\\Translation" << QByteArray("\x07\x04\xb0\x04", 4);
        QTest::newRow("any case") << "\\varfileinfo\\TRANSLATION" << QByteArray("\x07\x04\xb0\x04", 4);
        // Five UTF-16LE units with the terminator make 10 bytes. The literal is split because \0
        // followed directly by the digit 0 would be read as one octal escape.
        QTest::newRow("string") << "\\StringFileInfo\\040704B0\\FileVersion"
                                << QByteArray("2\0.\0"
                                              "5\0"
                                              "0\0\0\0",
                                              10);
        QTest::newRow("missing") << "\\StringFileInfo\\040704B0\\Comments" << QByteArray();
    }

    void queryValueFollowsThePath()
    {
        QFETCH(QString, subBlock);
        QFETCH(QByteArray, value);
        const std::optional<QByteArray> found = VersionBlock::QueryValue(Block(u"040704B0", true), subBlock);
        // An empty expected value stands for a path that is not found.
        QCOMPARE(found.has_value(), !value.isEmpty());
        if (found)
            QCOMPARE(*found, value);
    }
};

QTEST_MAIN(TestModuleVersion)
#include "tst_moduleversion.moc"
