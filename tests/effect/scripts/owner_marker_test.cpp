// Owner markers, the status-icon column and the after-images: the marks' colours and places, the
// icons' passes, aliases and columns with the script calls they cost, and which copies the
// after-images make, in what colour, and that the copies outlive their effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/hallu_pc.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "script_run_fixture.h"
#include "scripted_answers.h"
#include "support/log_capture.h"

namespace {

// Drives the marker, status-icon and after-image scripts in a test world and reads back the
// primitives, colours and copied characters they leave. Effects start on the world's plain owner,
// or through LaunchOnCharacter on m_character where copies are expected. Frames are then stepped
// by RunScript, by a direct script call or by whole world passes, and Icons and Copies turn the
// outcome into lists that can be compared. Screen size, scripted answers, owner state and the next
// random number have to be set before the frames that depend on them. Effects and copies share the
// list m_world.host.owned, so looping tests clear out each case before the next.
class OwnerMarkers : public script_run_testing::ScriptRun {
protected:
    // Effects in the list were started with a pointer to m_character. Clearing it here destroys
    // them while the character still exists, since members are destroyed only after this body has
    // run.
    ~OwnerMarkers() override { m_world.host.owned.clear(); }

    // An effect of the id on the character, handed to the world.
    CQelEffect* LaunchOnCharacter(int32_t id, int32_t duration) {
        auto* effect = new CQelEffect;
        // The duration is written after the initialisation, so the caller's value is the one the
        // script sees. The world's list owns the effect afterwards, and the returned pointer is
        // only borrowed.
        effect->InitStrEffect(&m_character, id, {});
        effect->m_duration = duration;
        m_world.host.AddOwnedObject(effect);
        return effect;
    }
    std::vector<CCharacterCopy*> Copies() const {
        std::vector<CCharacterCopy*> copies;
        // The list holds effects as well as copies, so the cast picks out the copies. The pointers
        // do not own anything and dangle once the list is cleared.
        for (const auto& object : m_world.host.owned)
            if (auto* copy = dynamic_cast<CCharacterCopy*>(object.get())) copies.push_back(copy);
        return copies;
    }
    // The screen icons the effect holds, as "id@x,y".
    static std::vector<std::string> Icons(const CQelEffect& effect) {
        std::vector<std::string> icons;
        // The first layer's turn carries the status id for these icons, which lets a test tell
        // which status each one stands for. Offsets lose any fraction in the cast to int.
        for (const CEffectPrim* p : effect.m_prims)
            icons.push_back(std::to_string(p->m_layers[0].turn) + "@" +
                            std::to_string(int(p->m_ownerOffset.x)) + "," +
                            std::to_string(int(p->m_ownerOffset.y)));
        return icons;
    }

    CPc m_character;
    effect_script_testing::ScriptedAnswers m_answers;
};

// Drops the alpha byte, so 0xB4FA9696 compares as 0xFA9696.
constexpr uint32_t kMarkerTestRgb = 0x00FFFFFF;

}  // namespace

TEST_F(OwnerMarkers, MarksTakeTheirLookAndTheLockOnColourFollowsTheLevel) {
    struct Row {
        int32_t id, level;
        uint32_t rgb;
        float turnSpeed, tilt, lift;
        bool onGround;
    } rows[] = {
        {159, 4, 0xFA9696, 4.5f, 90, 0, true},  {159, 10, 0xFA0000, 4.5f, 90, 0, true},
        {159, 11, 0x00FA00, 4.5f, 90, 0, true}, {159, 0, 0xFAFAFA, 4.5f, 90, 0, true},
        {160, 11, 0x3232FD, 0, 90, 0, true},    {196, 11, 0xFFFFFF, 4.5f, 0, -30, false},
    };
    // The owner's height and the ground differ on purpose: marks on the ground end at 7 - 2 = 5,
    // while 196 keeps the owner's -3 and is raised through its primitive's offset instead.
    m_world.owner.m_pos = {20, -3, 40};
    m_world.host.groundHeight = 7;
    for (const Row& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id, 9999);
        effect->m_scriptInt2 = row.level;
        // Three frames run but only frame 0 may launch, one primitive of id 15. A mark launched
        // again on each frame would change this text.
        EXPECT_EQ(RunScript(effect, 3).launched, "0:15") << row.id;
        const CEffectPrim* mark = effect->m_prims.at(0);
        EXPECT_EQ(effect->m_lastPrim, mark) << row.id;
        EXPECT_EQ(uint32_t(mark->m_red << 16 | mark->m_green << 8 | mark->m_blue), row.rgb) << row.id;
        EXPECT_EQ(mark->m_duration, 9999) << row.id;
        EXPECT_FLOAT_EQ(mark->m_angleYSpeed, row.turnSpeed) << row.id;
        EXPECT_FLOAT_EQ(mark->m_angleZ, row.tilt) << row.id;
        EXPECT_FLOAT_EQ(mark->m_ownerOffset.y, row.lift) << row.id;
        EXPECT_FLOAT_EQ(mark->m_width, 4.0f) << row.id;
        EXPECT_FLOAT_EQ(effect->m_pos.y, row.onGround ? 5.0f : -3.0f) << row.id;
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(OwnerMarkers, GroundMarksWrapAndLaunchAgain) {
    CQelEffect* effect = m_world.Launch(160, 9999);
    // This is the last frame number below the duration of 9999. A single script call must both set
    // the frame back to 0 and launch the mark, so there is no frame without one.
    effect->m_frame = 9998;
    ScriptOf(160)(*effect, RowOf(*effect));
    EXPECT_EQ(effect->m_frame, 0);
    EXPECT_EQ(effect->m_prims.size(), 1u);
}

// Statuses 901 to 905 and the pair 42 and 12 are answered by the test's script alone (passes 0 to 2);
// 42 and 12 also have built-in pictures in pass 3.
TEST_F(OwnerMarkers, StatusIconsTakeTheirEarliestPassOncePerIdInColumns) {
    // Without a display every icon is the default picture: the file asked for tells them apart.
    struct Case {
        const char* what;
        std::vector<int32_t> statuses;
        const char* icons;
        int screenHeight;
        std::vector<std::string> shown;
        // Each status costs four calls, one for each of passes 0 to 3, whether or not an earlier
        // pass already found a picture: two statuses make 8, five make 20. An alias saves nothing,
        // as 42 and 12 still cost 8.
        int32_t calls;
        const char *asked, *unasked;  // pictures named only in this case
    } cases[] = {
        {"no statuses", {}, "", 480, {}, 0, "", ""},
        {"pass 0 wins over pass 2",
         {901},
         "icons[901] = { [0] = 'effect\\\\ic_a0.tga', [2] = 'effect\\\\ic_a2.tga' }",
         480,
         {"901@608,185"},
         4,
         "ic_a0",
         "ic_a2"},
        {"passes before the list order",
         {902, 901},
         "icons[901] = { [0] = 'effect\\\\ic_b0.tga' }; icons[902] = { [2] = 'effect\\\\ic_b2.tga' }",
         480,
         {"901@608,185", "902@608,220"},
         8,
         "ic_b2",
         ""},
        {"42 stands for 12",
         {42, 12},
         "icons[42] = { [1] = 'effect\\\\ic_c1.tga' }; icons[12] = { [2] = 'effect\\\\ic_c2.tga' }",
         480,
         {"12@608,185"},
         8,
         "ic_c1",
         "ic_c2"},
        {"a new column at H = 250",
         {901, 902, 903, 904, 905},
         "for id = 901, 905 do icons[id] = { [0] = 'effect\\\\ic_d0.tga' } end",
         300,
         {"901@608,185", "902@608,220", "903@608,255", "904@563,185", "905@563,220"},
         20,
         "ic_d0",
         ""},
    };
    for (const Case& c : cases) {
        // The height decides where a column breaks. At 300 the icons stand at y 185, 220 and 255,
        // 35 apart, and the fourth starts again at 185 in a column 45 further left, 608 - 45 =
        // 563.
        m_renderer.renderer.SetScreenSize(640, c.screenHeight);
        // The icon script is run anew for every case, and the expected calls are those of one
        // case, not a running total: the third case expects 8, not 4 + 8.
        ASSERT_TRUE(
            m_answers.Run(std::string(effect_script_testing::ScriptedAnswers::kIconScript) + c.icons));
        m_answers.SetStatuses(c.statuses);
        // Created before the launch so that it sees every file request, and inside the loop so
        // that counts do not carry over. In the last case five icons name the same picture, yet
        // its count is 1.
        const testing_support::MissingFileBoxes files;
        CQelEffect* effect = m_world.Launch(164, 99999999);
        RunScript(effect, 3);
        EXPECT_EQ(Icons(*effect), c.shown) << c.what;
        if (*c.asked) {
            EXPECT_EQ(files.Count(c.asked), 1u) << c.what;
        }
        if (*c.unasked) {
            EXPECT_EQ(files.Count(c.unasked), 0u) << c.what;
        }
        EXPECT_EQ(m_answers.Global("calls"), c.calls) << c.what;
        for (const CEffectPrim* icon : effect->m_prims) {
            EXPECT_EQ(icon->m_layers[0].state, 98) << c.what;
            EXPECT_EQ(icon->m_flags, 4u) << c.what;
            EXPECT_EQ(icon->m_duration, 99999999) << c.what;
            ASSERT_EQ(icon->m_textures.size(), 2u) << c.what;
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(OwnerMarkers, StatusIconsAskTheScriptOnlyWhenBuiltAndRebuildOnRefresh) {
    ASSERT_TRUE(m_answers.Run(std::string(effect_script_testing::ScriptedAnswers::kIconScript) +
                              "icons[901] = { [0] = 'effect\\\\ic_first.tga' }; "
                              "icons[903] = { [3] = 'effect\\\\ic_first.tga' }"));
    m_answers.SetStatuses({901, 902, 903});
    CQelEffect* effect = m_world.Launch(164, 99999999);
    m_world.Pass();
    m_world.Pass();
    // Three statuses times four passes, all spent on one of the two world passes. Status 902 has
    // no picture but is asked about all the same, and 903 gets its icon from pass 3.
    EXPECT_EQ(m_answers.Global("calls"), 12);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    // Kept only as an address to look up later, because the refresh replaces the effect's list of
    // icons.
    const CEffectPrim* first = effect->m_prims[0];

    m_answers.SetStatuses({903});
    effect->SendMsg(nullptr, 44, 1, 0, 0, 0);
    m_world.Pass();
    // The rebuild asks about the one remaining status, 12 + 4 = 16. Its icon moves up to the first
    // place, since positions are dealt out afresh.
    EXPECT_EQ(m_answers.Global("calls"), 16);
    EXPECT_EQ(Icons(*effect), std::vector<std::string>{"903@608,185"});
    EXPECT_EQ(effect->m_scriptInt2, 0);
    // The old icons were let go and end on their own.
    m_world.Pass();
    EXPECT_FALSE(m_world.Alive(first));
    EXPECT_EQ(m_answers.Global("calls"), 16);
}

TEST_F(OwnerMarkers, AfterImagesCopyACharacterInTheirColourOrTheirMode) {
    struct Case {
        const char* what;
        int32_t id, duration, ownerState;
        intptr_t preset[2];  // message 44's first two values; {0, 0} sends none
        int frames;
        size_t copies;
        // Where no copies are expected the copy colour is never compared, so those rows hold 0.
        uint32_t ownerRgb, copyArgb;
    } cases[] = {
        {"blur without a preset stays white", 166, 9999, 1, {0, 0}, 10, 2, 0xFFFFFF, 0xB4FFFFFF},
        {"blur in a preset colour", 166, 9999, 1, {65535, 128}, 10, 2, 0xFA9696, 0xB4FA9696},
        {"blur of a still owner", 166, 9999, 0, {65535, 128}, 10, 0, 0xFA9696, 0},
        {"blur of a 30-frame effect", 166, 30, 0, {65535, 128}, 4, 4, 0xFA9696, 0xB4FA9696},
        {"flicker", 166, 9999, 1, {65534, 128}, 10, 0, 0xFAC8C8, 0},
        {"pale yellow", 166, 9999, 1, {65534, 130}, 10, 0, 0xFAFAC8, 0},
        {"illusions every 20th frame", 792, 9999, 0, {65535, 792}, 41, 3, 0xFAFAFA, 0xB4FAFAFA},
        {"illusions of a 41-frame effect", 792, 41, 0, {65535, 792}, 3, 3, 0xFAFAFA, 0xB4FAFAFA},
        {"a single illusion", 824, 9999, 0, {65535, 824}, 30, 1, 0xFAFAFA, 0xB4FAFAFA},
        {"red illusions", 925, 9999, 0, {65535, 128}, 10, 2, 0xFA9696, 0xB4FF3737},
    };
    for (const Case& c : cases) {
        m_character.m_pos = {1500, -20, 700};
        // State 0 is a still owner. It stops the copies of 166 at duration 9999, but not those of
        // the short effects, which make one on every frame, nor those of 792, 824 and 925.
        m_character.m_state = c.ownerState;
        CQelEffect* effect = LaunchOnCharacter(c.id, c.duration);
        if (c.preset[0]) effect->SendMsg(nullptr, 44, c.preset[0], c.preset[1], 0, 0);
        s_nextRand = 1;  // the flicker's draws stay off a multiple of 14
        RunScript(effect, c.frames);
        const std::vector<CCharacterCopy*> copies = Copies();
        EXPECT_EQ(copies.size(), c.copies) << c.what;
        EXPECT_EQ(m_character.m_color & kMarkerTestRgb, c.ownerRgb) << c.what;
        for (const CCharacterCopy* copy : copies) {
            EXPECT_EQ(copy->m_color, c.copyArgb) << c.what;
            EXPECT_FLOAT_EQ(copy->m_pos.x, 1500) << c.what;
        }
        // Deleting the effect alone would leave its copies behind to be counted in the next case.
        m_world.host.owned.clear();
    }
}

TEST_F(OwnerMarkers, AFlickerTurnsWhiteOnADrawOfAMultipleOfFourteen) {
    m_character.m_state = 1;
    CQelEffect* effect = LaunchOnCharacter(166, 9999);
    effect->SendMsg(nullptr, 44, 65534, 128, 0, 0);
    s_nextRand = 14;
    RunScript(effect, 1);
    EXPECT_EQ(m_character.m_color & kMarkerTestRgb, 0xFAFAFAu);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(OwnerMarkers, ATintedOwnerMixesTheTintIntoItselfAndItsCopies) {
    m_character.m_state = 0;  // the still-state test does not hold here
    m_character.m_savedColor[0] = 1;
    // The tint is averaged with the preset colour channel by channel, dropping the fraction: (250
    // + 100) / 2 = 175, (150 + 51) / 2 = 100 and (150 + 0) / 2 = 75, which is 0xAF644B.
    m_character.m_tintColor[1] = 100;
    m_character.m_tintColor[2] = 51;
    m_character.m_tintColor[3] = 0;
    CQelEffect* effect = LaunchOnCharacter(166, 9999);
    effect->SendMsg(nullptr, 44, 65535, 128, 0, 0);
    // Six frames are just enough for two copies at one every fifth frame, on frames 0 and 5.
    RunScript(effect, 6);
    EXPECT_EQ(m_character.m_color & kMarkerTestRgb, 0xAF644Bu);
    const std::vector<CCharacterCopy*> copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->m_color & kMarkerTestRgb, 0xAF644Bu);
}

TEST_F(OwnerMarkers, OnlyACharacterIsCopiedButAnyOwnerIsColoured) {
    for (int32_t id : {166, 792, 824, 925}) {
        CQelEffect* effect = m_world.Launch(id, 30);
        m_world.owner.m_state = 1;
        // Starting from black shows that the script itself wrote the white. No preset is sent, so
        // white is the colour to expect.
        m_world.owner.m_color = 0xFF000000;
        RunScript(effect, 41);
        EXPECT_TRUE(Copies().empty()) << id;
        EXPECT_EQ(m_world.owner.m_color, 0xFFFFFFFFu) << id;
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(OwnerMarkers, CopiesFadeOutOnTheirOwnAfterTheEffectIsGone) {
    m_character.m_state = 1;
    CQelEffect* effect = LaunchOnCharacter(166, 30);
    for (int f = 0; f < 3; ++f) m_world.Pass();
    // Stops the test if no copies were made, as the final check for an empty list would then prove
    // nothing.
    ASSERT_EQ(Copies().size(), 3u);
    m_world.host.DeleteOwnedObject(effect);
    // The limit of 40 passes turns a copy that never ends into a failed check instead of an
    // endless loop.
    for (int f = 0; f < 40 && !Copies().empty(); ++f) m_world.Pass();
    EXPECT_TRUE(Copies().empty());
}
