// The client's version information, carried in every program file that links
// this object (the client and its test programs) and read back by the About box.
// Its numbers and names come from project() in the top CMakeLists.txt.
#include "platform/Product.h"
#include "platform/VersionBlock.h"
#include "platform/VersionBlockWriter.h"

namespace {

constexpr VersionBlockWriter::Version ClientVersion{Product::VersionMajor, Product::VersionMinor, Product::VersionPatch,
                                                    Product::VersionTweak};
constexpr std::uint16_t Language = 0x0409; // English (United States)
constexpr std::uint16_t CodePage = 0x04E4; // 1252

constexpr VersionBlockWriter::Bytes MakeBlock()
{
    return VersionBlockWriter::Build(ClientVersion, ClientVersion, u"040904E4",
                                     {
                                         {u"Comments", Product::Description},
                                         {u"CompanyName", Product::Company},
                                         {u"FileDescription", Product::Name},
                                         {u"FileVersion", Product::VersionText},
                                         {u"InternalName", Product::Name},
                                         {u"LegalCopyright", Product::Copyright},
                                         {u"OriginalFilename", Product::ProgramName},
                                         {u"ProductName", Product::Name},
                                         {u"ProductVersion", Product::VersionText},
                                     },
                                     Language, CodePage, true);
}

// A constant of its own: Clang 14 does not take the call as a template argument.
constexpr std::size_t BlockSize = MakeBlock().size();

alignas(4) constexpr auto QuilletVersionBlock
    __attribute__((section(QUILLET_VERSION_SECTION), used)) = VersionBlockWriter::Freeze<BlockSize>(MakeBlock);

} // namespace
