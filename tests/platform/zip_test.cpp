// Zip unpacking: the safe entries land in the folder, everything that could leave it is refused.
#include "platform/zip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/test_env.h"
#include "writers/zip_writer.h"

namespace {

namespace stdfs = std::filesystem;
using testing_support::TempDir;

// Checks archive listing and unpacking against archives built in memory by WriteZip, some of them
// with bytes changed or cut off before they reach a temporary folder. Extract is judged on two
// separate results: its return value, which turns false for damage or an unusable target, and the
// report, which counts entries written, kept and refused. A refused entry alone does not make the
// call fail. The tests also look at the disk afterwards, both inside the target and beside it. The
// mode here has the POSIX symbolic-link type bits (0120000) with permissions 0777.
constexpr uint32_t kZipTestLinkMode = 0120777;

// Every file and link below root, relative to it.
std::set<std::string> TreeOf(const std::string& root) {
    // Empty folders never show up in this set, so a test that cares about folders has to walk the
    // tree itself.
    std::set<std::string> found;
    // The iterator does not descend into linked folders by default. is_directory() follows links,
    // so without the is_symlink() test a link to a folder would be left out.
    for (const auto& entry : stdfs::recursive_directory_iterator(root))
        if (!entry.is_directory() || entry.is_symlink())
            found.insert(stdfs::relative(entry.path(), root).string());
    return found;
}

// One row of the unpacking table: sound is the return value expected from Extract, and refused is
// the count expected in its report. The two are independent, so a row can refuse entries and still
// be sound.
struct ZipUnpackCase {
    const char* what;
    std::vector<ZipWriterEntry> entries;
    bool sound;
    std::set<std::string> files;  // what the target folder holds afterwards
    int refused;
};

}  // namespace

TEST(Zip, ListsNamesSizesAndKinds) {
    TempDir dir;
    testing_support::WriteFile(dir / "a.zip", WriteZip({{"pics/", ""},
                                                        {"pics/one.bmp", std::string(300, 'x'), true},
                                                        {"ln", "pics", false, kZipTestLinkMode}}));
    std::vector<platform::zip::Entry> entries;
    ASSERT_TRUE(platform::zip::List(dir / "a.zip", entries));
    // An assertion that ends the test, because the checks below index entries 0 to 2.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, "pics/one.bmp");
    // The entry is written deflated, so 300 is the size of the data once unpacked, not the space
    // it takes in the archive.
    EXPECT_EQ(entries[1].size, 300u);
    EXPECT_FALSE(entries[1].isLink);
    EXPECT_TRUE(entries[2].isLink);
    EXPECT_FALSE(platform::zip::List(dir / "missing.zip", entries));
}

TEST(Zip, UnpacksOnlyWhatStaysInsideTheFolder) {
    // A harmless entry placed last in most rows: its arrival shows that refusing or failing an
    // earlier entry does not stop the ones after it.
    const ZipWriterEntry ok{"ok.txt", "fine"};
    // Mixes both separators. The backslash counts as one too, so the file is expected at
    // sub/deep/n.txt, not under a name containing a backslash.
    const ZipWriterEntry nested{"sub\\deep/n.txt", "n"};
    ZipWriterEntry huge{"huge.bmp", "small", true};
    // Five real bytes declared as 0xF0000000, about 3.75 GiB. The entry is refused while the
    // archive still counts as sound, unlike the next one.
    huge.declaredSize = 0xF0000000u;
    ZipWriterEntry lying{"lying.bmp", std::string(1 << 20, '\0'), true};
    // The reverse case: 1 MiB of zeros declared as 10 bytes. Data that outgrows its declared size
    // makes Extract return false, and no partial lying.bmp may remain in the target.
    lying.declaredSize = 10;
    const std::string outsideName = (stdfs::temp_directory_path() / "quarnell-tests/zip-escape.txt").string();
    // clang-format off
    const ZipUnpackCase cases[] = {
        {"parent steps",    {{"../escape.txt", "x"}, {"a/../../escape.txt", "x"}, {"..\\escape.txt", "x"}, ok},
                            true, {"ok.txt"}, 3},
        {"absolute names",  {{outsideName, "x"}, {"\\escape.txt", "x"}, {"C:\\escape.txt", "x"}, {"c:escape.txt", "x"}, ok},
                            true, {"ok.txt"}, 4},
        {"link entries",    {{"evil", "../outside", false, kZipTestLinkMode}, {"evil/pwn.txt", "x"}, ok},
                            true, {"ok.txt", "evil/pwn.txt"}, 1},
        {"folders",         {{"sub/", ""}, nested, {"./dot.txt", "d"}},
                            true, {"sub", "sub/deep", "sub/deep/n.txt", "dot.txt"}, 0},
        {"huge declared",   {huge, ok}, true, {"ok.txt"}, 1},
        {"more than declared", {lying, ok}, false, {"ok.txt"}, 1},
    };
    // clang-format on
    for (const ZipUnpackCase& c : cases) {
        TempDir dir;
        const std::string target = dir / "target";
        // The "link entries" row holds a link named evil pointing to ../outside, which from the
        // target is this folder. If the link were created and followed, evil/pwn.txt would land
        // beside the marker. Instead the link is refused and evil becomes an ordinary folder
        // inside the target.
        testing_support::WriteFile(dir / "outside/marker", "m");
        testing_support::WriteFile(dir / "a.zip", WriteZip(c.entries));
        stdfs::create_directory(target);
        platform::zip::ExtractReport report;
        EXPECT_EQ(platform::zip::Extract(dir / "a.zip", target, &report), c.sound) << c.what;
        EXPECT_EQ(report.refused, c.refused) << c.what;
        std::set<std::string> expected = c.files;
        // Adds the direct parent of each listed file, so "evil/pwn.txt" also expects "evil". Only
        // one level is added per name, which is why the "folders" row lists "sub/deep" itself, and
        // from that gets "sub".
        for (const std::string& file : c.files)
            if (stdfs::path(file).has_parent_path())
                expected.insert(stdfs::path(file).parent_path().string());
        // Folders are collected here as well, unlike in TreeOf, so a stray folder left by a
        // refused entry fails the comparison.
        std::set<std::string> got;
        for (const auto& entry : stdfs::recursive_directory_iterator(target))
            got.insert(stdfs::relative(entry.path(), target).string());
        EXPECT_EQ(got, expected) << c.what;
        EXPECT_EQ(TreeOf(dir / "outside"), std::set<std::string>{"marker"}) << c.what;
        // This is where "../escape.txt" and "a/../../escape.txt" would arrive, one level above the
        // target.
        EXPECT_FALSE(stdfs::exists(dir / "escape.txt")) << c.what;
        EXPECT_FALSE(stdfs::exists(outsideName)) << c.what;
    }
}

// Three entries meet three outcomes: ok.txt already exists and is kept, sub/x.txt would pass
// through a link and is refused, and y.txt is written. The counts therefore add up to the three
// entries, and the call still returns true.
TEST(Zip, NeverOverwritesNorWritesThroughLinks) {
    TempDir dir;
    const std::string target = dir / "target";
    testing_support::WriteFile(target + "/ok.txt", "old");
    stdfs::create_directory(dir / "outside");
    // This link is in the target before unpacking starts, so checking only the names and kinds of
    // the archive's entries would not catch it. The folders already on disk have to be checked
    // too.
    stdfs::create_directory_symlink(dir / "outside", target + "/sub");
    testing_support::WriteFile(dir / "a.zip",
                               WriteZip({{"ok.txt", "new"}, {"sub/x.txt", "x"}, {"y.txt", "y"}}));
    platform::zip::ExtractReport report;
    EXPECT_TRUE(platform::zip::Extract(dir / "a.zip", target, &report));
    EXPECT_EQ(report.written, 1);
    EXPECT_EQ(report.kept, 1);
    EXPECT_EQ(report.refused, 1);
    EXPECT_EQ(testing_support::ReadFile(target + "/ok.txt"), "old");
    EXPECT_TRUE(stdfs::is_empty(dir / "outside"));
    // The target itself as a link is no folder to unpack into.
    stdfs::create_directory_symlink(dir / "outside", dir / "linked");
    // Refusing the whole target is a failure of the call, whereas a link met below the target
    // costs only the entry that needs it.
    EXPECT_FALSE(platform::zip::Extract(dir / "a.zip", dir / "linked"));
    EXPECT_TRUE(stdfs::is_empty(dir / "outside"));
}

TEST(Zip, DamagedArchivesAndLimits) {
    TempDir dir;
    const std::string target = dir / "target";
    stdfs::create_directory(target);
    const std::string whole = WriteZip({{"a.bmp", std::string(100, 'a')}, {"b.bmp", std::string(100, 'b')}});
    // A zip's directory and end record are at its tail, so the first half has neither. It does
    // hold all of a.bmp, whose header, name and data take 30 + 5 + 100 = 135 bytes, yet nothing
    // may be unpacked from it.
    testing_support::WriteFile(dir / "cut.zip", whole.substr(0, whole.size() / 2));
    testing_support::WriteFile(dir / "empty.zip", "");
    EXPECT_FALSE(platform::zip::Extract(dir / "cut.zip", target));
    EXPECT_FALSE(platform::zip::Extract(dir / "empty.zip", target));
    EXPECT_TRUE(stdfs::is_empty(target));

    // The running total stops the second entry; the entry count stops anything past it.
    testing_support::WriteFile(dir / "two.zip", whole);
    platform::zip::ExtractReport report;
    // Each entry is exactly 100 bytes, so entryBytes = 100 shows that a size equal to the limit is
    // allowed. After a.bmp the total is 100, and b.bmp would raise it to 200, past 150, so it is
    // refused. Reaching a limit leaves the return value true.
    EXPECT_TRUE(
        platform::zip::Extract(dir / "two.zip", target, &report, {.entryBytes = 100, .totalBytes = 150}));
    EXPECT_EQ(report.written, 1);
    EXPECT_EQ(report.refused, 1);
    // Without this removal the file from the previous run would satisfy the last check even if the
    // next call wrote nothing.
    stdfs::remove(target + "/a.bmp");
    // Limits not named in the braces keep their defaults, so only the entry count can stop b.bmp
    // here.
    EXPECT_TRUE(platform::zip::Extract(dir / "two.zip", target, &report, {.entries = 1}));
    EXPECT_EQ(TreeOf(target), std::set<std::string>{"a.bmp"});
}

TEST(Zip, UnpacksDataOfManyPiecesWholeAndFindsTheEndPastAComment) {
    TempDir dir;
    const std::string target = dir / "target";
    stdfs::create_directory(target);
    std::string noise(200000, '\0');
    // Fills the buffer from a fixed formula, so each run sees the same bytes. The cast keeps the
    // low 8 bits after the shift: index 0 gives 0 and index 1 gives 187. A lost, repeated or
    // swapped piece would then show in the comparison, which a run of one letter could hide.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    // Stored rather than deflated and longer than 65536 bytes, so the copying path is tried with a
    // large entry as well as the inflating one.
    const std::string plain(70000, 'p');
    // A comment after the end record that looks like an end record whose comment runs past the file
    // is no end record.
    std::string archive = WriteZip({{"noise.bin", noise, true}, {"plain.bin", plain}, {"empty.txt", ""}});
    // Built as 4 signature bytes, 16 zeros, a comment length of 0xFFFF and 4 letters, 26 bytes in
    // all. A search backwards from the end of the file meets this imitation first, and must pass
    // over it because 65535 comment bytes cannot follow where only 4 remain.
    const std::string comment = std::string("PK\x05\x06", 4) + std::string(16, '\0') + "\xFF\xFF" + "made";
    // The last two bytes of an end record without a comment are its comment length, low byte
    // first. 26 fits in the low byte and the high byte stays zero, so the real record matches the
    // file once the comment is appended.
    archive[archive.size() - 2] = static_cast<char>(comment.size());
    testing_support::WriteFile(dir / "a.zip", archive + comment);
    std::vector<platform::zip::Entry> entries;
    ASSERT_TRUE(platform::zip::List(dir / "a.zip", entries));
    EXPECT_EQ(entries.size(), 3u);
    ASSERT_TRUE(platform::zip::Extract(dir / "a.zip", target));
    EXPECT_EQ(testing_support::ReadFile(target + "/noise.bin"), noise);
    EXPECT_EQ(testing_support::ReadFile(target + "/plain.bin"), plain);
    EXPECT_EQ(testing_support::ReadFile(target + "/empty.txt"), "");
}

TEST(Zip, DamagedOrUnreadableEntryData) {
    // Each case changes one byte of an archive of two entries: "a.txt" stored (local header at 0, its
    // data at 35) and "b.txt" deflated (local header at 39, its data at 74), then their central records.
    const std::string whole = WriteZip({{"a.txt", "fine"}, {"b.txt", std::string(5000, 'b'), true}});
    // Finds the first central record, which belongs to a.txt. Offset 8 in it is the flags field,
    // whose lowest bit means encrypted, and offset 10 is the compression method. Changing either
    // costs only a.txt and leaves the archive sound, whereas damage to data or headers makes
    // Extract return false.
    const size_t central = whole.find(std::string("PK\x01\x02", 4));
    struct DamageCase {
        const char* what;
        size_t at;
        char value;
        bool sound;
        std::set<std::string> files;
    };
    // clang-format off
    const DamageCase cases[] = {
        {"stored data changed",      35,           'F',  false, {"b.txt"}},
        {"bad deflate block",        74,           0x07, false, {"a.txt"}},
        {"local header overwritten", 0,            'X',  false, {"b.txt"}},
        {"unknown method",           central + 10, 12,   true,  {"b.txt"}},
        {"encrypted",                central + 8,  1,    true,  {"b.txt"}},
        {"directory signature",      central,      'X',  false, {}},
    };
    // clang-format on
    for (const DamageCase& c : cases) {
        TempDir dir;
        const std::string target = dir / "target";
        stdfs::create_directory(target);
        std::string archive = whole;
        // One byte is enough for each fault. 'F' turns the stored "fine" into "Fine", which no
        // longer matches its checksum. 0x07 sets the three lowest bits of the deflate stream,
        // which announces a last block of the reserved type 3.
        archive[c.at] = c.value;
        testing_support::WriteFile(dir / "a.zip", archive);
        EXPECT_EQ(platform::zip::Extract(dir / "a.zip", target), c.sound) << c.what;
        // The damaged entry must leave no file behind, while the intact one is still unpacked,
        // even when it comes second. Only the broken directory signature leaves the target empty.
        EXPECT_EQ(TreeOf(target), c.files) << c.what;
    }
}

TEST(Zip, Zip64ArchivesUnpackAndTheirDamagedRecordsAreRefused) {
    const std::string plain(3000, 'p');
    const std::string whole = WriteZip({{"pics/a.bmp", plain, true}, {"b.txt", "fine"}}, true);
    const size_t central = whole.find(std::string("PK\x01\x02", 4));
    // The zip64 locator holds the offset of the zip64 end record from its byte 8 on, so changing
    // that byte points the reader to a place where no such record starts.
    const size_t locator = whole.find(std::string("PK\x06\x07", 4));
    struct Zip64Case {
        const char* what;
        // In the last row, 46 is the fixed part of a central record and 10 the length of
        // "pics/a.bmp", which leads to the first byte of the extra field, its id. With another id
        // the zip64 values can no longer be found.
        size_t at;  // the byte changed, or npos for the archive as written
        char value;
        bool sound;
    };
    // clang-format off
    const Zip64Case cases[] = {
        {"as written",                        std::string::npos, 0,   true},
        {"locator names no zip64 end record", locator + 8,       1,   false},
        {"central record without its extra",  central + 46 + 10, 'X', false},
    };
    // clang-format on
    for (const Zip64Case& c : cases) {
        TempDir dir;
        const std::string target = dir / "target";
        stdfs::create_directory(target);
        std::string archive = whole;
        // npos marks the unchanged archive and must not be used as an index.
        if (c.at != std::string::npos) archive[c.at] = c.value;
        testing_support::WriteFile(dir / "a.zip", archive);
        EXPECT_EQ(platform::zip::Extract(dir / "a.zip", target), c.sound) << c.what;
        if (!c.sound) continue;
        EXPECT_EQ(testing_support::ReadFile(target + "/pics/a.bmp"), plain);
        EXPECT_EQ(testing_support::ReadFile(target + "/b.txt"), "fine");
    }
}
