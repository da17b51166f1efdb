// Precompiled chunks: both size-field widths load, and truncated or corrupted chunks fail
// cleanly before Lua sees them.
#include "core/lua_chunk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/lua_host.h"
#include "support/game_folder.h"
#include "support/test_env.h"

using testing_support::BoxRecorder;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

using Bytes = std::vector<uint8_t>;

// Compiles this script with the installed luac5.1, rewrites the chunk with ConvertLuaChunk to
// 8-byte or 4-byte size fields, and loads the result through RunChunk. A good chunk is proved by
// calling the script's join function, a bad one by a false return and one recorded box. The damage
// tests start from such a good chunk and cut it, change chosen header and string fields, or alter
// one byte at a time. The script holds strings, numbers, truth values, nil and nested functions,
// so the chunk carries each of these.
const char* kScript =
    "local greeting = 'hello'\n"
    "numbers = { 1, 2.5, true, false, nil, 'text' }\n"
    "function join(a, b) local function inner(x) return greeting .. x end return inner(a) .. b end\n";

// The script compiled by this machine's Lua compiler (with or without debug information).
Bytes Compile(const testing_support::GameFolder& dir, bool strip) {
    WriteFile(dir / "fixture.lua", kScript);
    const std::string command = std::string("luac5.1 ") + (strip ? "-s " : "") + "-o '" +
                                (dir / "fixture.luac") + "' '" + (dir / "fixture.lua") + "'";
    // The quotes keep a folder name with spaces in one piece for the shell. A missing or failing
    // compiler is reported here with the whole command.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string bytes = ReadFile(dir / "fixture.luac");
    return Bytes(bytes.begin(), bytes.end());
}

Bytes ToWidth(const Bytes& chunk, int width) {
    Bytes out;
    std::string why;
    EXPECT_TRUE(ConvertLuaChunk(chunk, width, out, why)) << why;
    return out;
}

class LuaChunkTest : public testing::Test {
protected:
    LuaChunkTest() { m_host.Open(); }

    bool Load(const Bytes& chunk) { return m_host.RunChunk("chunk", chunk.data(), chunk.size()); }
    // With greeting as 'hello', inner(" wide") gives "hello wide" and join adds "!". The answer
    // therefore needs the constants, the nested function and the captured local to have survived
    // loading.
    std::string Join() {
        const char* text = nullptr;
        EXPECT_TRUE(CallLuaFunction(&m_host, "join", "ss>s", " wide", "!", &text));
        return text ? text : "<null>";
    }

    testing_support::GameFolder m_dir;
    CLuaHost m_host;
    BoxRecorder m_boxes;
};

TEST_F(LuaChunkTest, BothWidthsLoadAndRun) {
    for (bool strip : {false, true}) {
        const Bytes native = Compile(m_dir, strip);
        const Bytes narrow = ToWidth(native, 4);
        // Byte 8 of a Lua 5.1 header holds the width of size fields. Each string length shrinks
        // from 8 to 4 bytes, which is why the narrow chunk is shorter.
        EXPECT_EQ(narrow[8], 4);
        EXPECT_LT(narrow.size(), native.size());
        EXPECT_EQ(ToWidth(narrow, 8), native);  // the conversion loses nothing
        for (const Bytes* chunk : {&native, &narrow}) {
            m_host.Open();
            ASSERT_TRUE(Load(*chunk));
            EXPECT_EQ(Join(), "hello wide!");
        }
    }
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(LuaChunkTest, LoadScriptReadsA32BitLub) {
    const Bytes narrow = ToWidth(Compile(m_dir, false), 4);
    WriteFile(m_dir / "data/LuaFiles514/old.lub", std::string(narrow.begin(), narrow.end()));
    EXPECT_TRUE(m_host.LoadScript("old", true, false));
    EXPECT_EQ(Join(), "hello wide!");
}

TEST_F(LuaChunkTest, EveryTruncationFailsWithABox) {
    for (int width : {8, 4}) {
        const Bytes chunk = ToWidth(Compile(m_dir, false), width);
        for (size_t length = 0; length < chunk.size(); ++length) {
            Bytes cut(chunk.begin(), chunk.begin() + length);
            if (length == 0) continue;  // an empty buffer is an empty source chunk
            EXPECT_FALSE(Load(cut)) << "width " << width << " length " << length;
        }
        // One box for each length from 1 to size - 1. They are cleared below so that the second
        // width counts from zero.
        EXPECT_EQ(m_boxes.boxes.size(), chunk.size() - 1);
        m_boxes.boxes.clear();
    }
}

TEST_F(LuaChunkTest, CorruptedStructureIsRejected) {
    const Bytes chunk = Compile(m_dir, false);
    struct Case {
        const char* what;
        size_t at;
        std::vector<uint8_t> bytes;
    };
    // The offsets follow the Lua 5.1 header of 12 bytes: version at 4, byte order at 6, size width
    // at 8, number width at 10. The 8-byte length of the source name starts at 12, so a 1 at
    // offset 16 adds 4 GB to it.
    const Case cases[] = {
        {"other version", 4, {0x52}},
        {"big endian", 6, {0}},
        {"odd size width", 8, {5}},
        {"float numbers", 10, {4}},
        {"string past the end", 12, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"string over 4 GB", 16, {1}},
        {"string without NUL", 0, {}},
    };
    for (const Case& c : cases) {
        Bytes bad = chunk;
        if (c.bytes.empty()) {
            // The length counts the closing NUL, so this overwrites exactly that byte: for a
            // length of 30 it is byte 12 + 8 + 30 - 1 = 49. Only the low length byte is read, so
            // the name must stay below 256 bytes.
            const size_t nameLength = bad[12];
            bad[12 + 8 + nameLength - 1] = 'x';
        } else {
            std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + c.at);
        }
        Bytes out;
        std::string why;
        EXPECT_FALSE(ConvertLuaChunk(bad, 8, out, why)) << c.what;
        // A refused chunk leaves no partial output.
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(Load(bad)) << c.what;
    }
    Bytes trailing = chunk;
    trailing.push_back(0);
    EXPECT_FALSE(Load(trailing));
    // Only Load shows boxes, one per case and one for the trailing byte; the direct conversions
    // report through why alone.
    EXPECT_EQ(m_boxes.boxes.size(), std::size(cases) + 1);
    EXPECT_EQ(m_boxes.boxes[0].caption, "chunk");
    EXPECT_EQ(m_boxes.boxes[0].text.substr(0, 25), "buf: bad precompiled chun");
}

// Any single damaged byte either still loads and runs or is refused with one box; it never
// crashes the client, and the host loads a good chunk afterwards.
TEST_F(LuaChunkTest, DamagedBytesNeverCrash) {
    for (int width : {8, 4}) {
        SCOPED_TRACE(width);
        const Bytes chunk = ToWidth(Compile(m_dir, true), width);
        int loaded = 0, refused = 0;
        for (size_t at = 0; at < chunk.size(); ++at) {
            // Where the byte already is 0x00 or 0xFF, one of these values leaves the chunk intact.
            for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t(chunk[at] ^ 0x01)}) {
                Bytes bad = chunk;
                bad[at] = value;
                m_host.Open();
                const size_t boxes = m_boxes.boxes.size();
                const bool ok = Load(bad);
                ++(ok ? loaded : refused);
                ASSERT_EQ(m_boxes.boxes.size() - boxes, ok ? 0u : 1u) << "byte " << at << " = " << int(value);
            }
        }
        EXPECT_GT(loaded, 0);  // both outcomes were met
        EXPECT_GT(refused, 0);
        m_host.Open();
        ASSERT_TRUE(Load(chunk));
        EXPECT_EQ(Join(), "hello wide!");
    }
}

}  // namespace
