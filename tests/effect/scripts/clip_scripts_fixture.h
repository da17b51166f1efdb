// Clips of our own for the scripted effects' tests, and a world that steps and draws them with a
// fixed camera and a renderer without a device.
#pragma once
#include <string>
#include <vector>

#include "../framework/effect_fixture.h"
#include "effect_world.h"
#include "math/vector3d.h"
#include "support/game_folder.h"
#include "support/kept_values.h"

namespace clip_scripts_testing {

// Layer 0 without keys; layer 1 ends at frame 3, layer 2 at frame kDustEnd.
inline constexpr const char* kDustClip = "dust.str";
inline constexpr int kDustEnd = 5;
// Layer 0 without keys; one layer for each case of the texture-frame steps (see the test's table).
inline constexpr const char* kStepsClip = "pebble_steps.str";
// Layer 0 with keys; layers 1 and 2 two 40-unit squares, one red to the left, one blue turning to
// the right; both end at frame kTwinEnd.
inline constexpr const char* kTwinClip = "pebble_twin.str";
inline constexpr int kTwinEnd = 8;
// One layer of a 24-unit square whose top left corner is the anchor.
inline constexpr const char* kCornerClip = "pebble_corner.str";
// One layer of one key, never ending; and a clip of no layers.
inline constexpr const char* kSingleClip = "pebble_single.str";
inline constexpr const char* kEmptyClip = "pebble_empty.str";

// Writes the clips and their flat-colour textures into the folder's "texture\\effect\\"; plain adds
// the named clip as a copy of the dust clip, or one whose layers end at the frame given.
void WriteScriptClips(const testing_support::GameFolder& folder);
void WritePlainClip(const testing_support::GameFolder& folder, const std::string& name,
                    int endFrame = kDustEnd);

// A wave the effects played: its name and its place relative to the player.
struct HeardWave {
    std::string name;
    Vector3d at;
};

// A game folder with the clips, a camera and a renderer; effects launched on the world's owner; the
// waves they play go to a sink, and the random numbers come from a sequence the test sets.
class ClipWorld : public testing::Test, protected testing_support::GameFolder {
protected:
    ClipWorld();
    ~ClipWorld() override;
    // The waves heard so far, by name.
    static std::vector<std::string> Heard();

    static inline std::vector<HeardWave> s_heard;
    static inline int s_nextRand = 0;  // each draw answers it, then counts it up
    testing_support::KeptValues m_kept;

    testing_support::EffectWorld m_world;
    effect_testing::FixedCameraHost m_camera;
    effect_testing::LocalRenderer m_renderer;
};

}  // namespace clip_scripts_testing
