#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Lays out a version block (see VersionBlock.h) from its values. Everything is
// constexpr so that the client's own block is built by the compiler and placed
// into the program file as plain bytes.
namespace VersionBlockWriter {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint32_t FixedSignature = 0xFEEF04BD;
inline constexpr std::uint32_t FixedStructureVersion = 0x00010000;
inline constexpr std::uint32_t FileTypeApplication = 1;

struct Version {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t build = 0;
    std::uint16_t revision = 0;
};

struct Node {
    std::u16string_view key;
    bool text = true;
    Bytes value;
    std::vector<Node> children;
};

struct StringEntry {
    std::u16string_view key;
    std::u16string_view value;
};

constexpr void AppendWord(Bytes& out, std::uint16_t word)
{
    out.push_back(static_cast<std::uint8_t>(word & 0xff));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

constexpr void AppendDword(Bytes& out, std::uint32_t dword)
{
    AppendWord(out, static_cast<std::uint16_t>(dword & 0xffff));
    AppendWord(out, static_cast<std::uint16_t>(dword >> 16));
}

constexpr void AlignTo32Bits(Bytes& out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}

// UTF-16LE with its terminating zero.
constexpr Bytes TextValue(std::u16string_view text)
{
    Bytes bytes;
    for (const char16_t unit : text)
        AppendWord(bytes, unit);
    AppendWord(bytes, 0);
    return bytes;
}

// The 13 fields of the fixed part; flags, OS, subtype and date are zero.
constexpr Bytes FixedPart(Version file, Version product)
{
    Bytes bytes;
    AppendDword(bytes, FixedSignature);
    AppendDword(bytes, FixedStructureVersion);
    AppendDword(bytes, (std::uint32_t{file.major} << 16) | file.minor);
    AppendDword(bytes, (std::uint32_t{file.build} << 16) | file.revision);
    AppendDword(bytes, (std::uint32_t{product.major} << 16) | product.minor);
    AppendDword(bytes, (std::uint32_t{product.build} << 16) | product.revision);
    AppendDword(bytes, 0x3F); // flags mask
    AppendDword(bytes, 0);    // flags
    AppendDword(bytes, 0);    // OS
    AppendDword(bytes, FileTypeApplication);
    AppendDword(bytes, 0); // subtype
    AppendDword(bytes, 0); // date, high part
    AppendDword(bytes, 0); // date, low part
    return bytes;
}

constexpr void Write(const Node& node, Bytes& out)
{
    const std::size_t start = out.size();
    AppendWord(out, 0); // total length, filled in below
    AppendWord(out, static_cast<std::uint16_t>(node.text ? node.value.size() / 2 : node.value.size()));
    AppendWord(out, node.text ? 1 : 0);
    for (const char16_t unit : node.key)
        AppendWord(out, unit);
    AppendWord(out, 0);
    AlignTo32Bits(out);
    out.insert(out.end(), node.value.begin(), node.value.end());
    for (const Node& child : node.children) {
        AlignTo32Bits(out);
        Write(child, out);
    }
    const std::size_t length = out.size() - start;
    out[start] = static_cast<std::uint8_t>(length & 0xff);
    out[start + 1] = static_cast<std::uint8_t>((length >> 8) & 0xff);
}

// A block as the Windows resource compiler lays it out: the fixed part, one
// string table for language and codePage and, when wanted, a translation table
// naming that pair.
constexpr Bytes Build(Version file, Version product, std::u16string_view tableKey,
                      const std::vector<StringEntry>& strings, std::uint16_t language, std::uint16_t codePage,
                      bool withTranslation)
{
    Node table{tableKey, true, {}, {}};
    for (const StringEntry& entry : strings)
        table.children.push_back(Node{entry.key, true, TextValue(entry.value), {}});
    Node root{u"VS_VERSION_INFO", false, FixedPart(file, product), {}};
    root.children.push_back(Node{u"StringFileInfo", true, {}, {std::move(table)}});
    if (withTranslation) {
        Bytes translation;
        AppendWord(translation, language);
        AppendWord(translation, codePage);
        Node translationNode{u"Translation", false, std::move(translation), {}};
        root.children.push_back(Node{u"VarFileInfo", true, {}, {std::move(translationNode)}});
    }
    Bytes out;
    Write(root, out);
    return out;
}

// Copies what make() returns into an array of its exact size, which make() must give as Size.
template <std::size_t Size, typename Maker>
constexpr std::array<std::uint8_t, Size> Freeze(Maker make)
{
    const Bytes bytes = make();
    std::array<std::uint8_t, Size> frozen{};
    for (std::size_t i = 0; i < Size && i < bytes.size(); ++i)
        frozen[i] = bytes[i];
    return frozen;
}

} // namespace VersionBlockWriter
