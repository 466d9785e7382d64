/*
 * Times the client's storing, reading back and converting of attachment and note bytes against a
 * raw ODBC or plain-copy floor. Each case prepares its input outside the clock, builds a floor
 * variant and a client variant in that order, and hands both to RunInterleaved; the row helpers
 * rely on that order, taking figures[0] as the floor and figures[1] as the client. The store and
 * read cases work on one scratch issue in the Issues100k database, so they must run one after
 * another and leave that issue empty. Results are checked in a separate step after the run, and a
 * failed check marks the row.
 */
#include "cases/Cases.h"

#include "floor/FloorOperations.h"
#include "floor/RawOdbc.h"
#include "support/BenchDatabase.h"
#include "support/Rounds.h"

#include "db/HexCodec.h"
#include "db/ProfileStore.h"
#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/ContentColumn.h"
#include "model/IssueFileList.h"
#include "model/NoteContent.h"
#include "model/Statements.h"
#include "model/TableNames.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <cstring>

using BenchDatabase::Narrow;

namespace {

// Limits handed to the table with each row. Store and read each have their own time limit but
// share MemoryGoal, which goes with peaks expressed as multiples of the content size.
constexpr double StoreTimeGoal = 1.05;
constexpr double ReadTimeGoal = 1.1;
constexpr double MemoryGoal = 4;
constexpr double HexGoal = 2;
constexpr double NoteTextGoal = 2;
constexpr qsizetype MiB = 1024 * 1024;

// The fixed seed gives the same bytes on each call, so separate calls of one size can be compared.
// Whole 32-bit words are filled: size should be a multiple of 4, or the last one to three bytes
// stay zero.
std::vector<unsigned char> RandomBytes(qsizetype size)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    QRandomGenerator generator(4242);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / qsizetype(sizeof(quint32)));
    return bytes;
}

// Makes a deep copy, so the block stays valid and can be changed without touching the vector.
QByteArray AsBlock(const std::vector<unsigned char>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Removes the benchmark's own attachments and waits for the server's purge, so
// that the next store does not race the cleaning of the last one.
bool RemoveScratchFiles(const Floor::Link& link, quint32 scratch)
{
    // Opens a connection of its own, apart from the ones being measured. The && chain stops at the
    // first failure, so true means that the rows were deleted and the purge wait was accepted too.
    RawOdbc::Connection connection(link.connectionString, link.sessionSetUp);
    return connection.IsOpen() &&
           RawOdbc::Query(connection.Handle(),
                          "DELETE FROM `IssueFile` WHERE `issue_id` = " + std::to_string(scratch) + ";")
               .Succeeded() &&
           RawOdbc::Query(connection.Handle(), "SET GLOBAL innodb_max_purge_lag_wait = 0;").Succeeded();
}

// The one stored scratch attachment, read back by the floor and compared.
bool StoredAs(const Floor::Link& link, const std::string& query, const std::vector<unsigned char>& bytes)
{
    // Exactly one file must come back: a row left over from an earlier store fails the check just
    // as wrong bytes do.
    std::vector<Floor::Content> files;
    return Floor::Files(link, query, files) && files.size() == 1 && files.front().bytes == bytes;
}

// Prepares the four statements of the floor's store before the clock starts. No content is given
// to the insert here; StoreFile receives the bytes separately.
Floor::StoreStatements FloorStoreStatements(quint32 scratch, quint32 size)
{
    const std::string insert =
        Narrow(FormatSQL(Sql::InsertFile, TableName::File, scratch, quint32(1), QStringLiteral("random.bin"), size));
    // The new row's id is known only after the insert. The statement is therefore formatted with
    // the one-digit id 0 and its last two characters are cut below, which fits only a text that
    // ends in the id and one closing character.
    const QString modified = FormatSQL(Sql::SelectModified, TableName::File, quint32(0));
    return Floor::StoreStatements{Narrow(FormatSQL(Sql::SelectMaxAllowedPacket)), insert,
                                  Narrow(FormatSQL(Sql::SelectLastInsertId, TableName::File)),
                                  Narrow(modified.left(modified.size() - 2))};
}

// One measurement gives two rows, time and memory, and a failure of either variant marks both.
// Peaks are divided by the content size so that sizes compare: a peak of 16 MiB for a 4 MiB file
// is shown as 4.
void AddRows(ResultTable& table, const std::string& label, const std::vector<Figures>& figures, double timeGoal,
             qsizetype size)
{
    const bool failed = figures[0].failed || figures[1].failed;
    table.AddTimes(label + ": time", figures[0].medianSeconds, figures[0].minimumSeconds, figures[1].medianSeconds,
                   figures[1].minimumSeconds, timeGoal, failed);
    table.AddMemory(label + ": peak memory over baseline", figures[0].medianPeakBytes / double(size),
                    figures[1].medianPeakBytes / double(size), MemoryGoal, failed);
}

// Each run inserts one file into the scratch issue; the step after it reads the file back,
// compares it and deletes it, so the next run starts from an empty issue.
void StoreCase(ResultTable& table, const CaseOptions& options, qsizetype size)
{
    const BenchDatabase::Database& database = BenchDatabase::Issues100k;
    const quint32 scratch = BenchDatabase::ScratchIssue(database);
    BenchDatabase::Use(database);
    // FloorLink takes no database argument, so it has to follow Use, or the floor could be
    // measured against another database than the client.
    const Floor::Link link = BenchDatabase::FloorLink();
    const std::string readBack = Narrow(FormatSQL(Sql::SelectFiles, ContentReadLimit(), TableName::File, scratch));
    const std::vector<unsigned char> bytes = RandomBytes(size);
    const QByteArray block = AsBlock(bytes);
    const Floor::StoreStatements statements = FloorStoreStatements(scratch, quint32(size));
    CIssueUserItem author;
    author.SetID(1);
    author.SetFullName(QStringLiteral("User 001"));
    CIssueFileItem file;
    file.m_nIssueID = scratch;
    file.SetAuthor(&author);
    file.SetFileName(QStringLiteral("random.bin"));
    file.m_nSize = quint32(size);
    file.SetContent(&block);
    RemoveScratchFiles(link, scratch);
    const auto readBackAndRemove = [&] {
        const bool same = StoredAs(link, readBack, bytes);
        // The removal stands first in the && so that it happens even when the comparison failed;
        // otherwise one bad round would leave a row that spoils the following ones.
        return RemoveScratchFiles(link, scratch) && same;
    };
    const std::vector<Variant> variants{
        {"floor", [&] { return Floor::StoreFile(link, statements, bytes) != 0; }, readBackAndRemove},
        {"client",
         [&] {
             CIssueFileList list;
             return list.InsertIssueFile(file) && file.m_nID != 0;
         },
         readBackAndRemove},
    };
    // Sizes above 4 MiB run half the rounds but at least 5: with the default 21 the 16 MiB case
    // runs 10, and with --rounds 1 it still runs 5.
    const int rounds = size > 4 * MiB ? std::max(5, options.rounds / 2) : options.rounds;
    AddRows(table, "Store " + std::to_string(size / MiB) + " MiB", RunInterleaved(variants, rounds, true),
            StoreTimeGoal, size);
}

// Stores one file through the floor, then lets both variants read that same row, so only the
// reading differs. The row stays in place for all rounds and is removed at the end.
void ReadBackCase(ResultTable& table, const CaseOptions& options, qsizetype size)
{
    const BenchDatabase::Database& database = BenchDatabase::Issues100k;
    const quint32 scratch = BenchDatabase::ScratchIssue(database);
    BenchDatabase::Use(database);
    // The whole file is read with the issue, as after the user raised the limit to its size.
    const QString limitKey = QStringLiteral("contentlimit");
    // Written before the query below is formatted, because ContentReadLimit() becomes part of the
    // floor's statement.
    WriteProfileString(Profile::Section, limitKey, QString::number(size));
    // Runs on the early return as well as at the end, so a later case does not read with this
    // case's limit.
    const auto defaultLimit = qScopeGuard([&] { WriteProfileString(Profile::Section, limitKey, QString()); });
    const Floor::Link link = BenchDatabase::FloorLink();
    const std::string query = Narrow(FormatSQL(Sql::SelectFiles, ContentReadLimit(), TableName::File, scratch));
    const std::vector<unsigned char> bytes = RandomBytes(size);
    RemoveScratchFiles(link, scratch);
    // Without a stored file there is nothing to time: the table gets a note in place of figures
    // and no variant runs.
    if (!Floor::StoreFile(link, FloorStoreStatements(scratch, quint32(size)), bytes)) {
        table.AddNote("Read back " + std::to_string(size / MiB) + " MiB", "store failed", "", "");
        return;
    }
    // Both results live outside the timed calls, so that the check can look at them. The check
    // then empties them, outside the run, and the next round does not add to or free an old 16 MiB
    // result.
    std::vector<Floor::Content> floorFiles;
    CIssueFileList clientFiles;
    const std::vector<Variant> variants{
        {"floor", [&] { return Floor::Files(link, query, floorFiles) && floorFiles.size() == 1; },
         [&] {
             const bool same = floorFiles.front().bytes == bytes;
             floorFiles.clear();
             return same;
         }},
        {"client", [&] { return clientFiles.LoadIssueFiles(scratch, nullptr) && clientFiles.GetSize() == 1; },
         [&] {
             const QByteArray* content = clientFiles.GetAt(0)->GetContent();
             // Missing content counts as a mismatch, and the size is compared first so that memcmp
             // does not read past a shorter block.
             const bool same = content && content->size() == size &&
                               std::memcmp(content->constData(), bytes.data(), bytes.size()) == 0;
             clientFiles.RemoveAll();
             return same;
         }},
    };
    const int rounds = size > 4 * MiB ? std::max(5, options.rounds / 2) : options.rounds;
    AddRows(table, "Read back " + std::to_string(size / MiB) + " MiB", RunInterleaved(variants, rounds, true),
            ReadTimeGoal, size);
    RemoveScratchFiles(link, scratch);
}

// The client's one encoder (every note statement) and its one decoder (HexToBinary), beside the floor's table look-ups.
void HexCase(ResultTable& table, const CaseOptions& options)
{
    constexpr qsizetype Size = 16 * MiB;
    const std::vector<unsigned char> bytes = RandomBytes(Size);
    // Each byte becomes two digits: 16 MiB of content needs 32 MiB as narrow characters and 64 MiB
    // as UTF-16 units. All buffers are allocated once, so the rounds measure conversion and not
    // allocation.
    std::vector<char> narrow(2 * Size);
    std::vector<char16_t> wide(2 * Size);
    std::vector<unsigned char> decoded(Size);
    // Both digit buffers are filled up front, so the decoders have valid input whatever the
    // encoder rounds do.
    RawOdbc::EncodeHex(bytes.data(), Size, narrow.data());
    WriteHexDigits(bytes.data(), Size, wide.data());
    // The output is zeroed after each comparison, because both decoders share it: one that wrote
    // nothing would otherwise pass on the previous run's bytes. As the client decodes digits its
    // own encoder wrote, this check covers that encoder too.
    const auto same = [&] {
        const bool equal = decoded == bytes;
        std::fill(decoded.begin(), decoded.end(), 0);
        return equal;
    };
    const std::vector<Variant> encoders{
        {"floor",
         [&] {
             RawOdbc::EncodeHex(bytes.data(), Size, narrow.data());
             return true;
         },
         {}},
        {"client",
         [&] {
             WriteHexDigits(bytes.data(), Size, wide.data());
             return true;
         },
         {}},
    };
    const std::vector<Variant> decoders{
        {"floor",
         [&] {
             RawOdbc::DecodeHex(narrow.data(), Size, decoded.data());
             return true;
         },
         same},
        // The client's decoder takes the UTF-16 digits of its statements (contents come back as bytes).
        {"client",
         [&] {
             ReadHexDigitUnits(reinterpret_cast<const char*>(wide.data()), Size, decoded.data());
             return true;
         },
         same},
    };
    // Billions of content bytes per second, not of digits: 16 MiB in 4 ms gives about 4.19.
    const auto rate = [](const Figures& figures) { return double(Size) / figures.medianSeconds / 1e9; };
    const std::vector<Figures> encoded = RunInterleaved(encoders, options.rounds, false);
    table.AddThroughput("Hex encode (bytes in per second)", rate(encoded[0]), rate(encoded[1]), HexGoal);
    const std::vector<Figures> decodedFigures = RunInterleaved(decoders, options.rounds, false);
    table.AddThroughput(std::string("Hex decode (bytes out per second)") +
                            (decodedFigures[1].failed ? " WRONG RESULT" : ""),
                        rate(decodedFigures[0]), rate(decodedFigures[1]), HexGoal);
}

// A note's bytes become its text on every click: the client's conversion beside a
// plain copy of the same units, over a thousand notes of 16 KiB each (sizes the
// allocator serves from its heap, as it does for the notes of a thread).
void NoteTextCase(ResultTable& table, const CaseOptions& options)
{
    constexpr qsizetype NoteBytes = 16 * 1024;
    constexpr int Notes = 1024;
    std::vector<QByteArray> contents;
    for (int index = 0; index < Notes; ++index) {
        QByteArray content = AsBlock(RandomBytes(NoteBytes));
        // Random units hold zeros; the note's text ends only at its terminator.
        for (qsizetype unit = 0; unit + 1 < NoteBytes; unit += 2) {
            if (content[unit] == 0 && content[unit + 1] == 0)
                content[unit] = 'x';
        }
        // The last unit becomes the terminator, leaving 8192 - 1 = 8191 units of text, the length
        // the floor copies.
        content[NoteBytes - 2] = content[NoteBytes - 1] = 0;
        contents.push_back(std::move(content));
    }
    // The texts are kept between rounds for the comparison, so from the second round on each
    // assignment also frees the previous string, for both variants alike.
    std::vector<QString> floorTexts(Notes);
    std::vector<QString> clientTexts(Notes);
    const std::vector<Variant> variants{
        {"floor",
         [&] {
             for (int index = 0; index < Notes; ++index)
                 floorTexts[size_t(index)] = QString::fromUtf16(
                     reinterpret_cast<const char16_t*>(contents[size_t(index)].constData()), NoteBytes / 2 - 1);
             return true;
         },
         {}},
        {"client",
         [&] {
             for (int index = 0; index < Notes; ++index)
                 clientTexts[size_t(index)] = NoteTextFromContent(contents[size_t(index)]);
             return true;
         },
         [&] { return clientTexts == floorTexts; }},
    };
    const std::vector<Figures> figures = RunInterleaved(variants, options.rounds, false);
    // All notes together are 16 KiB * 1024 = 16 MiB, so a median of 2 ms gives about 8.39 billion
    // bytes per second.
    const auto rate = [](const Figures& figure) { return double(NoteBytes) * Notes / figure.medianSeconds / 1e9; };
    table.AddThroughput(std::string("Note text from its bytes (bytes in per second)") +
                            (figures[1].failed ? " WRONG RESULT" : ""),
                        rate(figures[0]), rate(figures[1]), NoteTextGoal);
}

} // namespace

// Store cases come first and clear the scratch issue behind them; the last two cases work in
// memory and need no server.
void RunContentCases(ResultTable& table, const CaseOptions& options)
{
    for (const qsizetype size : {1 * MiB, 4 * MiB, 16 * MiB})
        StoreCase(table, options, size);
    for (const qsizetype size : {1 * MiB, 4 * MiB, 16 * MiB})
        ReadBackCase(table, options, size);
    HexCase(table, options);
    NoteTextCase(table, options);
}
