// The skeletal actors' stage: a small tent model with its motions in a game folder of its own, the
// skeletal clock in the test's hands, and a recording host.
#pragma once
#include <gtest/gtest.h>

#include "support/game_folder.h"
#include "support/log_capture.h"
#include "support/recording_actor_host.h"
#include "writers/gltf_writer.h"

namespace granny_test {

// Model number 7: "model\\3dmob\\tent_7.gr2", and "tent90_7.gr2" standing the other way up.
inline constexpr const char* kTentModel = "tent_7.gr2";

// Bone "base" at the origin and bone "peak" 10 up; a skinned tent of four faces (normals along the
// faces) on a 2 x 2 texture, meshes extra of them after it. With animations, motion 0 "sway"
// loops a second, and motions 2 "swing" and 3 "fall" last a second each.
GltfModel TentModel(int extraMeshes = 0);
// A mesh of n vertices on the peak (a fan of n - 2 triangles), for models of many meshes.
GltfMesh FanMesh(int vertices);

// The skeletal clock: seconds set by the test.
class GrannyTestClock {
public:
    GrannyTestClock();
    ~GrannyTestClock();
    GrannyTestClock(const GrannyTestClock&) = delete;
    GrannyTestClock& operator=(const GrannyTestClock&) = delete;
    static inline double seconds = 100;
};

// A game folder holding the tent, its motions and the standing motion in the bank.
class GrannyFolder : public testing_support::GameFolder {
public:
    // The model under the name; motions go with model number 7.
    void PutTent(const char* name = kTentModel, const GltfModel& model = TentModel()) const;
    void PutMotions() const;
    ~GrannyFolder();
};

class GrannyActorTest : public testing::Test, protected GrannyFolder {
protected:
    void SetUp() override;
    testing_support::RecordingActorHost m_host;
    testing_support::ActorClock m_clock;
    GrannyTestClock m_granny;
    // Without a display no texture is made, and the tent's texture says so in a box.
    const testing_support::LogCapture m_textureBoxes{platform::log::Category::Ui, {"[Error] KVD "}};
};

}  // namespace granny_test
