// Small scene and animated model files for the model tests, made by our writers, and their fixture.
#pragma once
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "writers/anim_model_writer.h"
#include "writers/model_writer.h"

namespace model_test {

inline const char kBadFormat[] = "잘못된 포맷의 모델파일임.";
inline const char kBadVersion[] = "지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다";

// Hands parse every shortened copy of good (which must be refused) and every copy with one 32-bit field,
// at any byte, overwritten by a huge, a negative or a large value (which must only not read amiss).
template <typename Parse>
void ForEachDamagedCopy(const std::string& good, Parse parse) {
    for (size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(parse(good.substr(0, length))) << "length " << length;
    }
    for (size_t at = 0; at + 4 <= good.size(); ++at) {
        for (uint32_t value : {0x7FFFFFFFu, 0xFFFFFFFFu, 0x00010000u}) {
            std::string bad = good;
            for (int i = 0; i < 4; ++i) bad[at + i] = static_cast<char>(value >> (8 * i));
            parse(bad);
        }
    }
}

inline MeshFace Face(uint16_t a, uint16_t b, uint16_t c, uint16_t texture, int32_t group) {
    MeshFace f;
    f.vertex[0] = f.texCoord[0] = a;
    f.vertex[1] = f.texCoord[1] = b;
    f.vertex[2] = f.texCoord[2] = c;
    f.textureIndex = texture;
    f.smoothGroup = group;
    return f;
}

// Two textures; a root "body" with three textures, four faces, two position keys and two rotation keys;
// a child "arm" moved by its offset matrix; two boxes, flags 0 and 1.
inline ModelFile TwoNodeModel(uint8_t minor) {
    ModelFile m;
    m.minor = minor;
    m.animLen = 300;
    m.shadeType = 2;
    m.alpha = 128;
    m.textures = {"wall.bmp", "roof.bmp"};
    m.mainNode = "body";

    ModelFileNode body;
    body.name = "body";
    body.textureIndices = {1, 0, 1};
    body.position = {1, 2, 3};
    body.rotAngle = 0.5f;
    body.rotAxis = {0, 0, 1};
    body.scale = {2, 2, 2};
    body.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    body.texCoords = {{0x11223344, 0, 0}, {0x11223344, 1, 0}, {0x11223344, 0, 1}, {0x11223344, 1, 1}};
    body.faces = {Face(0, 1, 2, 2, 3), Face(0, 1, 3, 0, 3), Face(1, 2, 3, 1, 3), Face(0, 2, 3, 0, 3)};
    body.faces[3].twoSided = 1;
    body.posKeys = {{0, 0, 0, 0}, {10, 5, 0, 0}};
    body.rotKeys = {{0, {0, 0, 0, 1}}, {10, {0, 0, 0.6f, 0.8f}}};

    ModelFileNode arm;
    arm.name = "arm";
    arm.parent = "body";
    arm.offset = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0};  // translation (1, 0, 0)
    arm.vertices = {{0, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    arm.texCoords = {{0xFF00FF00, 0.5f, 0.5f}};
    arm.faces = {Face(0, 1, 2, 0, 0)};
    arm.faces[0].texCoord[1] = arm.faces[0].texCoord[2] = 0;
    arm.posKeys = {{0, 1, 1, 1}};

    m.nodes = {body, arm};
    m.mainRotKeys = {{0, {0, 0.6f, 0, 0.8f}}};
    m.boxes = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 0}, {{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, 1}};
    return m;
}

// Two nodes of three frames: "root" with per-frame normals, "leaf" under it with shared normals.
inline AnimModelFile TwoNodeAnimModel(uint8_t major, uint8_t minor) {
    AnimModelFile m;
    m.major = major;
    m.minor = minor;
    m.extraValue1 = 0.25f;
    m.extraValue2 = {7, 8, 9};
    m.extraValue3 = 99;
    m.headerValue1 = 4;
    m.frameCount = 3;
    m.headerValue3 = 6;
    m.textures = {"skin.bmp"};
    m.mainNode = "root";

    AnimModelFileNode root;
    root.name = "root";
    root.textureIndices = {0};
    root.vertexCount = 3;
    for (int f = 0; f < 3; ++f) {
        for (int v = 0; v < 3; ++v) root.vertices.push_back({float(f), float(v), 0});
    }
    root.normalCount = 1;
    root.normals = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    root.faces = {{{0, 1, 2}, {0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};

    AnimModelFileNode leaf;
    leaf.name = "leaf";
    leaf.parent = "root";
    leaf.vertexCount = 1;
    leaf.vertices = {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}};
    leaf.normalCount = 2;
    leaf.sharedNormals = 1;
    leaf.normals = {{0, 0, -1}, {0, -1, 0}};

    m.nodes = {root, leaf};
    return m;
}

// The model texture tests: the display device open on an offscreen window, in a game folder that
// holds the fixtures' textures, so the textures that models take from the texture cache are real
// ones. Each test starts from an empty cache, whatever earlier tests left in it.
// The suite's window and texture folder, and a display device opened on the window for each test.
class ModelTextureTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
};

}  // namespace model_test
