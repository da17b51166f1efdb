// Damaged archives: each corrupting edit must fail cleanly (no table, or no entry), never read
// out of bounds or allocate what the file cannot back.
#include <gtest/gtest.h>

#include <functional>

#include "core/archive_test_util.h"
#include "writers/archive_writer.h"

using archive_test::Content;
using archive_test::OpenedArchive;

namespace {

// Builds small valid archives in memory, damages them and checks how the reader copes. The lists
// of header and table edits go through ExpectRejected, where the archive as a whole must refuse to
// open. Damage to one record or one stream is checked entry by entry instead, since there the
// archive must still open. Records and raw tables are changed in the writer before Finish;
// finished bytes are changed afterwards, at offsets counted from the end of the 46-byte header.
uint32_t GetU32(const std::string& s, size_t at) {
    uint32_t v = 0;
    // Starts at the highest byte, so the bytes 34 12 00 00 give 0x1234. The cast to uint8_t keeps
    // a char of 0x80 or more from being sign-extended over the bits already gathered.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
    return v;
}

void PutU32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

// The field at 30 counts from the end of the 46-byte header: a stored 100 means the table begins
// at byte 146.
size_t TableStart(const std::string& s) { return GetU32(s, 30) + 46; }

std::string Sample(uint32_t version = 0x0200) {
    ArchiveWriter writer(version);
    writer.Add("data\\one.txt", Content(500, 1));
    writer.Add("data\\two.act", Content(3000, 2));
    return writer.Finish();
}

using Edit = std::function<void(std::string&)>;
struct EditCase {
    const char* what;
    Edit edit;
};

// Each case edits its own copy of the good bytes, so edits never add up. A refused archive must
// also list no entries and find nothing by name, which shows that a failed Open leaves no
// half-read table behind.
void ExpectRejected(const std::string& good, const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        std::string bytes = good;
        c.edit(bytes);
        OpenedArchive archive(bytes);
        EXPECT_FALSE(archive.ok) << c.what;
        EXPECT_TRUE(archive.pak->GetEntries().empty()) << c.what;
        EXPECT_EQ(archive.Read("data\\one.txt"), std::nullopt) << c.what;
    }
}

// The length is worked out from the bytes as they stand before the cut, so a case can place it
// relative to the table. The returned edit holds its own copy of the function and may outlive this
// call.
Edit Truncate(std::function<size_t(const std::string&)> length) {
    return [length](std::string& s) { s.resize(length(s)); };
}

}  // namespace

// The table opens with its stream length, then the inflated length at +4, then the stream from +8
// to the end of the file. Two edits aim at 32-bit wrapping: a total of 6 less the fixed 7 gives -1
// when the base is 0, and a position of 0xFFFFFFF0 plus 46 comes round to 30, which lies inside
// the file.
TEST(ArchiveMalformed, CurrentLayoutHeaderAndTableEdits) {
    ExpectRejected(
        Sample(),
        {
            {"empty file", Truncate([](auto&) { return 0; })},
            {"short header", Truncate([](auto&) { return 45; })},
            {"header only", Truncate([](auto&) { return 46; })},
            {"cut in contents", Truncate([](auto& s) { return TableStart(s) - 100; })},
            {"cut in table sizes", Truncate([](auto& s) { return TableStart(s) + 5; })},
            {"cut in table stream", Truncate([](auto& s) { return s.size() - 3; })},
            {"count past the table", [](auto& s) { PutU32(s, 38, 1000); }},
            {"count wraps below zero", [](auto& s) { PutU32(s, 38, 6); }},
            {"table position past the file", [](auto& s) { PutU32(s, 30, static_cast<uint32_t>(s.size())); }},
            {"table position wraps", [](auto& s) { PutU32(s, 30, 0xFFFFFFF0u); }},
            {"stream length past the file", [](auto& s) { PutU32(s, TableStart(s), 0x7FFFFFFFu); }},
            {"huge inflated length", [](auto& s) { PutU32(s, TableStart(s) + 4, 0xFFFFFFF0u); }},
            {"inflated length too small", [](auto& s) { PutU32(s, TableStart(s) + 4, 4); }},
            {"garbage stream", [](auto& s) { std::fill(s.begin() + TableStart(s) + 8, s.end(), '\xAB'); }},
        });
}

TEST(ArchiveMalformed, CurrentLayoutRecordText) {
    // A record is a name, its zero, and 17 bytes of fields. The second case has only 10 bytes
    // after the zero; its explicit length of 7 keeps that zero in the string. The last two cases
    // pin the longest accepted name at 251 bytes.
    struct Case {
        const char* what;
        std::string table;
        bool opens;
    } cases[] = {
        {"name without its zero", "data\\abc", false},
        {"record cut short", std::string("data\\a\0", 7) + "0123456789", false},
        {"name of 252 bytes", std::string(252, 'n') + std::string(18, '\0'), false},
        {"name of 251 bytes", std::string(251, 'n') + std::string(18, '\0'), true},
    };
    for (const Case& c : cases) {
        ArchiveWriter writer;
        writer.SetRawTable(c.table);
        // A total of 8 less base 0 less 7 announces exactly one record, so the reader must parse
        // the raw text.
        writer.SetCounts(0, 8);
        OpenedArchive archive(writer.Finish());
        EXPECT_EQ(archive.ok, c.opens) << c.what;
    }
}

TEST(ArchiveMalformed, BadRecordsFailTheirReadOnly) {
    struct Case {
        const char* what;
        std::function<void(ArchiveRecord&)> edit;
    } cases[] = {
        {"offset past the file", [](ArchiveRecord& r) { r.offset = 1u << 20; }},
        {"offset wraps", [](ArchiveRecord& r) { r.offset = 0xFFFFFFF0u; }},
        {"stored size past the file", [](ArchiveRecord& r) { r.storedSize = 0xFFFFFFF0u; }},
        {"real size no stream can make", [](ArchiveRecord& r) { r.realSize = 0xFFFFFFF0u; }},
        {"stream longer than the stored bytes", [](ArchiveRecord& r) { r.packedSize = r.storedSize + 1; }},
        {"plain copy longer than its bytes",
         [](ArchiveRecord& r) { r.flags = 0, r.realSize = r.packedSize + 1; }},
    };
    for (const Case& c : cases) {
        ArchiveWriter writer;
        writer.Add("data\\one.txt", Content(500, 1));
        writer.Add("data\\two.txt", Content(300, 2));
        // The record is changed before Finish writes the table, so the table itself stays well
        // formed and only the values in this one record are wrong. The untouched second entry must
        // still read in full.
        c.edit(writer.Records()[0]);
        OpenedArchive archive(writer.Finish());
        ASSERT_TRUE(archive.ok) << c.what;
        EXPECT_EQ(archive.Read("data\\one.txt"), std::nullopt) << c.what;
        EXPECT_EQ(archive.Read("data\\two.txt"), Content(300, 2)) << c.what;
    }
}

TEST(ArchiveMalformed, DamagedStreamKeepsWhatInflatedWithinTheSize) {
    ArchiveWriter writer;
    writer.Add("data\\short.txt", Content(500, 1));
    writer.Add("data\\broken.txt", Content(500, 2));
    writer.Records()[0].realSize = 10;  // more content than room: cut at the real size
    // Copied once the entry is added, because its offset is needed to find the stream in the
    // finished bytes.
    const ArchiveRecord broken = writer.Records()[1];
    std::string bytes = writer.Finish();
    // Entry offsets leave out the header, hence the 46. Thirty bytes are overwritten from 20 bytes
    // into the stream, so its start still inflates.
    std::fill_n(bytes.begin() + 46 + broken.offset + 20, 30, '\x5A');
    OpenedArchive archive(bytes);
    ASSERT_TRUE(archive.ok);
    EXPECT_EQ(archive.Read("data\\short.txt"), Content(500, 1).substr(0, 10));
    const auto damaged = archive.Read("data\\broken.txt");
    ASSERT_TRUE(damaged.has_value());
    // Only the length is checked: the entry keeps its real size of 500 although the stream breaks
    // off early.
    EXPECT_EQ(damaged->size(), 500u);
}

// The fast inflater refuses a stream outright where zlib keeps what came before the fault.
TEST(ArchiveMalformed, RefusedStreamsStillKeepTheirInflatedPrefix) {
    ArchiveWriter writer;
    writer.Add("data\\checksum.txt", Content(4000, 3));
    writer.Add("data\\tail.txt", Content(4000, 4));
    const ArchiveRecord checksum = writer.Records()[0], tail = writer.Records()[1];
    std::string bytes = writer.Finish();
    // A zlib stream ends in a four-byte checksum of its content. Changing the last byte spoils
    // only that, so all 4000 bytes are still expected.
    bytes[46 + checksum.offset + checksum.packedSize - 1] ^= 0x55;
    // Overwrites the bytes from 24 to 5 before the end, leaving the four checksum bytes alone, so
    // the fault lies in the compressed data itself.
    std::fill_n(bytes.begin() + 46 + tail.offset + tail.packedSize - 24, 20, '\xFF');
    OpenedArchive archive(bytes);
    ASSERT_TRUE(archive.ok);
    EXPECT_EQ(archive.Read("data\\checksum.txt"), Content(4000, 3));
    const auto cut = archive.Read("data\\tail.txt");
    ASSERT_TRUE(cut.has_value());
    ASSERT_EQ(cut->size(), 4000u);
    // The damage sits in the last few dozen bytes of output; all before it inflated.
    EXPECT_EQ(cut->substr(0, 3000), Content(4000, 4).substr(0, 3000));
}

TEST(ArchiveMalformed, OldLayoutEdits) {
    for (uint32_t version : {0x0100u, 0x0102u}) {
        SCOPED_TRACE(version);
        ExpectRejected(
            Sample(version),
            {
                {"cut in the table", Truncate([](auto& s) { return s.size() - 1; })},
                {"count past the table", [](auto& s) { PutU32(s, 38, 50); }},
                {"name field past the table", [](auto& s) { PutU32(s, TableStart(s), 0xFFFFFFF0u); }},
                {"name field misaligned",
                 [](auto& s) { PutU32(s, TableStart(s), GetU32(s, TableStart(s)) - 1); }},
                {"no archive at all", [](auto& s) { s.assign(200, '\0'); }},
            });
        ArchiveWriter writer(version);
        writer.Add(std::string(300, 'n'), "x");  // a name longer than any table allows
        EXPECT_FALSE(OpenedArchive(writer.Finish()).ok);
    }
}
