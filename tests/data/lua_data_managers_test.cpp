// The Lua-fed data managers: the loading protocol's boxes, the natives' argument convention, and
// what the champion-monster and item information managers keep.
#include <gtest/gtest.h>

#include <lua.hpp>

#include "core/lua_chunk.h"
#include "data/champion_monster_mgr.h"
#include "data/item_info_mgr.h"
#include "data_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Feeds Lua scripts and a dumped chunk to two managers through files in the fixture's game folder
// and checks what they keep. A typical test writes a script, calls Init, then reads the records
// that the script stored through the native functions and the message boxes that a failed load
// left. The natives answer to Lua, not to C++, so some scripts collect the answers and return them
// as main's second value. The managers are singletons that keep their records from one Init to the
// next, so the fixtures replace the instance before each test and leave a new one behind.
constexpr char kChampionFile[] = "System/monster_size_effect.lub";
constexpr char kItemInfoFile[] = "System/iteminfo.lub";

// The source compiled by this machine's Lua and rewritten with 4-byte size fields, as the data
// files of older game folders are.
std::string Compile32(const std::string& source) {
    // A separate state, used just as a compiler: luaL_loadbuffer leaves the compiled function on
    // the stack without running it, so the natives the source calls need not exist here. lua_dump
    // then takes that function from the top of the stack.
    lua_State* L = luaL_newstate();
    EXPECT_EQ(luaL_loadbuffer(L, source.data(), source.size(), "fixture"), 0);
    std::string chunk;
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t size, void* out) {
            // Lua hands the chunk over in several pieces, so they must be appended; returning 0
            // tells lua_dump to go on.
            static_cast<std::string*>(out)->append(static_cast<const char*>(p), size);
            return 0;
        },
        &chunk);
    lua_close(L);
    std::vector<uint8_t> narrow;
    std::string why;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a string.
    EXPECT_TRUE(ConvertLuaChunk(std::span(reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()), 4,
                                narrow, why))
        << why;
    return std::string(narrow.begin(), narrow.end());
}

// Gives each test an empty manager. CreateInstance refuses while an instance exists, so the old
// one is destroyed first; the destructor does the same again, so records from one test do not
// reach the next and the singleton is present afterwards.
class ChampionMonsters : public DataFolderTest {
protected:
    ChampionMonsters() {
        CChampionMonsterMgr::DestroyInstance();
        EXPECT_TRUE(CChampionMonsterMgr::CreateInstance());
    }
    ~ChampionMonsters() override {
        CChampionMonsterMgr::DestroyInstance();
        CChampionMonsterMgr::CreateInstance();
    }
    // Looks the instance up at each call, so it follows a replaced instance; between
    // DestroyInstance and CreateInstance it would dereference null.
    CChampionMonsterMgr& Mgr() { return *CChampionMonsterMgr::GetInstance(); }
    // Overwrites the script and runs Init on the current instance. Records of an earlier Load in
    // the same test stay in the manager.
    bool Load(const std::string& body) {
        WriteGameFile(kChampionFile, body);
        return Mgr().Init();
    }
};

// Init succeeds when main returns true and a second value that passes as a string; a number does,
// because Lua converts it. Otherwise exactly one box tells why. The cases share one manager, which
// the last check relies on.
TEST_F(ChampionMonsters, LoadingProtocolAnswersAndBoxes) {
    struct Case {
        const char* what;
        const char* file;  // null: no file at all
        bool ok;
        const char* box;  // expected start of the one box's text, or null for none
    };
    // clang-format off
    const Case cases[] = {
        {"true and a text", "function main() return true, 'fine' end", true, nullptr},
        {"a number passes as text", "function main() return true, 7 end", true, nullptr},
        {"only true", "function main() return true end", false, "second return value is not string..."},
        {"nil and a text", "function main() return nil, 'x' end", false, "error found :x"},
        {"false and a number", "function main() return false, 3 end", false, "error found :3"},
        {"no main", "AddItem(1002, 2, 5)", false, "attempt to call a nil value"},
        {"main fails", "function main() error('broken', 0) end", false, "broken"},
        {"chunk fails", "error('at the top', 0)", false, "at the top"},
        {"not Lua", "this is not lua", false, "System/monster_size_effect.lub:1:"},
        {"missing file", nullptr, false, "cannot open System/monster_size_effect.lub"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The script of the case before must go, or the "missing file" case would load it.
        std::filesystem::remove(m_game / kChampionFile);
        if (c.file) WriteGameFile(kChampionFile, c.file);
        // Boxes pile up in the fixture, so the count of one below holds for a single case only
        // after clearing.
        m_boxes.boxes.clear();
        EXPECT_EQ(Mgr().Init(), c.ok) << c.what;
        if (!c.box) {
            EXPECT_TRUE(m_boxes.boxes.empty()) << c.what;
            continue;
        }
        // ASSERT, because the lines below index the first box.
        ASSERT_EQ(m_boxes.boxes.size(), 1u) << c.what;
        EXPECT_EQ(m_boxes.boxes[0].caption, "ChampionMonsterMgr") << c.what;
        EXPECT_FALSE(m_boxes.boxes[0].hasOwner) << c.what;
        // rfind with position 0 is a prefix test: the syntax error case gives just the path and
        // line number, and Lua's own wording follows.
        EXPECT_EQ(m_boxes.boxes[0].text.rfind(c.box, 0), 0u) << c.what << ": " << m_boxes.boxes[0].text;
    }
    // records stored by the top level stay although main is missing
    EXPECT_TRUE(Mgr().HasEntry(1002));
}

// The natives read their arguments from the top of the stack, last one first. With (1002, 1.5) the
// 1.5 is taken as the third and 1002 as the second, so the first is reported missing. The script
// sets EXPECTED at its top level, which runs before main, and main returns the comparison with the
// joined log; on a mismatch Init fails and the box shows the real log.
TEST_F(ChampionMonsters, NativesTestTheirArgumentsFromTheTop) {
    // Each call's answer is kept as "ok/message" in the global log.
    ASSERT_TRUE(Load(R"(
        log = {}
        local function call(...) local ok, text = AddItem(...) log[#log + 1] = tostring(ok) .. "/" .. text end
        function main()
          call(1002.7, 1.5, 10.9)     -- stored truncated: 1002, 1.5, 10
          call(1002, 9, 99)           -- the first definition wins
          call(1002, 1.5)             -- too few: the missing first position fails
          call()                      -- nothing at all: the last position fails first
          call(1003, "x", 4)
          call(1004, 2, "y")
          call("1005", "0.5", "-3.9") -- numeric texts pass
          call("junk", 7, 2, 3)       -- more than three: the last three count
          call(1007, -2, -1)
          call(0/0, 1e300, 1e300)     -- not a number and out of range
          call(1, 2, 3, 4, 5)         -- job 3, scale 4, effect 5
          local joined = table.concat(log, "|")
          return joined == EXPECTED, joined
        end
        EXPECTED = "true/good|true/good|false/1st argment is must number|false/3th argment is must number|" ..
                   "false/2nd argment is must number|false/3th argment is must number|true/good|true/good|" ..
                   "true/good|true/good|true/good"
    )")) << (m_boxes.boxes.empty() ? "" : m_boxes.boxes[0].text);
    const CChampionMonsterMgr& m = Mgr();
    // The second call for 1002 answered "good" as well, yet its 9 and 99 were dropped.
    EXPECT_FLOAT_EQ(m.GetScale(1002), 1.5f);
    EXPECT_EQ(m.GetSizeEffect(1002), 10);
    // A call that fails one test stores nothing, not even the arguments that passed.
    EXPECT_FALSE(m.HasEntry(1003));
    EXPECT_FALSE(m.HasEntry(1004));
    EXPECT_FLOAT_EQ(m.GetScale(1005), 0.5f);
    // "-3.9" is cut towards zero to -3, not rounded down to -4.
    EXPECT_EQ(m.GetSizeEffect(1005), -3);
    EXPECT_EQ(m.GetSizeEffect(7), 3);  // ("junk" ignored) 7, 2, 3
    EXPECT_FLOAT_EQ(m.GetScale(1007), -2.0f);
    EXPECT_EQ(m.GetSizeEffect(1007), -1);
    // The job was 0/0 and the effect 1e300, and both become INT32_MIN; a huge positive number does
    // not become INT32_MAX. The scale is clamped to FLT_MAX instead.
    EXPECT_EQ(m.GetSizeEffect(INT32_MIN), INT32_MIN);  // NaN and huge numbers saturate
    EXPECT_FLOAT_EQ(m.GetScale(INT32_MIN), FLT_MAX);
    EXPECT_EQ(m.GetSizeEffect(3), 5);
    // a job without a record
    EXPECT_FALSE(m.HasEntry(999));
    // The fallbacks are 0 for the scale and -1 for the effect. Job 1007 above really stores -1, so
    // HasEntry is what tells a missing record from a stored one.
    EXPECT_EQ(m.GetScale(999), 0.0f);
    EXPECT_EQ(m.GetSizeEffect(999), -1);
}

// The record comes from the chunk's top level and the answer from main, so a converted chunk has
// to both run and define its function.
TEST_F(ChampionMonsters, PrecompiledChunksOfEitherWidthLoadFromDisk) {
    const std::string source = "AddItem(1500, 2, 33) function main() return true, 'good' end";
    ASSERT_TRUE(Load(Compile32(source))) << (m_boxes.boxes.empty() ? "" : m_boxes.boxes[0].text);
    EXPECT_EQ(Mgr().GetSizeEffect(1500), 33);
    // a damaged chunk is refused before Lua sees it
    std::string cut = Compile32(source);
    // Half the chunk keeps its beginning, so it is still taken for a precompiled chunk and not for
    // source text.
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(Load(cut));
    // The one box belongs to the damaged load; the good load before it showed none.
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].text.rfind("System/monster_size_effect.lub: bad precompiled chunk", 0), 0u);
}

// The fixture has already created an instance, so a second CreateInstance answers false and leaves
// the pointer alone. After a destroy it works again.
TEST_F(ChampionMonsters, CreateInstanceKeepsTheFirstInstance) {
    CChampionMonsterMgr* first = CChampionMonsterMgr::GetInstance();
    EXPECT_FALSE(CChampionMonsterMgr::CreateInstance());
    EXPECT_EQ(CChampionMonsterMgr::GetInstance(), first);
    CChampionMonsterMgr::DestroyInstance();
    EXPECT_EQ(CChampionMonsterMgr::GetInstance(), nullptr);
    CChampionMonsterMgr::DestroyInstance();  // none: nothing happens
    EXPECT_TRUE(CChampionMonsterMgr::CreateInstance());
}

// The same replacement of the singleton for the item manager. There is no Load helper here: the
// tests write the script and call Init themselves.
class ItemInformation : public DataFolderTest {
protected:
    // The client context made the program's instance; each test starts from an empty one.
    ItemInformation() {
        CItemInfoMgr::DestroyInstance();
        EXPECT_TRUE(CItemInfoMgr::CreateInstance());
    }
    ~ItemInformation() override {
        CItemInfoMgr::DestroyInstance();
        CItemInfoMgr::CreateInstance();
    }
    CItemInfoMgr& Mgr() { return *CItemInfoMgr::GetInstance(); }
};

// Description lines may arrive before the item's AddItem call and are kept by it. Repeated AddItem
// calls replace names and numbers, unlike the champion monsters where the first wins, while
// repeated description calls append. main returns true whatever the natives answered, so refused
// calls do not fail the load.
TEST_F(ItemInformation, RecordsAccumulateAndFillTheItemTable) {
    WriteGameFile(kItemInfoFile, R"(
        function main()
          local answers = {}
          local function note(ok, text) answers[#answers + 1] = text end
          note(AddItemUnidentifiedDesc(501, "round thing"))
          note(AddItem(501, "Fruit", "fruit_res", "Red Apple", "apple_res", 0, 3))
          note(AddItem(501, "Fruit", "fruit_res", "Green Apple", "apple_res", 2.9, 4))  -- the last wins
          note(AddItemIdentifiedDesc(501, "sweet"))
          note(AddItemIdentifiedDesc(501, "crisp"))
          note(AddItem(502, "a", "b", "c", {}, 1, 1))
          note(AddItem(502, "a", "b", "c", "d", 1, "many"))
          note(AddItemIdentifiedDesc(502, {}))
          note(AddItemIdentifiedDesc("x", "line"))
          note(AddItem(503, 4, 5, 6, 7, "8", "9"))  -- numbers pass as texts
          return true, table.concat(answers, "|")
        end
    )");
    ASSERT_TRUE(Mgr().Init());
    // the answers are not the loader's business, but the natives gave them to main
    const auto& data = Mgr().m_data;
    // The two records are 501 and 503. ASSERT guards the at() calls below, which throw on a
    // missing id.
    ASSERT_EQ(data.size(), 2u);  // 502 never passed its tests
    const CItemInfoMgr::lcData& apple = data.at(501);
    EXPECT_EQ(apple.m_identifiedDisplayName, "Green Apple");
    EXPECT_EQ(apple.m_unidentifiedResourceName, "fruit_res");
    EXPECT_EQ(apple.m_identifiedDescription, (Strings{"sweet", "crisp"}));
    EXPECT_EQ(apple.m_unidentifiedDescription, (Strings{"round thing"}));
    // 2.9 from the second AddItem, truncated.
    EXPECT_EQ(apple.m_slotCount, 2);
    EXPECT_EQ(apple.m_classNum, 4);
    EXPECT_EQ(data.at(503).m_identifiedResourceName, "7");
    EXPECT_EQ(data.at(503).m_classNum, 9);

    // Into a table entry that has lines and a slot mask already: names replaced, lines after its
    // own, numbers set, mask kept.
    ItemDescTable table;
    // Stands for an entry filled earlier from another source; SetItemInfo has to merge into it,
    // while 503 has no entry yet and is created.
    table[501].m_identifiedDescription = {"from a text table"};
    table[501].m_equipSlotMask = 0x20;
    Mgr().SetItemInfo(table);
    const ITEM_DESC& entry = table.at(501);
    // The table's texts are C strings, so STREQ compares characters where EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(entry.m_identifiedDisplayName, "Green Apple");
    EXPECT_STREQ(entry.m_unidentifiedDisplayName, "Fruit");
    EXPECT_STREQ(entry.m_identifiedResourceName, "apple_res");
    // One line of the table's own plus "sweet" and "crisp".
    ASSERT_EQ(entry.m_identifiedDescription.size(), 3u);
    EXPECT_STREQ(entry.m_identifiedDescription[0], "from a text table");
    EXPECT_STREQ(entry.m_identifiedDescription[2], "crisp");
    EXPECT_EQ(entry.m_slotCount, 2);
    EXPECT_EQ(entry.m_classNum, 4);
    EXPECT_EQ(entry.m_equipSlotMask, 0x20);
    EXPECT_STREQ(table.at(503).m_unidentifiedDisplayName, "4");
}

// Each call breaks one position, from the seventh down to the first, so each message is seen by
// itself. The last call passes a single text: it counts as the second argument, and the first is
// reported missing. main returns false to get the joined answers into the error box.
TEST_F(ItemInformation, NativeMessagesNameEachPosition) {
    WriteGameFile(kItemInfoFile, R"(
        function main()
          local got = {}
          local function note(ok, text) got[#got + 1] = text end
          note(AddItem(1, "a", "b", "c", "d", 1, "x"))
          note(AddItem(1, "a", "b", "c", "d", "x", 1))
          note(AddItem(1, "a", "b", "c", {}, 1, 1))
          note(AddItem(1, "a", "b", {}, "d", 1, 1))
          note(AddItem(1, "a", {}, "c", "d", 1, 1))
          note(AddItem(1, {}, "b", "c", "d", 1, 1))
          note(AddItem("x", "a", "b", "c", "d", 1, 1))
          note(AddItemUnidentifiedDesc(1, {}))
          note(AddItemIdentifiedDesc({}, "line"))
          note(AddItemIdentifiedDesc("line"))
          return false, table.concat(got, "|")
        end
    )");
    EXPECT_FALSE(Mgr().Init());
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "CItemInfoMgr");
    EXPECT_EQ(m_boxes.boxes[0].text,
              "error found :7th argment is must number|6th argment is must number|5th argment is must string|"
              "4th argment is must string|3th argment is must string|2nd argment is must string|"
              "1st argment is must number|2nd argment is must string|1st argment is must number|"
              "1st argment is must number");
    // With every call refused, no empty record may be left behind for id 1.
    EXPECT_TRUE(Mgr().m_data.empty());
}

}  // namespace
