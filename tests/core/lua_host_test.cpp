// The Lua host: calls by signature, errors in scripts, natives called from scripts, queries
// and loading scripts through the file layer.
#include "core/lua_host.h"
#include "core/lua_call_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/client_info.h"
#include "core/msg_string_table.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/test_env.h"

using testing_support::BoxRecorder;
using testing_support::WriteFile;

namespace {

// Drives CLuaHost as client code would: Run defines global functions from source text, and
// CallLuaFunction or a CLuaCallLoop then calls them by name. In a call's signature the letters
// before '>' describe arguments and those after it describe pointers for results: d an int, l a
// double, s a text, b a truth value in one byte. Failures show as a false return and usually a
// box, which m_boxes records, so many tests also check the number of boxes. Tests of files and
// scripts on disk work inside m_dir, with paths spelled as scripts spell them.
class LuaHostTest : public testing::Test {
protected:
    LuaHostTest() { m_host.Open(); }

    bool Run(const std::string& source) {
        return m_host.RunChunk("test", reinterpret_cast<const uint8_t*>(source.data()), source.size());
    }
    // The answer is copied into a std::string at once, so callers keep no pointer that belongs to
    // the Lua state. A null answer becomes "<null>", which an expected text will not match by
    // accident.
    std::string CallForText(const char* name) {
        const char* text = nullptr;
        EXPECT_TRUE(CallLuaFunction(&m_host, name, ">s", &text));
        return text ? text : "<null>";
    }

    testing_support::GameFolder m_dir;
    CLuaHost m_host;
    BoxRecorder m_boxes;
};

TEST_F(LuaHostTest, EveryArgumentAndResultKind) {
    ASSERT_TRUE(Run("function echo(...) return ... end"));
    int d = 0;
    double l = 0;
    const char* s = nullptr;
    // Starts at 7, so the 0 expected below proves that the result was written.
    uint8_t b = 7;
    ASSERT_TRUE(CallLuaFunction(&m_host, "echo", "dlsb>dlsb", -42, 2.5, "text", 0x100, &d, &l, &s, &b));
    EXPECT_EQ(d, -42);
    EXPECT_EQ(l, 2.5);
    EXPECT_STREQ(s, "text");
    EXPECT_EQ(b, 0);  // only the low byte of a truth value counts
    ASSERT_TRUE(CallLuaFunction(&m_host, "echo", "b>b", 1, &b));
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(LuaHostTest, ResultConversions) {
    ASSERT_TRUE(
        Run("function f() return -2.7, 0, '12', 3e12 end\n"
            "function none() end\n"
            "function seven() return 7 end"));
    // Conversions cut toward zero, so -2.7 becomes -2. In Lua only nil and false are false, so the
    // number 0 sets the byte to 1; the text '12' is read as a number, and 3e12, too large for an
    // int, gives INT32_MIN.
    int truncated = 0, counted = 0, fromText = 0, huge = 0;
    uint8_t zeroIsTrue = 0;
    ASSERT_TRUE(CallLuaFunction(&m_host, "f", ">dbdd", &truncated, &zeroIsTrue, &fromText, &huge));
    EXPECT_EQ(truncated, -2);
    EXPECT_EQ(zeroIsTrue, 1);
    EXPECT_EQ(fromText, 12);
    EXPECT_EQ(huge, INT32_MIN);
    // none returns nothing, yet each output is still written: null for a text and 0 for the
    // others. The starting values differ from these, so an untouched output would be noticed. The
    // argument it does not declare is dropped.
    const char* text = "untouched";
    int number = 5;
    double real = 5;
    uint8_t flag = 5;
    ASSERT_TRUE(CallLuaFunction(&m_host, "none", "d>sdlb", 1, &text, &number, &real, &flag));
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(real, 0);
    EXPECT_EQ(flag, 0);
    ASSERT_TRUE(CallLuaFunction(&m_host, "seven", ">d", &counted));
    EXPECT_EQ(counted, 7);
}

TEST_F(LuaHostTest, InvalidLettersAreReportedAndSkipped) {
    ASSERT_TRUE(Run("function pair(a, b) return a, b end"));
    int first = 0, second = 0;
    // The letter x consumes no C argument, so 1 and 2 still reach a and b. Three results are asked
    // for: 1 goes to first, 2 falls to the letter q and is dropped, and the missing third becomes
    // 0 in second. The call still succeeds, with one box for each bad letter.
    ASSERT_TRUE(CallLuaFunction(&m_host, "pair", "dxd>dqd", 1, 2, &first, &second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);  // the skipped result letter took the second value's place
    ASSERT_EQ(m_boxes.boxes.size(), 2u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "pair");
    EXPECT_EQ(m_boxes.boxes[0].text, "invalid option (x)");
    EXPECT_EQ(m_boxes.boxes[1].text, "invalid option (q)");
}

TEST_F(LuaHostTest, ErrorsInScriptsShowABoxAndLeaveTheHostUsable) {
    ASSERT_TRUE(Run("function boom() error('boom') end\nfunction one() return 1 end"));
    // Ten thousand failures alternate with good calls, so values left on the Lua stack by either
    // kind would pile up until the host broke.
    for (int i = 0; i < 10000; ++i) {
        int value = 0;
        ASSERT_FALSE(CallLuaFunction(&m_host, "boom", "d>d", i, &value));
        // More arguments than one() takes and more results than it returns: value receives 1 and
        // then 0 twice, and no box is shown for either mismatch.
        ASSERT_TRUE(CallLuaFunction(&m_host, "one", "dd>ddd", 1, 2, &value, &value, &value));
    }
    ASSERT_EQ(m_boxes.boxes.size(), 10000u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "boom");
    // The error function adds the position in front of the message. The source is called "buf"
    // there, while the box caption names the called function.
    EXPECT_EQ(m_boxes.boxes[0].text, "[string \"buf\"]:1: boom\n");

    m_boxes.boxes.clear();
    // An unknown name reaches Lua as a call of nil, so it fails like a script error and is shown
    // under the name that was asked for.
    EXPECT_FALSE(CallLuaFunction(&m_host, "missing", "d", 1));
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "missing");
    EXPECT_NE(m_boxes.boxes[0].text.find("attempt to call a nil value"), std::string::npos);

    m_boxes.boxes.clear();
    EXPECT_FALSE(Run("this is not lua"));
    // The message is longer than 600 characters; its box holds only the first part, 499
    // characters.
    EXPECT_FALSE(Run("error(string.rep('x', 600))"));
    ASSERT_EQ(m_boxes.boxes.size(), 2u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "test");
    EXPECT_EQ(m_boxes.boxes[1].text.size(), 499u);
    int value = 0;
    EXPECT_TRUE(CallLuaFunction(&m_host, "one", ">d", &value));
    EXPECT_EQ(value, 1);
}

TEST_F(LuaHostTest, NativeFunctionsCalledFromScripts) {
    // The message table is loaded after the rebuild because c_GetMsgString answers from it; the
    // rebuild at the end keeps this state from later tests.
    testing_support::RebuildProgramState();
    LoadMsgStringTable();
    ASSERT_TRUE(
        Run("function red() return RGB(255, 0, 0) end\n"
            "function blue() return RGB(0, 0, 255.9) end\n"
            "function wraps() return RGB(256 + 1, -1, 0) end\n"
            "function msg(n) return c_GetMsgString(n) end\n"
            "function emotion(n) return c_ReqEmotion(n) end\n"
            "function trace() return TraceValue('seen') end"));
    int value = 0;
    // Red is the lowest byte and blue the third: 255 stays 255, and 255.9 is cut to 255 and gives
    // 255 * 65536 = 16711680.
    ASSERT_TRUE(CallLuaFunction(&m_host, "red", ">d", &value));
    EXPECT_EQ(value, 255);
    ASSERT_TRUE(CallLuaFunction(&m_host, "blue", ">d", &value));
    EXPECT_EQ(value, 16711680);
    // Each part keeps only its low byte: 257 becomes 1 and -1 becomes 255, which gives 1 + 255 *
    // 256 = 65281.
    ASSERT_TRUE(CallLuaFunction(&m_host, "wraps", ">d", &value));
    EXPECT_EQ(value, 1 + 255 * 256);

    const char* text = nullptr;
    ASSERT_TRUE(CallLuaFunction(&m_host, "msg", "d>s", 1, &text));
    EXPECT_STREQ(text, "서버 연결 실패");
    // A negative number gives an empty text, while 2466, for which there is no message, gives a
    // text naming the number.
    ASSERT_TRUE(CallLuaFunction(&m_host, "msg", "d>s", -1, &text));
    EXPECT_STREQ(text, "");
    ASSERT_TRUE(CallLuaFunction(&m_host, "msg", "d>s", 2466, &text));
    EXPECT_STREQ(text, "NO MSG : 2466");

    ASSERT_TRUE(CallLuaFunction(&m_host, "emotion", "d>d", 10, &value));
    EXPECT_EQ(value, 10);
    // 58 and 81 each stand for a range and may answer differently from call to call, so only the
    // bounds are checked, fifty times. 10 above comes back unchanged.
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(CallLuaFunction(&m_host, "emotion", "d>d", 58, &value));
        EXPECT_GE(value, 58);
        EXPECT_LE(value, 63);
        ASSERT_TRUE(CallLuaFunction(&m_host, "emotion", "d>d", 81, &value));
        EXPECT_GE(value, 81);
        EXPECT_LE(value, 87);
    }

    // TraceValue does two things with its argument: it shows it in a box captioned "Lua error" and
    // hands it back to the script.
    EXPECT_EQ(CallForText("trace"), "seen");
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "Lua error");
    EXPECT_EQ(m_boxes.boxes[0].text, "seen");
    testing_support::RebuildProgramState();
}

TEST_F(LuaHostTest, ChangeDirectoryOfDatasMovesOnlyIntoAFreePlace) {
    WriteFile(m_dir / "old/a.txt", "a");
    WriteFile(m_dir / "old/b.txt", "b");
    WriteFile(m_dir / "new/place/b.txt", "existing");
    // Four backslashes here are two in the Lua source and one in the path. The first file moves,
    // the second stays because its place is taken, and the third does not exist, which raises no
    // error and creates no folder.
    ASSERT_TRUE(
        Run("c_ChangeDirectoryOfDatas('a.txt', 'old', 'new\\\\place')\n"
            "c_ChangeDirectoryOfDatas('b.txt', 'old', 'new\\\\place')\n"
            "c_ChangeDirectoryOfDatas('c.txt', 'old', 'other')"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "old/a.txt"));
    EXPECT_EQ(testing_support::ReadFile(m_dir / "new/place/a.txt"), "a");
    EXPECT_EQ(testing_support::ReadFile(m_dir / "old/b.txt"), "b");
    EXPECT_EQ(testing_support::ReadFile(m_dir / "new/place/b.txt"), "existing");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "other"));
}

// A loop keeps its function names as Lua strings, but looks each function up at every call as a call
// by name does: through the globals' metatable, and after a script replaced it.
TEST_F(LuaHostTest, ALoopFindsEachFunctionAtEveryCallAsACallByNameDoes) {
    // While answering id 2, Ask replaces itself, so that call still returns old2 and id 3 is the
    // first to get new. Lent is never a global of its own: the __index function supplies it at
    // each lookup.
    const char* script =
        "function Ask(id) if id == 2 then Ask = function(i) return 'new' .. i end end return 'old' .. id "
        "end\n"
        "setmetatable(_G, {__index = function(t, k)\n"
        "  if k == 'Lent' then return function(i) return 'lent' .. i end end end})";
    ASSERT_TRUE(Run(script));
    std::vector<std::string> answers;
    CLuaCallLoop loop(&m_host);
    // ASSERT_TRUE returns from the function it stands in, which is allowed here because the lambda
    // returns nothing.
    const auto ask = [&](int id) {
        for (const char* name : {"Ask", "Lent"}) {
            const char* text = nullptr;
            ASSERT_TRUE(loop.Call(name, "d>s", id, &text)) << name << id;
            answers.push_back(text ? text : "<null>");
        }
    };
    for (int id = 1; id <= 3; ++id) ask(id);
    EXPECT_EQ(answers, (std::vector<std::string>{"old1", "lent1", "old2", "lent2", "new3", "lent3"}));
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// What a loop over ids made of a script: each answer, each box, whether it ended and how often the
// script was called.
struct IdLoopOutcome {
    std::vector<std::string> answers;
    // Filled by the test that records the boxes, not by RunIdLoop.
    std::vector<std::string> boxes;
    bool ended = false;
    int calls = 0;
    // Compares all four members, so a difference in boxes or in the number of script calls counts
    // as much as one in the answers.
    bool operator==(const IdLoopOutcome&) const = default;
};

// Ids 0 to 40, then 50 to 60 in the same loop, a Call per id or one CallEach per range.
IdLoopOutcome RunIdLoop(const std::string& script, bool text, bool each) {
    // Each run gets a host of its own, so a script that replaces Ask or the globals' metatable
    // cannot affect the next run.
    CLuaHost host;
    host.Open();
    EXPECT_TRUE(host.RunChunk("case", reinterpret_cast<const uint8_t*>(script.data()), script.size()));
    IdLoopOutcome outcome;
    {
        CLuaCallLoop loop(&host);
        // Answers are kept as text, which also lets a NaN answer equal itself; as doubles two NaNs
        // would never compare equal.
        const auto number = [&](int id, double value) {
            outcome.answers.push_back(std::to_string(id) + "=" + std::to_string(value));
        };
        const auto textOf = [&](int id, const char* value) {
            outcome.answers.push_back(std::to_string(id) + "=" + (value ? value : "<null>"));
        };
        for (const auto& [first, last] : {std::pair{0, 40}, {50, 60}}) {
            if (each && text) loop.CallEachForText("Ask", first, last, textOf);
            if (each && !text) loop.CallEachForNumber("Ask", first, last, number);
            // The loop of single calls checks Ended before each id, so it stops where the function
            // can no longer be called. A failed call adds no answer, but the ids after it are
            // still asked.
            for (int id = first; !each && id <= last && !loop.Ended(); ++id) {
                double value = 0;
                const char* answer = nullptr;
                if (text && loop.Call("Ask", "d>s", id, &answer)) textOf(id, answer);
                if (!text && loop.Call("Ask", "d>l", id, &value)) number(id, value);
            }
        }
        outcome.ended = loop.Ended();
    }
    // The counter lives in the script, so it counts the calls that really entered Ask.
    outcome.calls = host.GetGlobalNumber("calls");
    return outcome;
}

TEST_F(LuaHostTest, CallingEachIdInOneGoAnswersAsACallPerIdDoes) {
    const std::string count = "calls = 0\n";
    // The counter starts at 0 in each script. Where Ask removes itself at id 17 it ends at 18, for
    // ids 0 to 17; where Ask replaces itself at id 3 it ends at 4, because the new function does
    // not count.
    const std::string cases[] = {
        // Numbers, texts, nothing and other kinds as answers.
        count +
            "function Ask(id) calls = calls + 1\n"
            "  if id % 5 == 0 then return -id end\n"
            "  if id % 5 == 1 then return tostring(id / 4) end\n"
            "  if id % 5 == 2 then return 'twelve' end\n"
            "  if id % 5 == 3 then return {} end\n"
            "  if id == 59 then return 0 / 0 end\n"
            "end",
        // Failures along the way: the first one's box only, and every later id still asked.
        count +
            "function Ask(id) calls = calls + 1\n"
            "  if id >= 20 and id < 30 or id == 55 then error('bad row ' .. id) end\n"
            "  if id == 31 then error({}) end\n"
            "  return id * 2 end",
        // The function gone halfway: the loop ends there, the second range asks nothing.
        count + "function Ask(id) calls = calls + 1 if id == 17 then Ask = nil end return id end",
        // Replaced halfway, and lent by the globals' metatable.
        count +
            "function Ask(id) calls = calls + 1 if id == 3 then Ask = function(i) return 'new' .. i end end\n"
            "  return 'old' .. id end",
        count +
            "setmetatable(_G, {__index = function(t, k) if k == 'Ask' then\n"
            "  return function(i) calls = calls + 1 return i end end end})",
        // Not a function, and not there at all.
        count + "Ask = {}",
        count,
    };
    // The boxes of the run's own host also arrive in the fixture's recorder, so it is cleared
    // before each run and read right after it.
    const auto run = [&](const std::string& script, bool text, bool each) {
        m_boxes.boxes.clear();
        IdLoopOutcome outcome = RunIdLoop(script, text, each);
        for (const auto& box : m_boxes.boxes) outcome.boxes.push_back(box.caption + ": " + box.text);
        return outcome;
    };
    for (const std::string& script : cases)
        for (const bool text : {false, true}) {
            // A call per id sets the expected outcome, and the run in one go must match it. The
            // check after it makes sure there was something to compare: two outcomes without
            // answers or boxes would be equal and prove nothing.
            const IdLoopOutcome perId = run(script, text, false);
            EXPECT_EQ(run(script, text, true), perId) << script << (text ? " (text)" : " (number)");
            EXPECT_FALSE(perId.answers.empty() && perId.boxes.empty()) << script;
        }
}

TEST_F(LuaHostTest, GlobalAndTableQueries) {
    ASSERT_TRUE(Run("count = -3.9\nname = 'x'\nt = { [2] = 20, key = 7.5, word = 'w' }"));
    // Numbers are cut toward zero, -3.9 to -3, and a value that is not a number gives -1.
    EXPECT_EQ(m_host.GetGlobalNumber("count"), -3);
    EXPECT_EQ(m_host.GetGlobalNumber("name"), -1);
    EXPECT_TRUE(m_host.IsGlobalTable("t"));
    EXPECT_FALSE(m_host.IsGlobalTable("count"));
    // The second argument tells how to read the third: 0 for a number used as the index, 1 for the
    // address of a key text. A missing number and a name that is no table both give -1.
    EXPECT_EQ(m_host.GetTableNumber("t", 0, 2), 20);
    EXPECT_EQ(m_host.GetTableNumber("t", 1, reinterpret_cast<intptr_t>("key")), 7);
    EXPECT_EQ(m_host.GetTableNumber("t", 1, reinterpret_cast<intptr_t>("word")), -1);
    EXPECT_EQ(m_host.GetTableNumber("count", 0, 1), -1);

    // Once closed, the number queries answer 0 instead of -1, and calls and loading fail without
    // showing a box.
    m_host.Close();
    EXPECT_EQ(m_host.GetGlobalNumber("count"), 0);
    EXPECT_FALSE(m_host.IsGlobalTable("t"));
    EXPECT_EQ(m_host.GetTableNumber("t", 0, 2), 0);
    EXPECT_FALSE(CallLuaFunction(&m_host, "print", ""));
    EXPECT_FALSE(m_host.LoadScript("anything", true, false));
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(LuaHostTest, LoadScriptLooksForLubThenLua) {
    WriteFile(m_dir / "data/LuaFiles514/Lua Files/both.lub", "which = 'lub'");
    WriteFile(m_dir / "data/LuaFiles514/Lua Files/both.lua", "which = 'lua'");
    WriteFile(m_dir / "data/LuaFiles514/Lua Files/source.lua", "source = 1");
    WriteFile(m_dir / "SaveData/OptionInfo.lua", "option = 2");
    // With the second argument true the name is looked up below data/LuaFiles514; with false, as
    // for SaveData, it starts at the game folder. The extension is left to the host.
    EXPECT_TRUE(m_host.LoadScript("Lua Files\\source", true, false));
    EXPECT_TRUE(m_host.LoadScript("SaveData\\OptionInfo", false, true));
    EXPECT_FALSE(m_host.LoadScript("Lua Files\\missing", true, false));
    EXPECT_FALSE(m_host.LoadScript("SaveData\\OptionInfo", true, false));  // not under the data folder
    EXPECT_EQ(m_host.GetGlobalNumber("source"), 1);
    EXPECT_EQ(m_host.GetGlobalNumber("option"), 2);
    const char* which = nullptr;
    // Both extensions exist and the .lub is taken, although it holds plain source text here. The
    // answer is a text, which GetGlobalNumber cannot return, so a small function hands it out.
    ASSERT_TRUE(m_host.LoadScript("Lua Files\\both", true, false));
    ASSERT_TRUE(Run("function which_one() return which end"));
    ASSERT_TRUE(CallLuaFunction(&m_host, "which_one", ">s", &which));
    EXPECT_STREQ(which, "lub");
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(LuaHostTest, ScriptErrorsNameTheScript) {
    WriteFile(m_dir / "data/LuaFiles514/broken.lua", "x = = 1");
    EXPECT_FALSE(m_host.LoadScript("broken", true, false));
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    // The caption is the name given to LoadScript, without an extension. The message itself says
    // only "buf", so the caption is what tells the scripts apart.
    EXPECT_EQ(m_boxes.boxes[0].caption, "broken");
    EXPECT_EQ(m_boxes.boxes[0].text.substr(0, 14), "[string \"buf\"]");
}

TEST_F(LuaHostTest, ScriptFileFunctionsTakeTheClientsNames) {
    // The folder is lower case on disk, while the script writes SaveData and SAVEDATA with
    // backslashes, so each function has to find it regardless of case. The asserts turn a nil
    // answer into a script error, which would make Run fail.
    std::filesystem::create_directory(m_dir / "savedata");
    ASSERT_TRUE(
        Run("local f = io.open('SaveData\\\\Out.lua', 'w') f:write('written = 3') f:close()\n"
            "dofile('SAVEDATA\\\\out.lua')\n"
            "assert(loadfile('SaveData\\\\Out.lua'))\n"
            "for line in io.lines('SaveData\\\\Out.lua') do first = line end\n"
            "assert(os.rename('SaveData\\\\Out.lua', 'SaveData\\\\Moved.lua'))\n"
            "assert(os.remove('SaveData\\\\Moved.lua'))\n"
            "function results() return written, first end"));
    int written = 0;
    const char* first = nullptr;
    ASSERT_TRUE(CallLuaFunction(&m_host, "results", ">ds", &written, &first));
    EXPECT_EQ(written, 3);
    EXPECT_STREQ(first, "written = 3");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "savedata"));
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// A file a script writes keeps its old content until the script closes it, and keeps it for good
// when the disk fills midway; reading and appending work on the file itself.
TEST_F(LuaHostTest, FilesOpenedForWritingReplaceTheOldOnlyWhenClosed) {
    WriteFile(m_dir / "savedata/keys.lua", "old keys");
    // The file handle is a global, so the file stays open after Run returns and its old content
    // can be checked before finish closes it.
    ASSERT_TRUE(
        Run("file = io.open('SaveData\\\\Keys.lua', 'w') file:write('new keys')\n"
            "function finish() return file:close() end"));
    EXPECT_EQ(testing_support::ReadFile(m_dir / "savedata/keys.lua"), "old keys");
    uint8_t closed = 0;
    ASSERT_TRUE(CallLuaFunction(&m_host, "finish", ">b", &closed));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(testing_support::ReadFile(m_dir / "savedata/keys.lua"), "new keys");

    ASSERT_TRUE(
        Run("local f = io.open('SaveData\\\\Keys.lua', 'a') f:write(' more') f:close()\n"
            "function big() local f = io.open('SaveData\\\\Keys.lua', 'w') f:write(string.rep('x', 4096))\n"
            "  local ok, message = f:close() return ok and 'closed' or message end"));
    {
        // The limit of 1024 bytes stands in for a full disk: 4096 bytes cannot be written, so
        // close answers nil and a message. The block ends the limit before the checks that follow.
        testing_support::FileSizeLimit full(1024);
        EXPECT_EQ(CallForText("big"), "SaveData\\Keys.lua: File too large");
    }
    // The appended text is there and nothing of the failed write is.
    EXPECT_EQ(testing_support::ReadFile(m_dir / "savedata/keys.lua"), "new keys more");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir / "savedata"),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].text, "SaveData\\Keys.lua\ncannot be written: File too large");
}

// The scripts that save the player's files ignore what a failed open or close answers, so the log and
// a box say once a session which file was not saved and why, as for any settings file.
TEST_F(LuaHostTest, AFileThatCannotBeSavedIsToldOnceWithTheReason) {
    std::filesystem::create_directories(m_dir / "savedata");
    testing_support::LogCapture log(platform::log::Category::File, {"cannot be saved"});
    ASSERT_TRUE(
        Run("function big() local f = io.open('SaveData\\\\Keys.lua', 'w') f:write(string.rep('x', 4096))\n"
            "  f:close() end\n"
            "function nowhere() io.open('NoFolder\\\\Keys.lua', 'w') end"));
    // Each save fails twice and only the first failure may be told, so four calls leave two log
    // lines and two boxes. The calls themselves succeed, because the scripts ignore what close and
    // open answer. big fails when closing, nowhere already when opening.
    for (const char* save : {"big", "big", "nowhere", "nowhere"}) {
        testing_support::FileSizeLimit full(1024);
        EXPECT_TRUE(CallLuaFunction(&m_host, save, ""));
    }
    // The log gives the full path with the folder as it is spelled on disk, while the boxes repeat
    // the name the script used.
    const std::string folder = std::filesystem::current_path().string();
    const std::vector<std::string> expected = {
        "Settings cannot be saved to " + folder + "/savedata/Keys.lua: File too large",
        "Settings cannot be saved to " + folder + "/NoFolder/Keys.lua: No such file or directory"};
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "savedata"));  // no temporary file left
    std::vector<std::string> boxes;
    for (const auto& box : m_boxes.boxes) boxes.push_back(box.text);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"SaveData\\Keys.lua\ncannot be written: File too large",
                                        "NoFolder\\Keys.lua\ncannot be written: No such file or directory"}));
}

// Construction alone must create the state, without a separate call to open it.
TEST(NLuaStateTest, OwnsAState) {
    NLuaState state;
    EXPECT_TRUE(state.m_ok);
    EXPECT_NE(state.m_state, nullptr);
}

}  // namespace
