// The scripted effects' clips: written by our own writer, textures of flat colours.
#include "clip_scripts_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actor/actor_seams.h"
#include "writers/bmp_writer.h"
#include "writers/effect_anim_writer.h"

namespace clip_scripts_testing {

namespace {

// A square of side 2 * half at the anchor moved by (dx, dy), in full colour.
StrKey Square(int32_t frame, float half, float dx = 0, float dy = 0, float animFrame = 0) {
    StrKey key;
    key.frame = frame;
    // The offsets count from (320, 240): dx -40 with half 20 puts the anchor at x 280 and the
    // sides at 260 and 300.
    key.state.pos[0] = 320 + dx;
    key.state.pos[1] = 240 + dy;
    key.state.uv[2] = key.state.uv[3] = 1;
    // The corners go round the square in order; slots 0 to 3 of xy take the x values and 4 to 7
    // the matching y values.
    const float xs[4] = {-half, half, half, -half}, ys[4] = {-half, -half, half, half};
    for (int i = 0; i < 4; ++i) {
        key.state.xy[i] = xs[i];
        key.state.xy[4 + i] = ys[i];
    }
    key.state.animFrame = animFrame;
    for (float& c : key.state.color) c = 255;
    key.state.srcBlend = 5;
    key.state.destBlend = 2;
    return key;
}

// A key of type 1 holds changes instead of a full state; the fields not set here keep StrKey's
// defaults.
StrKey Delta(int32_t frame, int32_t animType, float delay, float angle = 0) {
    StrKey key;
    key.frame = frame;
    key.type = 1;
    key.state.animType = animType;
    key.state.delay = delay;
    key.state.angle = angle;
    return key;
}

// The names alternate between two pictures, so a count of 5 gives pebble0, pebble1, pebble0,
// pebble1, pebble0 and two files serve every clip. A count of 0 gives a layer without textures.
EffectAnimLayer Textured(int count, std::vector<StrKey> keys) {
    EffectAnimLayer layer;
    for (int i = 0; i < count; ++i) layer.textureNames.push_back("pebble" + std::to_string(i % 2));
    layer.keys = std::move(keys);
    return layer;
}

// A layer that steps by one delta key from frame 1 until frame 40.
EffectAnimLayer Stepping(int textures, int32_t animType, float delay) {
    return Textured(textures, {Square(0, 4), Delta(1, animType, delay), Square(40, 4)});
}

// The shorter layer is capped so that it never outlasts endFrame: with 2 it ends at 2, with 9
// still at 3. The keys of the last layer rise in frame order only while endFrame is above 1.
EffectAnimFile Dust(int endFrame = kDustEnd) {
    EffectAnimFile dust;
    dust.layers = {Textured(1, {}), Textured(1, {Square(0, 4), Square(std::min(3, endFrame), 4)}),
                   Textured(1, {Square(0, 4), Delta(1, 0, 0), Square(endFrame, 4)})};
    return dust;
}

void PutClip(const testing_support::GameFolder& folder, const std::string& name, const EffectAnimFile& clip) {
    folder.PutData("texture\\effect\\" + name, WriteEffectAnim(clip));
}

}  // namespace

void WriteScriptClips(const testing_support::GameFolder& folder) {
    folder.PutData("texture\\effect\\pebble0.bmp", WriteBmp24(4, 4, std::vector<uint32_t>(16, 0xE03020)));
    folder.PutData("texture\\effect\\pebble1.bmp", WriteBmp24(4, 4, std::vector<uint32_t>(16, 0x3050F0)));
    PutClip(folder, kDustClip, Dust());

    // NaN goes into the delay, angle, first position and first colour of one delta key, so
    // stepping that layer meets values that are not numbers.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    StrKey wild = Delta(1, 3, nan, nan);
    wild.state.pos[0] = wild.state.color[0] = nan;
    EffectAnimFile steps;
    // The test's table goes by layer position, so a new case belongs at the end. 3e38 is still a
    // finite float, but twice that is past the largest one, about 3.4e38.
    steps.layers = {Textured(1, {}),       Stepping(5, 2, 2),
                    Stepping(4, 3, 1.5f),  Stepping(3, 4, 1),
                    Stepping(0, 3, 1),     Stepping(0, 4, 1),
                    Stepping(1, 5, 1),     Stepping(4, 3, 1e30f),
                    Stepping(4, 4, 3e38f), Textured(2, {Square(0, 4), wild, Square(40, 4)})};
    PutClip(folder, kStepsClip, steps);

    EffectAnimFile twin;
    // With kTwinEnd at 8 this is 32 units a frame, where 1024 make a full turn.
    StrKey turning = Delta(1, 0, 0, 1024.0f / 4 / kTwinEnd);  // a quarter turn by the end
    // Unlike the other clips' layer 0, this one has keys, and its 60-unit square is larger than
    // the other two, so it would show in the picture if it were drawn. The last layer starts at
    // animFrame 1, its second texture, which is the blue one.
    twin.layers = {Textured(1, {Square(0, 30), Square(kTwinEnd, 30)}),
                   Textured(1, {Square(0, 20, -40), Square(kTwinEnd, 20, -40)}),
                   Textured(2, {Square(0, 20, 40, 0, 1), turning, Square(kTwinEnd, 20, 40, 0, 1)})};
    PutClip(folder, kTwinClip, twin);

    StrKey corner = Square(0, 12);
    // Moves all four corners by 12 on both axes, from -12..12 to 0..24, while the anchor stays
    // where it was.
    for (int i = 0; i < 8; ++i) corner.state.xy[i] += 12;
    EffectAnimFile cornered;
    cornered.layers = {Textured(1, {}), Textured(1, {corner, Square(kDustEnd, 4)})};
    PutClip(folder, kCornerClip, cornered);

    EffectAnimFile single;
    single.layers = {Textured(1, {}), Textured(1, {Square(0, 10)})};
    PutClip(folder, kSingleClip, single);
    PutClip(folder, kEmptyClip, {});
}

void WritePlainClip(const testing_support::GameFolder& folder, const std::string& name, int endFrame) {
    PutClip(folder, name, Dust(endFrame));
}

ClipWorld::ClipWorld() {
    WriteScriptClips(*this);
    // The recorders are static, so the lambdas below reach them without a capture; they also
    // outlive each test and must start afresh here.
    s_heard.clear();
    s_nextRand = 0;
    m_kept.Keep(g_actorSeams.playWave) = [](const char* name, const Vector3d& at, int32_t, int32_t, float) {
        s_heard.push_back({name, at});
    };
    m_kept.Keep(g_actorSeams.rand) = [] { return s_nextRand++; };
}

// Names come in playing order, and a wave played twice is listed twice.
std::vector<std::string> ClipWorld::Heard() {
    std::vector<std::string> names;
    for (const HeardWave& wave : s_heard) names.push_back(wave.name);
    return names;
}

ClipWorld::~ClipWorld() {
    // The effects go first, while the world, camera and renderer members still exist and before
    // the cache unloads the clips they point to.
    m_world.host.owned.clear();
    CResourceCache::GetInstance().UnloadAll();
}

}  // namespace clip_scripts_testing
