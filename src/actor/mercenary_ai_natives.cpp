// The companion scripts' natives that read and trace: the actor list, the clock, the order records,
// the trace file and chat line, and their registration.
#include "actor/mercenary_ai_natives.h"

#include <lua.hpp>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/mercenary_ai.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/job_rules.h"
#include "context/player_status.h"
#include "core/date_time.h"
#include "core/lua_natives.h"
#include "net/connection.h"
#include "platform/file_io.h"
#include "platform/fs.h"
#include "platform/log.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

// Gives the scripts their read and trace functions and the helpers shared with the order and value
// natives. RegisterMercenaryAiNatives binds each function to its CMercenaryAI, which NativeHost
// recovers during a call. Script numbers pass through ScriptId or ScriptInt, and each native
// returns how many Lua results it leaves on the stack. GetMsg and GetResMsg share DeliverOrder,
// which consumes the pending command as it reads it. GetActors lists the directory's ids with the
// player's after them, or an empty table when there is no directory.
int L_AiGetActors(lua_State* L) {
    lua_newtable(L);
    int index = 1;
    const auto add = [&](uint32_t id) {
        lua_pushnumber(L, double(id));
        lua_rawseti(L, -2, index++);
    };
    if (const CActorDirectoryPort* host = GetActorDirectory()) {
        for (uint32_t id : host->GetActorIds()) add(id);
        if (const CGameActor* player = host->GetPlayer()) add(player->m_gid);
    }
    return 1;
}

int L_AiTrace(lua_State* L) {
    // Only checks the argument: a value that is not a string or number raises a Lua error, and
    // nothing is written.
    luaL_checklstring(L, 1, nullptr);
    return 0;
}

int L_AiGetTick(lua_State* L) {
    lua_pushnumber(L, double(ActorNow()));
    return 1;
}

// The folder the trace file goes in: the current one, cut before a data folder we run inside.
std::string TraceFolder() {
    std::string folder = platform::fs::CurrentDirectory();
    // The cut falls at the first match, so C:\game\data\x becomes C:\game; a folder without a
    // match stays whole.
    for (const char* cut : {"\\data", "/data"})
        if (const size_t at = folder.find(cut); at != std::string::npos) folder.resize(at);
    return folder;
}

int L_AiTraceAI(lua_State* L) {
    const char* text = luaL_checklstring(L, 1, nullptr);
    // A repeat of the last text is not written again.
    std::string& last = g_clientContext.Companions().m_lastAiTrace;
    // The last text is kept with the companions' shared data, so the homunculus's and mercenary's
    // scripts suppress each other's repeats. While the switch is off it is not updated.
    if (!g_clientContext.GameOptionFlags().m_switches.traceAi || last == text) return 0;
    // Stored before the file is opened, so a text whose open fails is not tried again when it
    // repeats at once.
    last = text;
    platform::log::Write(platform::log::Category::Script, platform::log::Level::Debug, text);
    platform::File file;
    if (!file.Open(TraceFolder() + "/TraceAI.txt", platform::FileMode::Append)) return 0;
    DateTimeFields at;
    CDateTime(int32_t(std::time(nullptr))).GetFields(at);
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%d년 %d월 %d일 %d시 %d분 %d초 ", at.year, at.month, at.day, at.hour,
                  at.minute, at.second);
    const std::string line = stamp + std::string(text) + "\r\n";
    file.Write(line.data(), uint32_t(line.size()));
    return 0;
}

int L_AiTraceValue(lua_State* L) {
    const char* text = luaL_checklstring(L, 1, nullptr);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text, 0x00FFFF, 4, 0);
    // Nothing was pushed, so the one result is the script's own last argument.
    return 1;
}

// The order record delivered once: read, turned into a table, its command cleared.
int DeliverOrder(lua_State* L, bool reserved) {
    const uint32_t id = ScriptId(L, 1);
    const int32_t kind = CompanionKind(id);
    const CActorDirectoryPort* host = GetActorDirectory();
    // The kind picks which record is read and later written back, so an id that is neither
    // companion stops here with no result.
    CGameActor* actor = host && kind >= 0 ? host->FindActor(id) : nullptr;
    if (!actor) return 0;
    const int32_t* stored = reserved ? actor->GetAiResMsg(kind) : actor->GetAiMsg(kind);
    if (!stored) return 0;
    int32_t w[6];
    // Works on a copy, because the command is cleared below and the whole record is handed to the
    // setter.
    std::copy_n(stored, 6, w);
    lua_newtable(L);
    int index = 1;
    const auto add = [&](int32_t value) {
        lua_pushnumber(L, value);
        lua_rawseti(L, -2, index++);
    };
    add(w[0]);
    // The table holds the command and then only the words that command uses, in the script's
    // order. The record {8, 10, 20, 5, 8001, 0} becomes {8, 5, 8001, 10, 20}, and {3, 0, 0, 0, 0,
    // 77} becomes {3, 77}. A command with no case, such as the cleared 0, gives a table of one
    // number.
    switch (w[0]) {
        case 1:
        case 4:
        case 5: add(w[1]), add(w[2]); break;
        case 3: add(w[5]); break;
        case 7: add(w[3]), add(w[4]), add(w[5]); break;
        case 8: add(w[3]), add(w[4]), add(w[1]), add(w[2]); break;
        default: break;
    }
    // Only the command is cleared. The other words are written back as they were, and WidenRange
    // still reads word 5 as a target id after delivery.
    w[0] = 0;
    if (reserved)
        actor->SetAiResMsg(w, kind);
    else
        actor->SetAiMsg(w, kind);
    return 1;
}

int L_AiGetMsg(lua_State* L) { return DeliverOrder(L, false); }
int L_AiGetResMsg(lua_State* L) { return DeliverOrder(L, true); }

}  // namespace

void RegisterMercenaryAiNatives(lua_State* L, CMercenaryAI* host) {
    static constexpr struct {
        const char* name;
        lua_CFunction function;
    } kNatives[] = {
        {"GetActors", L_AiGetActors},   {"Trace", L_AiTrace},
        {"GetTick", L_AiGetTick},       {"SkillGround", L_SkillGround},
        {"IsMonster", L_IsMonster},     {"TraceAI", L_AiTraceAI},
        {"MoveToOwner", L_MoveToOwner}, {"Move", L_Move},
        {"GetMsg", L_AiGetMsg},         {"GetResMsg", L_AiGetResMsg},
        {"SkillObject", L_SkillObject}, {"GetV", L_GetV},
        {"Attack", L_Attack},           {"TraceValue", L_AiTraceValue},
    };
    for (const auto& native : kNatives) {
        // The host becomes upvalue 1, the slot NativeHost reads. A light userdata is a bare
        // pointer that Lua neither owns nor frees, so the host must outlive the state; its
        // destructor closes the state.
        lua_pushlightuserdata(L, host);
        lua_pushcclosure(L, native.function, 1);
        lua_setglobal(L, native.name);
    }
}

CMercenaryAI* NativeHost(lua_State* L) {
    return static_cast<CMercenaryAI*>(lua_touserdata(L, lua_upvalueindex(1)));
}

uint32_t ScriptId(lua_State* L, int index) {
    // A missing or non-numeric argument raises a Lua error and does not return. Unless the script
    // catches it, it reaches the pcall in RunAI, which closes the state.
    const double value = luaL_checknumber(L, index);
    if (std::isnan(value)) return 0;
    if (value >= 4294967295.0) return 0xFFFFFFFFu;
    if (value <= -2147483648.0) return 0x80000000u;
    // Converting a negative double straight to unsigned is undefined in C++, so it goes through
    // int32_t: -5 becomes 0xFFFFFFFB.
    return value < 0 ? uint32_t(int32_t(value)) : uint32_t(value);
}

int32_t ScriptInt(lua_State* L, int index) { return LuaNumberToInt(luaL_checknumber(L, index)); }

bool IsHiddenActor(const CGameActor& actor) {
    const auto state = uint32_t(actor.m_effectState);
    return CJobRules::IsStateBit6(state) || CJobRules::IsStateBit1(state) || CJobRules::IsStateBit2(state);
}

int32_t CompanionKind(uint32_t id) {
    const CIdClasses& ids = g_clientContext.IdClasses();
    // The homunculus is tested first, so an id that matched both would count as the homunculus.
    if (ids.IsMyHomunId(int(id))) return CMercenaryAI::kHomunculus;
    if (ids.IsMyMercenaryId(int(id))) return CMercenaryAI::kMercenary;
    return -1;
}

bool IsOwnCompanion(uint32_t id) { return CompanionKind(id) >= 0; }

void SendCompanionPacket(uint8_t* bytes, int length) {
    // Without a connection the request is dropped, and the caller is not told.
    if (CQelConnection* connection = GetConnection()) connection->SendPacket(length, bytes);
}
