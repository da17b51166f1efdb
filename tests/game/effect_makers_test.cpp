// The game mode's makers: the sprite table's rows, the objects they leave in the world's owned list
// and what those objects were told.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "actor/msg_effect.h"
#include "actor/projectiles.h"
#include "actor/short_lived_sprites.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "game/effect_makers.h"
#include "game/sprite_effect_rows.h"
#include "packet_pump.h"
#include "world/world.h"

namespace game_test::effect_makers {
namespace {

// The rows show that a sprite and its action file need not share a name: 22 pairs bluemsg.spr with
// msg.act. Both emotion rows have an action 44 above the argument (38 gives 82, 41 gives 85) but
// differ in kind. Arguments 54 and -1 get the plain msg pair with action and kind 0.
TEST(SpriteEffectRows, NamesActionsAndKindsByArgument) {
    struct Case {
        int32_t argument;
        const char* sprite;
        const char* act;
        int32_t action, kind;
    };
    // clang-format off
    const Case cases[] = {
        {0, "이팩트\\mvp.spr", "이팩트\\mvp.act", 0, 2},
        {17, "이팩트\\손수레2.spr", "이팩트\\손수레2.act", 0, 3},
        {22, "이팩트\\bluemsg.spr", "이팩트\\msg.act", 2, 25},
        {28, "이팩트\\손수레3.spr", "이팩트\\베이비손수레3.act", 0, 3},
        {31, "cursors.spr", "cursors.act", 10, 26},
        {38, "이팩트\\emotion.spr", "이팩트\\emotion.act", 82, 29},
        {41, "이팩트\\emotion.spr", "이팩트\\emotion.act", 85, 30},
        {50, "이팩트\\손수레7베이비.spr", "이팩트\\손수레7베이비.act", 0, 3},
        {53, "이팩트\\OWL.spr", "이팩트\\OWL.act", 0, 18},
        {54, "이팩트\\msg.spr", "이팩트\\msg.act", 0, 0},
        {-1, "이팩트\\msg.spr", "이팩트\\msg.act", 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const SpriteEffectRow row = GetSpriteEffectRow(c.argument);
        EXPECT_EQ(row.sprite, c.sprite) << c.argument;
        EXPECT_EQ(row.act, c.act) << c.argument;
        EXPECT_EQ(row.action, c.action) << c.argument;
        EXPECT_EQ(row.kind, c.kind) << c.argument;
    }
}

// The fixture notes how long the world's owned list is before a test. Made and Reset touch just
// the entries after that point, so objects the stage put there itself are neither counted nor
// freed.
class EffectMakers : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        // Taken after the base SetUp, so that whatever that call adds to the list falls before the
        // mark.
        m_before = Owned().size();
    }
    std::deque<CGameObject*>& Owned() { return Game().m_world->m_ownedObjects; }
    // What the makers appended, of the type.
    template <class T>
    std::vector<T*> Made() {
        std::vector<T*> found;
        // The walk keeps the order of appending, which the digit test relies on, and the cast
        // skips objects of other types.
        for (size_t i = m_before; i < Owned().size(); ++i)
            if (auto* typed = dynamic_cast<T*>(Owned()[i])) found.push_back(typed);
        return found;
    }
    // Frees what the makers appended, as the world would.
    void Reset() {
        // The objects are deleted first and their entries cut off next, so the world keeps no
        // pointer to a freed object. Pointers obtained from Made before a Reset must not be used
        // after it.
        for (size_t i = m_before; i < Owned().size(); ++i) delete Owned()[i];
        Owned().resize(m_before);
    }
    static void Script(const std::string& source) {
        std::unique_ptr<CLuaHost>& host = g_clientContext.LuaDataFiles().m_luaHost;
        // The host lives in the global client context and may already exist from an earlier
        // script, so one is made just when there is none.
        if (!host) host = std::make_unique<CLuaHost>();
        host->Open();
        // A failed assertion returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(host->RunChunk("test", reinterpret_cast<const uint8_t*>(source.data()), source.size()));
    }
    const Vector3d m_at{10, -2, 20};
    size_t m_before = 0;
};

TEST_F(EffectMakers, SpriteEffectTakesItsRowAndTheShownFlag) {
    CGameObject* made = Game().MakeSpriteEffect(38, m_at, 0, 0);
    ASSERT_EQ(Made<CMsgEffect>().size(), 1u);
    auto* effect = Made<CMsgEffect>()[0];
    // The maker returns the same object it appended to the world's list. The list owns it, so the
    // caller must not delete it.
    EXPECT_EQ(made, effect);
    EXPECT_EQ(effect->m_kind, 29);
    EXPECT_EQ(effect->m_baseAction, 82);
    EXPECT_EQ(effect->m_shown, 0);
}

TEST_F(EffectMakers, NumbersAreClampedAndSplitUnitsFirst) {
    struct Case {
        int value;
        std::vector<int32_t> digits, offsets;
    };
    // Values are held between 0 and 9999, so 12345 becomes four nines and -5 a single 0. Digits
    // stand 8 apart around the centre and the units digit has the largest offset: three digits
    // start at 8 and go to 0 and -8, four start at 12.
    const Case cases[] = {
        {12345, {9, 9, 9, 9}, {12, 4, -4, -12}},
        {-5, {0}, {0}},
        {307, {7, 0, 3}, {8, 0, -8}},
    };
    for (const Case& c : cases) {
        // Without this the digits of the previous case would be collected again.
        Reset();
        MakeNumberEffect(Game(), m_at, c.value, 0xFF00FF00, 0);
        std::vector<int32_t> digits, offsets;
        for (CNumEffect* digit : Made<CNumEffect>()) {
            digits.push_back(digit->m_curMotion);
            offsets.push_back(digit->m_xOffset);
            EXPECT_EQ(digit->m_color, 0xFF00FF00u);
        }
        EXPECT_EQ(digits, c.digits) << c.value;
        EXPECT_EQ(offsets, c.offsets) << c.value;
    }
}

// Target id 0 means no target: nothing is appended, not even an arrow without a goal.
TEST_F(EffectMakers, AnArrowNeedsATarget) {
    Game().MakeAttackArrowEffect(m_at, 0, 0, 0);
    EXPECT_EQ(Owned().size(), m_before);
    Game().MakeAttackArrowEffect(m_at, 4100, 0, 0);
    ASSERT_EQ(Made<CArrowEffect>().size(), 1u);
    EXPECT_EQ(Made<CArrowEffect>()[0]->m_targetId, 4100);
}

TEST_F(EffectMakers, EmotionActionComesFromTheScriptAndFallsBackToTheFirst) {
    struct Case {
        const char* script;
        int32_t action;
    };
    // For emotion 6 the first script returns 7, which is used as it is. A negative result and a
    // missing function both end at action 0, so a broken script still yields an effect.
    const Case cases[] = {
        {"function GetEmotionAction(e) return e + 1 end", 7},
        {"function GetEmotionAction(e) return -1 end", 0},
        {"GetEmotionAction = nil", 0},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Script(c.script));
        Reset();
        auto* effect = dynamic_cast<CMsgEffect*>(Game().MakeEmotionEffect(m_at, 6, 0));
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->m_baseAction, c.action) << c.script;
        EXPECT_EQ(effect->m_kind, 1);
    }
}

}  // namespace
}  // namespace game_test::effect_makers
