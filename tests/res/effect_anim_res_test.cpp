// The effect animation file: what the writer writes the reader reads, key lookup, texture names.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "res/effect_anim_res.h"
#include "support/game_folder.h"
#include "writers/effect_anim_writer.h"

using testing_support::BoxRecorder;

namespace {

// Each test builds an EffectAnimFile in memory, and the fixture's Load writes it out with
// WriteEffectAnim into the game folder and reads it back through CEZeffectRes. The checks then go
// through m_str, the one resource the fixture holds, by layer, key and texture index. Key makes
// short keys told apart by their first position value, while FullKey fills the whole state for the
// byte comparison. The failure tests also record the message boxes the reader raises.
StrKey Key(int32_t frame, int32_t type, float x) {
    StrKey key;
    key.frame = frame;
    key.type = type;
    key.state.pos[0] = x;
    return key;
}

// Every field of a key with a value of its own, so a field read from the wrong offset shows.
StrKey FullKey() {
    StrKey key{7, 1, {}};
    LayerState& s = key.state;
    // The four arrays share one running value, 1.5, 2.5, 3.5 and so on, so two swapped floats or
    // arrays would not compare equal.
    float v = 1.5f;
    for (float& f : s.pos) f = v++;
    for (float& f : s.uv) f = v++;
    for (float& f : s.xy) f = v++;
    for (float& f : s.color) f = v++;
    s.animFrame = 2.25f;
    s.animType = 5;
    s.delay = 0.5f;
    s.angle = 512.0f;
    s.srcBlend = 5;
    s.destBlend = 2;
    s.preset = 9;
    return key;
}

class EffectAnim : public testing_support::GameFolderTest {
protected:
    bool Load(const EffectAnimFile& file) {
        PutData("texture\\effect\\x.str", WriteEffectAnim(file));
        return m_str.Load("texture\\effect\\x.str");
    }
    CEZeffectRes m_str;
};

}  // namespace

TEST_F(EffectAnim, RoundTripKeepsHeaderNamesAndKeys) {
    EffectAnimFile file;
    file.value8 = 60;
    file.value12 = 30;
    file.layers = {
        {{"ring.bmp", "spark"}, {FullKey(), Key(9, 0, 3.0f)}}, {{}, {}}, {{"a.tga"}, {Key(0, 0, 1.0f)}}};
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(m_str.m_value8, 60);
    EXPECT_EQ(m_str.m_value12, 30);
    ASSERT_EQ(m_str.GetLayerCount(), 3);
    const CEZeffectLayer& first = *m_str.GetLayer(0);
    EXPECT_EQ(first.m_textureCount, 2);
    EXPECT_STREQ(first.GetTextureName(1), "spark");
    // Slots past the layer's two names answer "1.bmp", up to 109, the last of the 110 slots.
    EXPECT_STREQ(first.GetTextureName(2), "1.bmp");
    EXPECT_STREQ(first.GetTextureName(109), "1.bmp");
    ASSERT_EQ(first.m_keyCount, 2);
    const StrKey& got = *m_str.GetKey(0, 0);
    const StrKey want = FullKey();
    EXPECT_EQ(got.frame, want.frame);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(0, std::memcmp(&got.state, &want.state, sizeof(LayerState)));
    // The second key reads right only if the reader stepped over exactly one key record.
    EXPECT_EQ(m_str.GetKey(0, 1)->state.pos[0], 3.0f);
    // A layer without textures or keys consumes only its two counts.
    EXPECT_EQ(m_str.GetLayer(1)->m_keyCount, 0);
    EXPECT_STREQ(m_str.GetLayer(2)->GetTextureName(0), "a.tga");
    EXPECT_EQ(m_str.GetKey(2, 0)->state.pos[0], 1.0f);
    EXPECT_EQ(m_str.GetKey(2, 1), nullptr);
    EXPECT_EQ(m_str.GetKey(3, 0), nullptr);
}

TEST_F(EffectAnim, KeyFrameLookupAtAndBetweenFrames) {
    EffectAnimFile file;
    // The answer is the index of the last key whose frame is not past the one asked for, whatever
    // its type. Frame 4 still gives key 0 (frame 2), frame 5 gives key 2 because the later of two
    // keys on one frame wins, and frame 1 lies before the first key and gives -1.
    file.layers = {{{}, {Key(2, 0, 1), Key(5, 1, 2), Key(5, 0, 3), Key(9, 1, 4)}}, {}};
    ASSERT_TRUE(Load(file));
    for (auto [frame, key] :
         {std::pair{0, -1}, {1, -1}, {2, 0}, {3, 0}, {4, 0}, {5, 2}, {8, 2}, {9, 3}, {500, 3}})
        EXPECT_EQ(m_str.FindKeyFrame(0, frame), key) << frame;
    EXPECT_EQ(m_str.FindKeyFrame(1, 100), -1);  // no keys
    EXPECT_EQ(m_str.FindKeyFrame(2, 0), -1);    // no such layer
}

TEST_F(EffectAnim, TexturesAreNamedUnderTheEffectFolder) {
    EffectAnimFile file;
    // A name without an extension gains .bmp, one with an extension is kept, and an empty name is
    // left with the bare extension.
    file.layers = {{{"ring_blue", "flare.tga", ""}, {}}};
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(m_str.GetTexturePath(0, 0), "effect\\ring_blue.bmp");
    EXPECT_EQ(m_str.GetTexturePath(0, 1), "effect\\flare.tga");
    EXPECT_EQ(m_str.GetTexturePath(0, 2), "effect\\.bmp");
    EXPECT_EQ(m_str.GetTexturePath(0, 3), "effect\\1.bmp");
}

TEST_F(EffectAnim, ANameFillingItsFieldKeepsAllItsBytes) {
    EffectAnimFile file;
    // 128 characters leave no room for a terminating zero in the name's field, so the reader must
    // end the string itself and still find "next" right behind it.
    file.layers = {{{std::string(128, 'n'), "next"}, {}}};
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(std::string(m_str.GetLayer(0)->GetTextureName(0)), std::string(128, 'n'));
    EXPECT_STREQ(m_str.GetLayer(0)->GetTextureName(1), "next");
}

TEST_F(EffectAnim, WrongVersionAndMissingFileAreReported) {
    EffectAnimFile file;
    file.version = 147;
    BoxRecorder boxes;
    EXPECT_FALSE(Load(file));
    EXPECT_FALSE(m_str.Load("texture\\effect\\none.str"));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "LoadAniClip: Version is incorrect");
    EXPECT_EQ(boxes.boxes[1].text, "Str::Cannot find File : texture\\effect\\none.str");
    EXPECT_EQ(m_str.GetLayerCount(), 0);
}

TEST_F(EffectAnim, ResetEmptiesAndCloneIsEmpty) {
    EffectAnimFile file;
    file.layers = {{{"a"}, {Key(0, 0, 1)}}};
    ASSERT_TRUE(Load(file));
    // The caller owns the clone. The cast to a reference throws if Clone made another type.
    std::unique_ptr<CRes> clone(m_str.Clone());
    EXPECT_EQ(dynamic_cast<CEZeffectRes&>(*clone).GetLayerCount(), 0);
    m_str.Reset();
    EXPECT_EQ(m_str.GetLayerCount(), 0);
    EXPECT_EQ(m_str.GetKey(0, 0), nullptr);
}
