// The clips of the effect tests.
#include "clip_fixture.h"

#include <initializer_list>

#include "writers/bmp_writer.h"
#include "writers/effect_anim_writer.h"

namespace effect_testing {

namespace {

// A 32-pixel square at the anchor, below it by offsetY, in full colour.
StrKey Absolute(int32_t frame, float animFrame, float offsetY) {
    // The type field is left as StrKey sets it up, which is what parts these keys from those of
    // Delta, where it is set to 1.
    StrKey key;
    key.frame = frame;
    key.state.pos[0] = 320;
    key.state.pos[1] = 240 + offsetY;
    key.state.uv[2] = key.state.uv[3] = 1;
    // The corners run round the square from (-16, -16) over (16, -16) and (16, 16) to (-16, 16).
    // The key keeps all four x values first and then the four y values, so corner i is xy[i] and
    // xy[4 + i].
    const float xs[4] = {-16, 16, 16, -16}, ys[4] = {-16, -16, 16, 16};
    for (int i = 0; i < 4; ++i) {
        key.state.xy[i] = xs[i];
        key.state.xy[4 + i] = ys[i];
    }
    key.state.animFrame = animFrame;
    for (float& c : key.state.color) c = 255;
    key.state.srcBlend = 5;
    key.state.destBlend = 6;
    return key;
}

// A key that changes the layer frame by frame instead of placing it. For kinds 2 to 5 the step is
// how many textures to move per frame and travels in the delay field; kind 1 ignores that and adds
// animFrame itself, so callers pass 0 as its step.
StrKey Delta(int32_t frame, int32_t animType, float step, float animFrame = 0, float angle = 0) {
    StrKey key;
    key.frame = frame;
    key.type = 1;
    key.state.animType = animType;
    key.state.delay = step;
    key.state.animFrame = animFrame;
    key.state.angle = angle;
    return key;
}

}  // namespace

void WriteClips(const testing_support::GameFolder& folder) {
    const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF};
    EffectAnimLayer walk, bounce;
    for (int i = 0; i < 4; ++i) walk.textureNames.push_back("w" + std::to_string(i));
    for (int i = 0; i < 5; ++i) bounce.textureNames.push_back("b" + std::to_string(i));
    // The fifth round also writes w4.bmp, which walk does not name; both layers share one colour
    // per index.
    for (int i = 0; i < 5; ++i) {
        const std::string bmp = WriteBmp24(4, 4, std::vector<uint32_t>(16, colours[i]));
        folder.PutData("texture\\effect\\w" + std::to_string(i) + ".bmp", bmp);
        folder.PutData("texture\\effect\\b" + std::to_string(i) + ".bmp", bmp);
    }
    // From frame 4 on, the kind 1 key adds 0.25 a frame to the 3 where kind 2 stopped, reaching 5
    // at frame 11 before the last key sets 0 at frame 12.
    walk.keys = {Absolute(0, 0.5f, 40), Delta(1, 4, 1),        Delta(2, 3, 1),
                 Delta(3, 2, 5),        Delta(4, 1, 0, 0.25f), Absolute(kWalkEnd, 0, 40)};
    // Turning as it goes: 32 units an eighth of a turn.
    bounce.keys = {Absolute(0, 0, -30), Delta(1, 5, 1, 0, 16), Absolute(kBounceEnd, 0, -30)};
    EffectAnimFile clip;
    // The keyless layer comes first so that walk is layer 1 and bounce layer 2, the indices by
    // which the tests look them up.
    clip.layers = {{{"w0"}, {}}, walk, bounce};
    folder.PutData(std::string("texture\\effect\\") + kWalkClip, WriteEffectAnim(clip));
    EffectAnimFile single;
    single.layers = {{{"w0"}, {}}, {{"w1"}, {Absolute(0, 0, 0)}}};
    folder.PutData(std::string("texture\\effect\\") + kSingleKeyClip, WriteEffectAnim(single));
    // Wrapping over no texture at all, bouncing over one, colours and frames far out of range.
    StrKey wild = Absolute(0, 1e30f, 0);
    // Entry 0 far too high and entry 3 far too low must come out as full red and zero alpha, the
    // 0x00FFFFFF the clip test expects.
    wild.state.color[0] = 1e30f;
    wild.state.color[3] = -1e30f;
    EffectAnimFile bare;
    bare.layers = {{{}, {Absolute(0, 0, 0), Delta(1, 3, 1), Absolute(9, 0, 0)}},
                   {{"w1"}, {Absolute(0, 0.7f, 0), Delta(1, 5, 1), Absolute(9, 0, 0)}},
                   {{"w2"}, {wild, Delta(1, 1, 0, 1e30f)}}};
    folder.PutData(std::string("texture\\effect\\") + kBareClip, WriteEffectAnim(bare));
}

}  // namespace effect_testing
