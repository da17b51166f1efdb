// The archive reader on archives from our writer: layouts, flags, ciphers, header checks.
#include "core/archive.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "core/archive_cipher.h"
#include "core/archive_test_util.h"
#include "core/des.h"
#include "writers/archive_writer.h"

using archive_test::Content;
using archive_test::OpenedArchive;

namespace {

// Writes archives with ArchiveWriter, reopens them from a temporary file and compares what comes
// back with the content generated from the same size and seed. The first tests cover the path from
// name lookup through deciphering and inflating; later ones change counts, flags and sizes in the
// writer before Finish to show which field decides what. The last part drives the file mapping
// under the archive with a small view limit. That limit is shared by the whole process, so the
// tests that set it put it back to 0.
const size_t kSizes[] = {0, 1, 7, 8, 16, 159, 160, 161, 5000, 70000};

std::string NameOf(size_t size) { return "data\\Sub\\File" + std::to_string(size) + ".bin"; }

void ExpectRoundTrip(uint32_t version, ArchiveCipher cipher, bool compress) {
    // The enum class is turned into an int because it has no stream output of its own.
    SCOPED_TRACE(testing::Message() << "version " << std::hex << version << " cipher " << int(cipher)
                                    << " zlib " << compress);
    ArchiveWriter writer(version);
    // The sizes sit around two limits: 8 bytes, one cipher block, and 160 bytes, the twenty blocks
    // that mode B covers at most. Size 7 has no whole block, and 161 has one byte beyond the
    // twenty.
    for (size_t size : kSizes)
        writer.Add(NameOf(size), Content(size, static_cast<unsigned>(size)), compress, cipher);
    writer.Add("data\\texture\\ground.gnd", Content(300, 9), compress, cipher);  // mode B in old layouts
    OpenedArchive archive(writer.Finish());
    ASSERT_TRUE(archive.ok);
    EXPECT_EQ(archive.pak->GetEntryCount(), std::size(kSizes) + 1);
    for (size_t size : kSizes)
        EXPECT_EQ(archive.Read(NameOf(size)), Content(size, static_cast<unsigned>(size))) << size;
    // Added in lower case and asked for in upper case, so the lookup has to ignore case in the old
    // layouts too.
    EXPECT_EQ(archive.Read("DATA\\TEXTURE\\GROUND.GND"), Content(300, 9));
}

}  // namespace

// Runs 30 combinations. 0x02FF shows that the low byte does not matter in the current layout,
// while the old layout is taken up to 0x0103.
TEST(Archive, EveryLayoutCipherAndFlagReadsBack) {
    for (uint32_t version : {0x0200u, 0x02FFu, 0x0100u, 0x0101u, 0x0103u})
        for (ArchiveCipher cipher : {ArchiveCipher::None, ArchiveCipher::A, ArchiveCipher::B})
            for (bool compress : {true, false}) ExpectRoundTrip(version, cipher, compress);
}

TEST(Archive, LookupIgnoresCaseButNotSlashes) {
    ArchiveWriter writer;
    writer.Add("data\\sprite\\x.spr", "abc");
    OpenedArchive archive(writer.Finish());
    ASSERT_TRUE(archive.ok);
    EXPECT_EQ(archive.Read("Data\\Sprite\\X.SPR"), "abc");
    // Only case is folded. A forward slash makes a different name, so callers must use backslashes
    // as stored.
    EXPECT_EQ(archive.Read("data/sprite/x.spr"), std::nullopt);
    EXPECT_NE(archive.pak->Find(CHashedName("data\\sprite\\x.spr")), nullptr);
    EXPECT_EQ(archive.pak->Find(CHashedName("data\\sprite\\y.spr")), nullptr);
}

// "b[", "a|" and "c:" hash alike: the search lands on the hash, the name decides; a name listed
// twice finds its first record.
TEST(Archive, NamesOfOneHashAreToldApart) {
    ArchiveWriter writer;
    // Added out of order and with a repeat, so neither the order of adding nor the hash alone can
    // give the expected answers.
    writer.Add("data\\b[.txt", "second");
    writer.Add("data\\a|.txt", "first");
    writer.Add("data\\b[.txt", "again");
    OpenedArchive archive(writer.Finish());
    ASSERT_TRUE(archive.ok);
    // These are the premises of the test: if the hashes differed, the checks below would pass
    // without any name being compared.
    ASSERT_EQ(CHashedName("data\\b[.txt").GetHash(), CHashedName("data\\a|.txt").GetHash());
    ASSERT_EQ(CHashedName("data\\c:.txt").GetHash(), CHashedName("data\\a|.txt").GetHash());
    EXPECT_EQ(archive.Read("data\\a|.txt"), "first");
    EXPECT_EQ(archive.Read("data\\B[.txt"), "second");
    // Its hash is present but its name is not, so a match on the hash alone would wrongly return a
    // record.
    EXPECT_EQ(archive.pak->Find(CHashedName("data\\c:.txt")), nullptr);
}

TEST(Archive, HeaderChecks) {
    ArchiveWriter writer;
    writer.Add("data\\a.txt", "a");
    const std::string good = writer.Finish();
    for (size_t i = 0; i < 16; ++i) {
        std::string bad = good;
        // Flipping 0x20 swaps the case of an ASCII letter, so the signature has to match exactly,
        // case included.
        bad[i] ^= 0x20;
        EXPECT_FALSE(OpenedArchive(bad).ok) << "magic byte " << i;
    }
    for (uint32_t version : {0x0000u, 0x0300u, 0x0401u}) {
        ArchiveWriter w(version);
        w.Add("data\\a.txt", "a");
        EXPECT_FALSE(OpenedArchive(w.Finish()).ok) << version;
    }
    // An old layout past 0x0103 fails when it reaches its first entry, so only an empty one opens.
    ArchiveWriter emptyNewer(0x0104);
    EXPECT_TRUE(OpenedArchive(emptyNewer.Finish()).ok);
    ArchiveWriter newer(0x0104);
    newer.Add("data\\a.txt", "a");
    EXPECT_FALSE(OpenedArchive(newer.Finish()).ok);
}

TEST(Archive, CountIsTotalMinusBaseMinusSeven) {
    ArchiveWriter writer;
    for (int i = 0; i < 5; ++i) writer.Add("data\\" + std::to_string(i), "x");
    // 10 - 0 - 7 = 3, so the reader stops after three records although the table holds five.
    writer.SetCounts(0, 10);
    OpenedArchive archive(writer.Finish());
    ASSERT_TRUE(archive.ok);
    EXPECT_EQ(archive.pak->GetEntryCount(), 3u);
    EXPECT_EQ(archive.pak->GetEntries().size(), 3u);
}

TEST(Archive, FlagsDecideTheSteps) {
    ArchiveWriter writer;
    writer.Add("data\\both.bin", Content(500, 1), true, ArchiveCipher::A);
    writer.Add("data\\zlib.bin", Content(500, 2), true);
    writer.Add("data\\plain.bin", Content(500, 3), false);
    // The bytes were enciphered with mode A alone. If the reader chose mode B, or applied both,
    // the content would not come back.
    writer.Records()[0].flags = kEntryZlib | kEntryCipherA | kEntryCipherB;  // mode A is tried first
    writer.Records()[1].storedSize += 40;  // the stream is packed-size bytes, whatever follows
    writer.Records()[2].realSize = 200;    // a plain entry copies real-size bytes
    OpenedArchive archive(writer.Finish());
    ASSERT_TRUE(archive.ok);
    EXPECT_EQ(archive.Read("data\\both.bin"), Content(500, 1));
    EXPECT_EQ(archive.Read("data\\zlib.bin"), Content(500, 2));
    EXPECT_EQ(archive.Read("data\\plain.bin"), Content(500, 3).substr(0, 200));
}

TEST(Archive, ModeBDecipherAtMostTwentyBlocks) {
    const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const DesKeySchedule schedule(key);
    for (uint32_t size : {16u, 20u, 160u, 300u}) {
        const std::string plain = Content(size, size);
        std::string bytes = plain;
        // Whole blocks only, twenty at most: 16 and 20 both give 2, 160 gives 20, and 300 would
        // give 37 but is held to 20. That leaves 4 plain bytes at size 20 and 140 at size 300.
        const uint32_t blocks = std::min(size / 8, kModeBBlocks);
        for (uint32_t i = 0; i < blocks; ++i)
            schedule.EncipherBlock(reinterpret_cast<uint8_t*>(bytes.data()) + i * 8);
        // Whatever lies after the deciphered blocks must come through untouched.
        DecipherModeB(reinterpret_cast<uint8_t*>(bytes.data()), size, schedule);
        EXPECT_EQ(bytes, plain) << size;
    }
}

TEST(MemMapFile, ReusesTheViewAndRemapsOutsideIt) {
    const uint32_t page = platform::AllocationGranularity();
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "f", Content(page * 8, 4));
    // Set before the file is opened, so a view covers at most two of the file's eight pages.
    platform::FileMapping::SetViewLimit(page * 2);
    CMemMapFile file(dir / "f");
    const std::string expected = Content(page * 8, 4);

    const uint8_t* first = file.GetBytes(page + 10, 100);
    ASSERT_NE(first, nullptr);
    // Views start on a multiple of the granularity, so the request at page + 10 is served from a
    // view starting at page.
    EXPECT_EQ(file.GetViewStart(), page);
    EXPECT_LE(file.GetViewLength(), page * 2);
    EXPECT_EQ(file.GetBytes(page + 50, 10), first + 40);  // inside: the same view
    // Compared before the next request, since that one lies outside this view and moves it.
    EXPECT_EQ(std::memcmp(first, expected.data() + page + 10, 100), 0);

    const uint8_t* far = file.GetBytes(page * 6 + 3, 20);  // outside: a new view there
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(file.GetViewStart(), page * 6);
    EXPECT_EQ(std::memcmp(far, expected.data() + page * 6 + 3, 20), 0);
    // The view limit has forced the window below its first size, but it is not zero, so mapping is
    // still in use.
    EXPECT_GT(file.GetWindow(), 0u);
    EXPECT_LT(file.GetWindow(), CMemMapFile::kFirstWindow);

    // A request no view may cover gives the mapping up for good; plain reads serve it.
    const uint8_t* big = file.GetBytes(0, page * 5);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(file.GetWindow(), 0u);
    EXPECT_EQ(std::memcmp(big, expected.data(), page * 5), 0);
    // Lifting the limit does not bring the mapping back: the window stays 0 and the bytes are
    // still right.
    platform::FileMapping::SetViewLimit(0);
    const uint8_t* later = file.GetBytes(page * 7, 8);
    EXPECT_EQ(file.GetWindow(), 0u);
    EXPECT_EQ(std::memcmp(later, expected.data() + page * 7, 8), 0);

    // Starts 4 bytes before the end and asks for 5, one too many; the request is refused whole,
    // not shortened.
    EXPECT_EQ(file.GetBytes(page * 8 - 4, 5), nullptr);  // past the end
    EXPECT_NE(file.GetBytes(page * 8, 0), nullptr);      // an empty range at the end is fine
}

TEST(MemMapFile, MissingFileServesNothing) {
    CMemMapFile file("no\\such\\archive.dpf");
    EXPECT_EQ(file.GetSize(), 0u);
    // 46 bytes is the size of an archive header, the least an archive can have.
    EXPECT_EQ(file.GetBytes(0, 46), nullptr);
    CGPak pak;
    EXPECT_FALSE(pak.Open(&file));
    EXPECT_FALSE(pak.Open(nullptr));
}

TEST(Archive, TwoThreadsShareOneArchive) {
    // Small views force remapping on most reads, so the threads contend for the view state.
    platform::FileMapping::SetViewLimit(platform::AllocationGranularity() * 2);
    ArchiveWriter writer;
    for (int i = 0; i < 40; ++i)
        writer.Add("data\\" + std::to_string(i), Content(3000 + i * 500, i), true,
                   i % 2 ? ArchiveCipher::A : ArchiveCipher::B);
    OpenedArchive archive(writer.Finish());
    ASSERT_TRUE(archive.ok);
    std::atomic<int> wrong{0};
    auto reader = [&](int start) {
        for (int round = 0; round < 10; ++round)
            for (int i = 0; i < 40; ++i) {
                // The second thread starts at 20, so the two tend to work on different entries and
                // keep asking for different parts of the file.
                const int n = (i + start) % 40;
                // Mismatches are only counted here, in an atomic since both threads add to it; the
                // main thread checks the total after the join.
                if (archive.Read("data\\" + std::to_string(n)) != Content(3000 + n * 500, n)) ++wrong;
            }
    };
    std::thread other(reader, 20);
    reader(0);
    // The thread uses the archive and the counter by reference, so it must end before either is
    // checked or destroyed.
    other.join();
    platform::FileMapping::SetViewLimit(0);
    EXPECT_EQ(wrong.load(), 0);
}
