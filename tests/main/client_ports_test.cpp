// What start-up installs: every slot through which a lower floor reaches up is filled by the one
// install function the process entry calls, but for a short list of seams left to their defaults on
// purpose; and what the game mode answers through them reaches the floor that asked.
#include "main/client_ports.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/skill_effect_hooks.h"
#include "context/skill_effects.h"
#include "context/talk_lines.h"
#include "core/mode_msgs.h"
#include "data/member_names.h"
#include "game/game_mode.h"
#include "game/mode_actor_names.h"
#include "support/kept_values.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/loading_wnd.h"
#include "ui/windows/status/settings_wnds.h"

namespace {

// --- the fields of a slot table, whatever its declaration holds now

// Converts to any field's type; only named where nothing runs, to count an aggregate's fields.
struct AnyField {
    template <class T>
    operator T() const;
};

template <class T, class... Fields>
constexpr size_t FieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return FieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

// Calls visit with each field of an aggregate of up to 16 fields; a larger table fails to compile,
// so this walk grows with it.
template <class T, class Visit>
void ForEachField(T& table, Visit&& visit) {
    constexpr size_t n = FieldCount<std::remove_const_t<T>>();
    static_assert(n >= 1 && n <= 16, "a slot table of more fields: extend the walk");
    // clang-format off
    if constexpr (n == 1) { auto& [a] = table; (visit(a)); }
    else if constexpr (n == 2) { auto& [a, b] = table; (visit(a), visit(b)); }
    else if constexpr (n == 3) { auto& [a, b, c] = table; (visit(a), visit(b), visit(c)); }
    else if constexpr (n == 4) { auto& [a, b, c, d] = table; (visit(a), visit(b), visit(c), visit(d)); }
    else if constexpr (n == 5) { auto& [a, b, c, d, e] = table; (visit(a), visit(b), visit(c), visit(d), visit(e)); }
    else if constexpr (n == 6) { auto& [a, b, c, d, e, f] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f)); }
    else if constexpr (n == 7) { auto& [a, b, c, d, e, f, g] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g)); }
    else if constexpr (n == 8) { auto& [a, b, c, d, e, f, g, h] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h)); }
    else if constexpr (n == 9) { auto& [a, b, c, d, e, f, g, h, i] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i)); }
    else if constexpr (n == 10) { auto& [a, b, c, d, e, f, g, h, i, j] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j)); }
    else if constexpr (n == 11) { auto& [a, b, c, d, e, f, g, h, i, j, k] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k)); }
    else if constexpr (n == 12) { auto& [a, b, c, d, e, f, g, h, i, j, k, l] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l)); }
    else if constexpr (n == 13) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l), visit(m)); }
    else if constexpr (n == 14) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l), visit(m), visit(o)); }
    else if constexpr (n == 15) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l), visit(m), visit(o), visit(p)); }
    else { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q] = table; (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l), visit(m), visit(o), visit(p), visit(q)); }
    // clang-format on
}

// A slot is found by its address, so the list of deliberate defaults names the slots themselves.
struct EmptySlots {
    std::vector<const void*> exempt;
    std::vector<std::string> empty;

    void Check(const void* slot, bool filled, const std::string& name) {
        if (!filled && std::find(exempt.begin(), exempt.end(), slot) == exempt.end()) empty.push_back(name);
    }
};

template <class T>
std::string TypeName() {
    char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr);
    std::string text = name ? name : typeid(T).name();
    std::free(name);
    return text;
}

// Every window port holds hooks (empty until registered) and the odd pointer.
template <class Port>
void CheckPort(Port& port, EmptySlots& slots) {
    int index = 0;
    ForEachField(port, [&](auto& field) {
        bool filled;
        if constexpr (std::is_pointer_v<std::remove_reference_t<decltype(field)>>)
            filled = field != nullptr;
        else
            filled = static_cast<bool>(field);
        slots.Check(&field, filled, TypeName<Port>() + " field " + std::to_string(index++));
    });
}

// The client context's tables hold nothing but pointers, one word each, so each word is a slot;
// filled means changed from the value the table is built with (null, or a hook doing nothing).
template <class Table>
void CheckWords(const Table& table, const char* name, EmptySlots& slots) {
    static_assert(FieldCount<Table>() * sizeof(void*) == sizeof(Table), "a slot that is not one pointer");
    const Table built{};
    const auto* words = reinterpret_cast<const unsigned char*>(&table);
    const auto* builtWords = reinterpret_cast<const unsigned char*>(&built);
    for (size_t at = 0; at < sizeof(Table); at += sizeof(void*))
        slots.Check(words + at, std::memcmp(words + at, builtWords + at, sizeof(void*)) != 0,
                    std::string(name) + " word " + std::to_string(at / sizeof(void*)));
}

class ClientPortsTest : public ::testing::Test {
protected:
    ClientPortsTest() {
        m_kept.Keep(g_clientContext.Owners(), g_clientContext.SkillEffects().m_skillEffectHooks, g_uiPorts,
                    g_uiSoundVolumes, g_modeHost);
        InstallClientPorts();
    }
    ~ClientPortsTest() override { SetMemberNameSource(nullptr); }

    void RunGameMode() {
        g_modeHost.m_curMode = &m_game;
        g_modeHost.m_curModeNumber = 1;
    }

    CGameMode m_game;
    testing_support::KeptValues m_kept;
};

TEST_F(ClientPortsTest, EverySlotIsFilledButTheDefaultsKeptOnPurpose) {
    EmptySlots slots;
    slots.exempt = {
        &g_uiInput.now,                                               // the system's clock
        &g_uiInput.isKeyHeld,                                         // the platform's key state
        &g_clientContext.SkillEffects().m_skillEffectHooks.playWave,  // the sound layer's own play
    };
    CheckWords(g_clientContext.Owners(), "CContextOwners", slots);
    CheckWords(g_clientContext.SkillEffects().m_skillEffectHooks, "SkillEffectHooks", slots);
    CheckWords(g_uiSoundVolumes, "UISoundVolumes", slots);
    ForEachField(g_uiPorts, [&](auto& port) { CheckPort(port, slots); });
    EXPECT_EQ(slots.empty, std::vector<std::string>{});
}

// What lower floors ask reaches the running game mode: an actor's name for a talk line, a character's
// name for a crafted item's maker, the player's guild, and "/loading" for the next loading picture.
TEST_F(ClientPortsTest, LowerFloorsReachTheRunningGameMode) {
    constexpr uint32_t kSpeaker = 9001, kMaker = 131073;
    m_game.Names().m_actorNames[kSpeaker] = "Gorrun";
    m_game.Names().m_memberNames[kMaker] = "Smith";
    std::string line = "unchanged";
    g_clientContext.TalkLines().FormatTalkLine("Grr", line, kSpeaker, 0);
    EXPECT_EQ(line, "") << "no game mode: the speaker has no name and the line is dropped";
    EXPECT_EQ(GetMemberName(kMaker), "");

    RunGameMode();
    g_clientContext.TalkLines().FormatTalkLine("Grr", line, kSpeaker, 0);
    EXPECT_EQ(line, "Gorrun : Grr");
    EXPECT_EQ(GetMemberName(kMaker), "Smith");
    EXPECT_FALSE(g_clientContext.IdClasses().IsPlayerGuildId(12)) << "the game mode has no player yet";

    int& loading = m_kept.Keep(g_clientContext.GameOptionFlags().m_switches.loading);
    const std::vector<std::string> pictures = {"a.jpg", "b.jpg"};
    g_uiShell.loadingPictures = [&pictures] { return &pictures; };
    m_kept.Keep(g_windowMgr.m_nextLoadingPicture) = 2;
    loading = 1;
    EXPECT_EQ(PickLoadingPicture(), "유저인터페이스\\loading00.jpg") << "in order, past the last picture";
    m_game.SendMsg(mode_msgs::kTalkType, 144, 0, 0, 0);  // "/loading"
    EXPECT_EQ(loading, 0);
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), PickLoadingPicture()), pictures.end())
        << "at random from the list";
}

}  // namespace
