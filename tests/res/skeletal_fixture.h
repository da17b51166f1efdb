// The two-bone test model and a game folder to load it from.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_env.h"
#include "writers/gltf_writer.h"

namespace skeletal_test {

// Bone "root" at the origin and bone "arm" 10 up. A skinned strip: vertex 0 at (0, 10, 0) and
// vertex 1 at (0, 20, 0) on the arm, vertex 2 at (0, 5, 0) half on each; a rigid mesh on the arm
// with vertex (1, 0, 0) in the arm's space. Animation "bend": the arm turns linearly about +z
// from 0 to 90 degrees over one second; the root jumps (step) to (10, 0, 0) at 0.5 s.
GltfModel TwoBoneModel();

// A fresh game folder as the working folder; files go under its data folder.
class GameFolder : public testing::Test {
protected:
    GameFolder();
    ~GameFolder() override;
    // name is relative to the data folder, with backslashes.
    void PutData(const std::string& name, const std::string& bytes);
    void RemoveData(const std::string& name);

private:
    testing_support::TempDir m_dir;
    std::filesystem::path m_previous;
};

}  // namespace skeletal_test
