// The two-bone test model and the game-folder fixture.
#include "res/skeletal_fixture.h"

#include <cmath>

#include "res/granny_anim_bank.h"

namespace skeletal_test {

// Builds the small model in memory that the model tests write out as glTF, and releases the
// animation bank when a fixture ends. The model is returned by value, so a test may alter its copy
// freely.
GltfModel TwoBoneModel() {
    GltfModel m;
    m.bones = {{"root", -1, {0, 0, 0}, {0, 0, 0, 1}}, {"arm", 0, {0, 10, 0}, {0, 0, 0, 1}}};
    GltfMesh strip{"strip", -1, {}, {0, 1, 2}, 0};
    const float positions[3][2] = {{0, 10}, {0, 20}, {0, 5}};
    for (int i = 0; i < 3; ++i) {
        GltfVertex v;
        v.position[0] = positions[i][0], v.position[1] = positions[i][1];
        v.joints[0] = 1, v.joints[1] = 0;
        v.weights[0] = i == 2 ? 0.5f : 1.0f, v.weights[1] = i == 2 ? 0.5f : 0.0f;
        strip.vertices.push_back(v);
    }
    GltfMesh cap{"cap", 1, {}, {0, 1, 2}, -1};
    for (float x : {1.0f, 2.0f, 1.0f}) {
        GltfVertex v;
        v.position[0] = x;
        cap.vertices.push_back(v);
    }
    m.meshes = {strip, cap};
    m.images = {{"skin.bmp", 2, 1, {0xFF102030, 0xFF405060}}};
    m.materials = {0};
    // The sine and cosine of 45 degrees, the half angle: (0, 0, s, s) is the quarter turn about z.
    const float s = std::sqrt(0.5f);
    m.animations = {{"bend",
                     {{1, "rotation", false, {0, 1}, {0, 0, 0, 1, 0, 0, s, s}},
                      {0, "translation", true, {0, 0.5f}, {0, 0, 0, 10, 0, 0}}}}};
    return m;
}

// The bank is global and outlives the test. This body runs before the base destructor, so the bank
// is released first.
SkeletalFolderTest::~SkeletalFolderTest() { g_grannyAnimBank.Release(); }

}  // namespace skeletal_test
