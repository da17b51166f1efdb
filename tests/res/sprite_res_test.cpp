// The sprite reader: the zero-run encoding, every version written and read back, halving at load,
// the RGBA byte and row order, the reader's messages and damaged files.
#include "res/sprite_res.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "render/display_device.h"
#include "res/palette_res.h"
#include "res/sprite_detail.h"
#include "support/game_folder.h"
#include "writers/sprite_writer.h"

using testing_support::BoxRecorder;
using testing_support::Bytes;
using testing_support::GameFolder;
using Pixels = std::vector<uint8_t>;

namespace {

// Rows with stretches of colour and runs of 0 of every length class (1, under 255, over 255).
SpriteIndexedImage Indexed(uint16_t width, uint16_t height, int seed) {
    SpriteIndexedImage image{width, height, Pixels(size_t(width) * height)};
    // The pattern repeats every 700 pixels and the seed shifts its start. Phases 0 to 299 give a
    // run longer than 255, and later multiples of 11 give single zeros. Colours lie in 1 to 255,
    // so a 0 comes from the condition alone. Seed 1 starts at phase 7, so its first run is 293
    // long and is encoded as 0, 255, 0, 38.
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const size_t phase = (i + size_t(seed) * 7) % 700;
        image.pixels[i] =
            phase < 300 || phase % 11 == 0 ? 0 : static_cast<uint8_t>(1 + (i * 13 + seed) % 255);
    }
    return image;
}

SpriteRgbaImage Rgba(uint16_t width, uint16_t height, int seed) {
    SpriteRgbaImage image{width, height, std::vector<uint32_t>(size_t(width) * height)};
    // The product wraps to 32 bits, which spreads differing values over all four bytes of a pixel,
    // so swapped channels or pixels show up.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = uint32_t(i * 2654435761u + seed);
    return image;
}

// The three palette images hold 1200, 35 and 1 pixels. RGBA images are added from 0x200 on, as
// older headers have no count for them. The palette is set for every version, though a 0x100 file
// is expected to read back without one.
SpriteFile SampleSprite(uint16_t version) {
    SpriteFile file;
    file.version = version;
    file.indexed = {Indexed(40, 30, 1), Indexed(7, 5, 2), Indexed(1, 1, 3)};
    if (version >= 0x200) file.rgba = {Rgba(6, 4, 1), Rgba(3, 9, 2)};
    file.palette = SamplePalette();
    return file;
}

// Sets the sprite-detail switches for one scope.
class Halving {
public:
    Halving(int width, int height) { g_spriteDetail.halveWidth = width, g_spriteDetail.halveHeight = height; }
    // Resets both switches to 0 and not to their earlier values, so two of these must not be
    // nested: the inner one would end the outer one's setting.
    ~Halving() { g_spriteDetail.halveWidth = g_spriteDetail.halveHeight = 0; }
};

// Uses the size held by the image, which is the reduced one after halving.
Pixels Plain(const SprImage& image) { return CSprRes::DecodeZeroRuns(image.data, image.width, image.height); }

}  // namespace

TEST(ZeroRuns, EncodingOfRuns) {
    struct Case {
        Pixels pixels;
        Pixels encoded;
    } cases[] = {
        {Pixels(300, 0), {0, 255, 0, 45}}, {Pixels(255, 0), {0, 255}}, {Pixels(1, 0), {0, 1}},
        {{5, 0, 0, 7}, {5, 0, 2, 7}},      {{1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // The pixels are passed as one row as wide as the list. 300 zeros exceed the largest count
        // of 255 and become two pairs, 255 and 45.
        EXPECT_EQ(CSprRes::EncodeZeroRuns(c.pixels.data(), int(c.pixels.size()), 1), c.encoded);
        EXPECT_EQ(CSprRes::DecodeZeroRuns(c.encoded, int(c.pixels.size()), 1), c.pixels);
        EXPECT_TRUE(CSprRes::ZeroRunsCover(c.encoded, c.pixels.size()));
    }
    // Runs continue across row ends.
    EXPECT_EQ(CSprRes::EncodeZeroRuns(Pixels{4, 0, 0, 0, 0, 9}.data(), 3, 2), (Pixels{4, 0, 4, 9}));
}

// Colour spans and zero runs of every length around the widths the scans step by (8, 16, 32).
TEST(ZeroRuns, SpansOfEveryLengthRoundTrip) {
    Pixels pixels;
    for (size_t span = 1; span <= 80; ++span) {
        // Each span of colours is followed by span % 40 + 1 zeros, so there is at least one zero
        // between spans. The whole comes to 4880 pixels, which still fits the 16-bit width used
        // for the file below.
        for (size_t i = 0; i < span; ++i) pixels.push_back(uint8_t(1 + (span * 7 + i) % 255));
        pixels.insert(pixels.end(), span % 40 + 1, 0);
    }
    const int count = int(pixels.size());
    const Pixels encoded = CSprRes::EncodeZeroRuns(pixels.data(), count, 1);
    EXPECT_EQ(CSprRes::DecodeZeroRuns(encoded, count, 1), pixels);
    EXPECT_TRUE(CSprRes::ZeroRunsCover(encoded, pixels.size()));
    // The checked copy an encoded file's image takes.
    SpriteFile file{0x201, {SpriteIndexedImage{uint16_t(count), 1, pixels}}, {}, SamplePalette()};
    CSprRes spr;
    const std::string bytes = WriteSprite(file);
    ASSERT_TRUE(spr.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "spans.spr"));
    // At full detail the image holds the file's stream unchanged, not a re-encoded or expanded
    // copy.
    EXPECT_EQ(spr.GetImage(0, 0)->data, encoded);
}

TEST(ZeroRuns, CountZeroIsOnePixelAndBadStreamsAreBounded) {
    EXPECT_EQ(CSprRes::DecodeZeroRuns(Pixels{0, 0, 3}, 2, 1), (Pixels{0, 3}));
    EXPECT_TRUE(CSprRes::ZeroRunsCover(Pixels{0, 0, 3}, 2));
    // Too long, too short, and a 0 without its count: refused by the check, cut or padded by the decoder.
    EXPECT_FALSE(CSprRes::ZeroRunsCover(Pixels{0, 9}, 8));
    EXPECT_FALSE(CSprRes::ZeroRunsCover(Pixels{0, 7}, 8));
    EXPECT_FALSE(CSprRes::ZeroRunsCover(Pixels{5, 0}, 2));
    // The 1 fills one of three pixels, the run of 200 is cut to the two that remain, and the 2 has
    // no room left.
    EXPECT_EQ(CSprRes::DecodeZeroRuns(Pixels{1, 0, 200, 2}, 3, 1), (Pixels{1, 0, 0}));
    EXPECT_EQ(CSprRes::DecodeZeroRuns(Pixels{1, 2}, 2, 2), (Pixels{1, 2, 0, 0}));
    EXPECT_EQ(CSprRes::DecodeZeroRuns(Pixels{1, 0}, 3, 1), (Pixels{1, 0, 0}));
}

namespace {

// The encoding read one byte at a time, as a yardstick for the block-wise readers.
struct PlainReading {
    Pixels pixels;
    bool exact = true;  // the stream covered exactly the pixels
};

// Stops at the first fault and returns what was read so far. Pixels not reached keep the 0 they
// were created with, which is the same padding expected of DecodeZeroRuns, so damaged streams can
// be compared pixel by pixel as well.
PlainReading ReadByteByByte(const Pixels& stream, size_t count) {
    PlainReading r{Pixels(count), true};
    size_t at = 0;
    for (size_t i = 0; i < stream.size();) {
        if (stream[i] != 0) {
            // A colour after the last pixel means the stream is too long.
            if (at == count) return r.exact = false, r;
            r.pixels[at++] = stream[i++];
            continue;
        }
        if (i + 1 == stream.size()) return r.exact = false, r;
        // A count of 0 stands for one pixel, so {0, 0, 3} reads as 0, 3.
        const size_t run = stream[i + 1] != 0 ? stream[i + 1] : 1;
        // Since at never exceeds count, the subtraction cannot wrap, whereas comparing at + run
        // would need the sum first. A run needs no writing, just the step forward, because the
        // pixels are already 0.
        if (run > count - at) return r.exact = false, r;
        at += run, i += 2;
    }
    r.exact = at == count;
    return r;
}

// Takes up to 255 zeros at a time, so a longer run continues as a new pair on the next pass. A run
// of 0 means the pixel is a colour and is copied as it stands.
Pixels EncodeByteByByte(const Pixels& pixels) {
    Pixels stream;
    for (size_t i = 0; i < pixels.size();) {
        size_t run = 0;
        while (i + run < pixels.size() && pixels[i + run] == 0 && run < 255) ++run;
        if (run == 0)
            stream.push_back(pixels[i++]);
        else
            stream.insert(stream.end(), {0, uint8_t(run)}), i += run;
    }
    return stream;
}

// Stretches and runs of lengths around the 64-byte steps and the 255 cap, in a random order.
Pixels MixedStretches(unsigned seed, size_t count) {
    const size_t lengths[] = {1, 2, 31, 62, 63, 64, 65, 66, 127, 128, 129, 200, 254, 255, 256, 300, 600};
    std::mt19937 rng(seed);
    Pixels pixels;
    while (pixels.size() < count) {
        // The remainder keeps stretches of colour below 140, so 200 becomes 60 and 600 becomes 40.
        // None of the lengths is a multiple of 140, so a stretch is never empty and two runs never
        // merge. The two draws happen in the order written, which keeps the images the same for a
        // given seed.
        const size_t stretch = lengths[rng() % std::size(lengths)] % 140,
                     run = lengths[rng() % std::size(lengths)];
        for (size_t i = 0; i < stretch; ++i) pixels.push_back(uint8_t(1 + rng() % 255));
        pixels.insert(pixels.end(), run, 0);
    }
    // The cut can fall inside a stretch or a run, so images may end in either.
    pixels.resize(count);
    return pixels;
}

}  // namespace

// Long images whose stretches and runs end anywhere in the readers' 64-byte steps, read back whole and
// then with their streams damaged: cut anywhere, a count made 0, a byte dropped or a count raised.
TEST(ZeroRuns, LongStreamsReadAsByteByByte) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The sizes go from 2400 to 9900 pixels.
        const size_t count = 900 + seed * 1500;
        const Pixels pixels = MixedStretches(seed, count);
        const Pixels encoded = CSprRes::EncodeZeroRuns(pixels.data(), int(count), 1);
        // Stops here on a mismatch, because the damaged streams below are all made from this one.
        ASSERT_EQ(encoded, EncodeByteByByte(pixels));
        EXPECT_EQ(CSprRes::DecodeZeroRuns(encoded, int(count), 1), pixels);
        EXPECT_TRUE(CSprRes::ZeroRunsCover(encoded, count));

        std::mt19937 rng(seed);
        std::vector<std::pair<const char*, Pixels>> damaged;
        for (int i = 0; i < 40; ++i) {
            Pixels cut = encoded, zeroCount = encoded, dropped = encoded, raised = encoded;
            // The new length is below the old one and may be 0; an empty stream should decode to
            // zeros and not count as covering.
            cut.resize(rng() % encoded.size());
            // Losing a marker turns its count into a colour, and losing a count makes the
            // following byte the count, so everything behind it can shift.
            dropped.erase(dropped.begin() + std::ptrdiff_t(rng() % encoded.size()));
            // The marker found from a random byte on.
            const size_t marker = size_t(
                std::find(encoded.begin() + std::ptrdiff_t(rng() % encoded.size()), encoded.end() - 1, 0) -
                encoded.begin());
            // These edits need not break the stream: a count of 1 set to 0 still means one pixel,
            // and a count of 255 stays as it is. That is why the expected result comes from the
            // plain reader and is not simply a refusal.
            if (marker + 1 < encoded.size()) zeroCount[marker + 1] = 0, raised[marker + 1] = 255;
            damaged.insert(damaged.end(),
                           {{"cut", cut}, {"count 0", zeroCount}, {"dropped", dropped}, {"raised", raised}});
        }
        for (const auto& [what, stream] : damaged) {
            const PlainReading expected = ReadByteByByte(stream, count);
            EXPECT_EQ(CSprRes::DecodeZeroRuns(stream, int(count), 1), expected.pixels) << what;
            EXPECT_EQ(CSprRes::ZeroRunsCover(stream, count), expected.exact) << what;
        }
    }
}

// The flags are width, then height. Halved sizes round down: 5 x 3 becomes 2 x 1, keeping columns
// 0 and 2 of row 0, so the odd last column and row fall away.
TEST(ZeroRuns, ShrinkKeepsEverySecondColumnAndRow) {
    const Pixels image = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};  // 5 x 3
    EXPECT_EQ(CSprRes::ShrinkImage(image.data(), 5, 3, true, true), (Pixels{1, 3}));
    EXPECT_EQ(CSprRes::ShrinkImage(image.data(), 5, 3, false, true), (Pixels{1, 2, 3, 4, 5}));
    EXPECT_EQ(CSprRes::ShrinkImage(image.data(), 5, 3, true, false), (Pixels{1, 3, 6, 8, 11, 13}));
}

TEST(SpriteFile, EveryVersionReadsBackExactly) {
    for (uint16_t version : {0x100, 0x101, 0x200, 0x201}) {
        SCOPED_TRACE(version);
        const SpriteFile file = SampleSprite(version);
        const std::string bytes = WriteSprite(file);
        CSprRes spr;
        ASSERT_TRUE(spr.Decode(Bytes(bytes), bytes.size(), "sprite\\x.spr"));

        // The count covers the palette images alone, even in versions that also carry RGBA images.
        EXPECT_EQ(spr.m_count, 3);
        ASSERT_EQ(spr.m_sprites[0].size(), file.indexed.size());
        for (size_t i = 0; i < file.indexed.size(); ++i) {
            const SprImage& image = *spr.m_sprites[0][i];
            const SpriteIndexedImage& source = file.indexed[i];
            EXPECT_EQ(image.width, source.width);
            EXPECT_EQ(image.height, source.height);
            EXPECT_EQ(image.isHalfW + image.isHalfH, 0);
            // Images are held encoded whether the file stores them encoded, as 0x201 does, or
            // plain, as 0x200 does.
            EXPECT_EQ(image.data, CSprRes::EncodeZeroRuns(source.pixels.data(), source.width, source.height));
            EXPECT_EQ(Plain(image), source.pixels);
        }
        ASSERT_EQ(spr.m_sprites[1].size(), file.rgba.size());
        for (size_t i = 0; i < file.rgba.size(); ++i) {
            EXPECT_EQ(spr.m_sprites[1][i]->width, file.rgba[i].width);
            EXPECT_EQ(spr.m_sprites[1][i]->height, file.rgba[i].height);
            EXPECT_EQ(spr.m_sprites[1][i]->pixels, file.rgba[i].pixels);
        }
        // Stays all 0 for 0x100, where the reader is expected to leave its palette at 0.
        uint32_t palette[256] = {};
        if (version >= 0x101) ConvertPalette(palette, file.palette.data());
        EXPECT_TRUE(std::equal(palette, palette + 256, spr.m_pal));
    }
}

TEST(SpriteFile, OldVersionsAndThePaletteAtTheEnd) {
    // Below 0x100 reads as 0x100: no RGBA count, no palette.
    SpriteFile file = SampleSprite(0x100);
    std::string bytes = WriteSprite(file);
    // The version is stored low byte first at offset 2, so this makes it 0x42.
    bytes[2] = 0x42, bytes[3] = 0;
    CSprRes old;
    ASSERT_TRUE(old.Decode(Bytes(bytes), bytes.size(), "x.spr"));
    EXPECT_EQ(old.m_sprites[0].size(), 3u);

    // The palette is the last 1024 bytes whatever lies between the images and it.
    file = SampleSprite(0x101);
    bytes = WriteSprite(file);
    bytes.insert(bytes.size() - 1024, "unrelated bytes");
    CSprRes spr;
    ASSERT_TRUE(spr.Decode(Bytes(bytes), bytes.size(), "x.spr"));
    uint32_t palette[256];
    ConvertPalette(palette, file.palette.data());
    EXPECT_TRUE(std::equal(palette, palette + 256, spr.m_pal));
}

TEST(SpriteFile, RgbaBytesAndRowOrder) {
    std::string bytes = "SP";
    // The explicit lengths are needed because the literals contain NUL bytes, where the string
    // would otherwise end.
    bytes += std::string("\x00\x02\x00\x00\x01\x00\x01\x00\x02\x00", 10);  // 0x200, 0 + 1 images, 1 x 2
    bytes += std::string("\x80\x10\x20\x30\x01\x02\x03\x04", 8);
    bytes += std::string(1024, '\0');
    CSprRes spr;
    ASSERT_TRUE(spr.Decode(Bytes(bytes), bytes.size(), "x.spr"));
    ASSERT_EQ(spr.m_sprites[1].size(), 1u);
    // The first byte of a pixel goes to the top and the other three follow in reverse: 80 10 20 30
    // becomes 0x80302010. The file's first row comes out last, so rows are stored bottom up.
    EXPECT_EQ(spr.m_sprites[1][0]->pixels, (std::vector<uint32_t>{0x01040302u, 0x80302010u}));
}

TEST(SpriteFile, HalvingAtLoad) {
    SpriteFile file;
    file.version = 0x201;
    file.indexed = {{5, 3, Pixels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}, Indexed(4, 4, 1)};
    file.rgba = {Rgba(5, 3, 1)};
    for (uint16_t version : {0x200, 0x201}) {
        // Runs the same images through the plain and the encoded form, since halving has to work
        // from both.
        file.version = version;
        const std::string bytes = WriteSprite(file);
        {
            Halving both(1, 1);
            CSprRes spr;
            ASSERT_TRUE(spr.Decode(Bytes(bytes), bytes.size(), "x.spr"));
            const SprImage& image = *spr.m_sprites[0][0];
            EXPECT_EQ(image.width, 2);
            EXPECT_EQ(image.height, 1);
            EXPECT_EQ(image.isHalfW, 1);
            EXPECT_EQ(image.isHalfH, 1);
            EXPECT_EQ(Plain(image), (Pixels{1, 3}));
            const SprImage& rgba = *spr.m_sprites[1][0];
            EXPECT_EQ(rgba.width, 2);
            // The 5 x 3 image becomes 2 x 1, so columns 0 and 2 of the top row remain.
            EXPECT_EQ(rgba.pixels, (std::vector<uint32_t>{file.rgba[0].pixels[0], file.rgba[0].pixels[2]}));
        }
        // The block above has ended and reset the switches by now, so this setting is not wiped by
        // the earlier object.
        Halving heightOnly(0, 1);
        CSprRes spr;
        ASSERT_TRUE(spr.Decode(Bytes(bytes), bytes.size(), "x.spr"));
        const SprImage& image = *spr.m_sprites[0][1];
        EXPECT_EQ(image.width, 4);
        EXPECT_EQ(image.height, 2);
        EXPECT_EQ(image.isHalfW, 0);
        EXPECT_EQ(image.isHalfH, 1);
        EXPECT_EQ(Plain(image), CSprRes::ShrinkImage(file.indexed[1].pixels.data(), 4, 4, false, true));
    }
}

TEST(SpriteFile, LoadThroughTheFileLayerAndItsMessages) {
    GameFolder folder;
    folder.PutData("sprite\\good.spr", WriteSprite(SampleSprite(0x201)));
    std::string badMagic = WriteSprite(SampleSprite(0x201));
    badMagic[0] = 'X';
    folder.PutData("sprite\\magic.spr", badMagic);
    SpriteFile newer = SampleSprite(0x201);
    newer.version = 0x202;
    folder.PutData("sprite\\newer.spr", WriteSprite(newer));

    BoxRecorder boxes;
    CSprRes good;
    EXPECT_TRUE(good.Load("sprite\\good.spr"));
    EXPECT_EQ(good.m_sprites[0].size(), 3u);
    EXPECT_TRUE(boxes.boxes.empty());

    // The clone is a new object owned by the caller. Loading through it shows that it reads
    // sprites and reports errors in the same way as the original.
    const std::unique_ptr<CRes> clone(good.Clone());
    EXPECT_FALSE(clone->Load("sprite\\missing.spr"));
    EXPECT_FALSE(clone->Load("sprite\\magic.spr"));
    EXPECT_FALSE(clone->Load("sprite\\newer.spr"));
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes) texts.push_back(box.text);
    // The four boxes come from three loads: a wrong magic shows two, the message and then the file
    // name.
    EXPECT_EQ(texts, (std::vector<std::string>{"Spr :: Cannot find File : sprite\\missing.spr",
                                               "Illegal File Format", "sprite\\magic.spr",
                                               "Unsupported Version. Content may be corrupted"}));

    // Reset drops the images of both kinds but leaves the count at its loaded value.
    good.Reset();
    EXPECT_TRUE(good.m_sprites[0].empty() && good.m_sprites[1].empty());
    EXPECT_EQ(good.m_count, 3);
}

namespace {

void PutU16(std::string& s, size_t at, uint16_t v) {
    s[at] = static_cast<char>(v);
    s[at + 1] = static_cast<char>(v >> 8);
}

using Edit = std::function<void(std::string&)>;

// Each edit works on a fresh copy of the good file. A refusal must leave no images behind, also
// none read before the damage, and Decode must stay silent about these faults.
void ExpectRejected(const std::string& good, const std::vector<std::pair<const char*, Edit>>& cases) {
    for (const auto& [what, edit] : cases) {
        std::string bytes = good;
        edit(bytes);
        BoxRecorder boxes;
        CSprRes spr;
        EXPECT_FALSE(spr.Decode(Bytes(bytes), bytes.size(), "x.spr")) << what;
        EXPECT_TRUE(spr.m_sprites[0].empty() && spr.m_sprites[1].empty()) << what;
        EXPECT_TRUE(boxes.boxes.empty()) << what;
    }
}

}  // namespace

// Offsets: header 8 bytes; the first palette image (40 x 30) at 8: width, height, encoded length, stream.
// Streams are checked as they are copied at full detail and as they are expanded when halving.
TEST(SpriteFile, DamagedEncodedFilesAreRefused) {
    const std::string good = WriteSprite(SampleSprite(0x201));
    // Width, height and encoded length take 2 bytes each from offset 8, so the stream starts at
    // 14. It begins 0, 255, 0, 38, and byte 3 is the second run's count. Raising that to 255 adds
    // 217 pixels to the 1200 the image has room for.
    const size_t stream = 14;
    for (int halve : {0, 1}) {
        SCOPED_TRACE(halve);
        Halving halving(halve, halve);
        ExpectRejected(good, {
                                 {"short header", [](auto& s) { s.resize(5); }},
                                 {"file shorter than a palette", [](auto& s) { s.resize(1000); }},
                                 {"palette image count past the file", [](auto& s) { PutU16(s, 4, 500); }},
                                 {"RGBA image count past the file", [](auto& s) { PutU16(s, 6, 60000); }},
                                 {"encoded length past the images", [](auto& s) { PutU16(s, 12, 0xFFFF); }},
                                 {"zero width under a stream of pixels", [](auto& s) { PutU16(s, 8, 0); }},
                                 {"zero height under a stream of pixels", [](auto& s) { PutU16(s, 10, 0); }},
                                 {"huge width", [](auto& s) { PutU16(s, 8, 0xFFFF); }},
                                 {"stream short of the image", [](auto& s) { PutU16(s, 10, 31); }},
                                 {"run overflowing the image", [](auto& s) { PutU16(s, 10, 29); }},
                                 {"run count raised", [stream](auto& s) { s[stream + 3] = char(255); }},
                                 {"stream ends in a 0",
                                  [](auto& s) { PutU16(s, 12, static_cast<uint16_t>(uint8_t(s[12]) - 1)); }},
                             });
    }
    // The raised-count case depends on this layout; with a colour first, the edited byte might not
    // be a count.
    ASSERT_EQ(good[stream], 0);  // the sample's first image starts with a run of 0
}

TEST(SpriteFile, DamagedPlainFilesAreRefused) {
    // Version 0x200 stores pixels without a length. The first RGBA width therefore lies behind the
    // 8-byte header and three images of 4 bytes plus 1200, 35 and 1 pixels, at offset 1256.
    const std::string good = WriteSprite(SampleSprite(0x200));
    ExpectRejected(good, {
                             {"huge image", [](auto& s) { PutU16(s, 8, 0x7FFF), PutU16(s, 10, 0x7FFF); }},
                             {"image reaching past the file", [](auto& s) { PutU16(s, 10, 0x7000); }},
                             {"RGBA size past the file",
                              [](auto& s) { PutU16(s, 8 + 4 + 1200 + 4 + 35 + 4 + 1, 0x4000); }},
                         });
    // Version 0x100 has neither an RGBA count nor a palette, so the file ends with the 1 x 1
    // image. A fourth image would find no bytes, and removing one byte takes that last pixel.
    const std::string old = WriteSprite(SampleSprite(0x100));
    ExpectRejected(old, {
                            {"count past the file", [](auto& s) { PutU16(s, 4, 4); }},
                            {"cut in the last image", [](auto& s) { s.pop_back(); }},
                        });
}

// What the format allows loads: empty images, and images that run on into the palette's bytes, which
// are the last 1024 of the file whatever else they are.
TEST(SpriteFile, OpenLayoutsLoad) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::pair<int, int>> paletteImages, rgbaImages;  // width, height as held
    };
    SpriteFile empty = SampleSprite(0x200);
    // An image is empty as soon as one side is 0, and the other side must still be kept. The
    // ordinary image behind the empty ones shows that the reader stays in step.
    empty.indexed = {{0, 5, {}}, {3, 0, {}}, Indexed(7, 5, 2)};
    empty.rgba = {{0, 0, {}}, Rgba(3, 9, 2)};
    SpriteFile encodedEmpty = empty;
    encodedEmpty.version = 0x201;
    // One 32 x 32 image whose pixels are the palette: the file is 6 + 4 + 1024 bytes.
    SpriteFile overlapping;
    overlapping.version = 0x101;
    overlapping.indexed = {Indexed(32, 32, 4)};
    std::string overlap = WriteSprite(overlapping);
    // Removes the written palette, so the 1024 pixel bytes become the end of the file and serve as
    // both.
    overlap.resize(overlap.size() - 1024);
    std::string cut200 = WriteSprite(SampleSprite(0x200));
    // The file keeps 1468 bytes, so the last 1024 start at 444, within the first image. The RGBA
    // images are thus read as pixels and as part of the palette.
    cut200.resize(cut200.size() - 1024);
    const Case cases[] = {
        {"empty images", WriteSprite(empty), {{0, 5}, {3, 0}, {7, 5}}, {{0, 0}, {3, 9}}},
        {"empty encoded images", WriteSprite(encodedEmpty), {{0, 5}, {3, 0}, {7, 5}}, {{0, 0}, {3, 9}}},
        {"an image over the palette", overlap, {{32, 32}}, {}},
        {"no bytes past the images", cut200, {{40, 30}, {7, 5}, {1, 1}}, {{6, 4}, {3, 9}}},
    };
    for (const Case& c : cases) {
        CSprRes spr;
        ASSERT_TRUE(spr.Decode(Bytes(c.bytes), c.bytes.size(), "x.spr")) << c.what;
        for (int type = 0; type < 2; ++type) {
            const auto& expected = type == 0 ? c.paletteImages : c.rgbaImages;
            // The sizes must agree before the loop indexes both lists.
            ASSERT_EQ(spr.m_sprites[type].size(), expected.size()) << c.what;
            for (size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(spr.m_sprites[type][i]->width, expected[i].first) << c.what << " " << i;
                EXPECT_EQ(spr.m_sprites[type][i]->height, expected[i].second) << c.what << " " << i;
            }
        }
        // The palette is the file's last 1024 bytes, as the reader found them.
        uint32_t palette[256];
        ConvertPalette(palette, reinterpret_cast<const uint8_t*>(c.bytes.data()) + c.bytes.size() - 1024);
        EXPECT_TRUE(std::equal(palette, palette + 256, spr.m_pal)) << c.what;
    }
    CSprRes spr;
    const std::string bytes = WriteSprite(empty);
    ASSERT_TRUE(spr.Decode(Bytes(bytes), bytes.size(), "x.spr"));
    // An empty image must also expand to no pixels, not just keep its size.
    EXPECT_TRUE(Plain(*spr.m_sprites[0][0]).empty());
    EXPECT_TRUE(spr.m_sprites[1][0]->pixels.empty());
}
