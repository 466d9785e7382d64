// The client's version information, carried in every program file that links
// this object (the client and its test programs) and read back by the About box.
#include "platform/VersionBlock.h"
#include "platform/VersionBlockWriter.h"

namespace {

constexpr VersionBlockWriter::Version FileVersion{1, 0, 0, 0};
constexpr VersionBlockWriter::Version ProductVersion{1, 0, 0, 0};
constexpr std::uint16_t Language = 0x0409; // English (United States)
constexpr std::uint16_t CodePage = 0x04E4; // 1252

constexpr VersionBlockWriter::Bytes MakeBlock()
{
    return VersionBlockWriter::Build(FileVersion, ProductVersion, u"040904E4",
                                     {
                                         {u"Comments", u"Issue tracking client"},
                                         {u"CompanyName", u"Orvane"},
                                         {u"FileDescription", u"Quillet"},
                                         {u"FileVersion", u"1.00"},
                                         {u"InternalName", u"Quillet"},
                                         {u"LegalCopyright", u"Copyright (C) Orvane"},
                                         {u"OriginalFilename", u"quillet"},
                                         {u"ProductName", u"Quillet"},
                                         {u"ProductVersion", u"1.00"},
                                     },
                                     Language, CodePage, true);
}

alignas(4) constexpr auto QuilletVersionBlock __attribute__((section(QUILLET_VERSION_SECTION), used)) =
    VersionBlockWriter::Freeze<MakeBlock().size()>(MakeBlock);

} // namespace
