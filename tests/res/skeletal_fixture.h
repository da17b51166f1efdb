// The two-bone test model and a game folder to load it from.
#pragma once
#include <gtest/gtest.h>

#include "support/game_folder.h"
#include "support/log_capture.h"
#include "writers/gltf_writer.h"

namespace skeletal_test {

// Bone "root" at the origin and bone "arm" 10 up. A skinned strip: vertex 0 at (0, 10, 0) and
// vertex 1 at (0, 20, 0) on the arm, vertex 2 at (0, 5, 0) half on each; a rigid mesh on the arm
// with vertex (1, 0, 0) in the arm's space. Animation "bend": the arm turns linearly about +z
// from 0 to 90 degrees over one second; the root jumps (step) to (10, 0, 0) at 0.5 s.
GltfModel TwoBoneModel();

// A game folder of its own; the animation bank lets go of what it loaded from there.
class SkeletalFolderTest : public testing_support::GameFolderTest {
protected:
    ~SkeletalFolderTest() override;

private:
    // Without a display device no texture is made, and each model's textures say so in a box.
    const testing_support::LogCapture m_textureBoxes{platform::log::Category::Ui, {"[Error] KVD "}};
};

}  // namespace skeletal_test
