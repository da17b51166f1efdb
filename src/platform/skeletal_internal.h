// What the skeletal layer's files share: the file that owns every record, and 4 x 4 matrix helpers.
#pragma once
#include <memory>
#include <vector>

#include "platform/skeletal.h"

namespace platform {

struct GrannyFile {
    GrannyFileInfo info;
    std::vector<std::unique_ptr<GrannyTexture>> textures;
    std::vector<std::unique_ptr<GrannyMaterial>> materials;
    std::vector<std::unique_ptr<GrannySkeleton>> skeletons;
    std::vector<std::unique_ptr<GrannyMesh>> meshes;
    std::vector<std::unique_ptr<GrannyModel>> models;
    std::vector<std::unique_ptr<GrannyAnimation>> animations;
};

namespace skeletal {

using Mat4 = float[16];

void Identity(Mat4 out);
// out = a * b (a applied first); out may alias either.
void Multiply(Mat4 out, const Mat4 a, const Mat4 b);
// Scale, then rotation, then translation.
void FromTransform(Mat4 out, const GrannyTransform& t);
// Inverse of an affine matrix; a singular one gives the identity.
void InvertAffine(Mat4 out, const Mat4 m);
// Splits an affine matrix without shear into scale, rotation and translation.
void ToTransform(GrannyTransform& out, const Mat4 m);
// p' = p * m, as a point (w = 1) or a direction (w = 0); inline, as skinning runs them per vertex.
inline void TransformPoint(float out[3], const float p[3], const Mat4 m) {
    for (int j = 0; j < 3; ++j) out[j] = p[0] * m[j] + p[1] * m[4 + j] + p[2] * m[8 + j] + m[12 + j];
}
inline void TransformDirection(float out[3], const float d[3], const Mat4 m) {
    for (int j = 0; j < 3; ++j) out[j] = d[0] * m[j] + d[1] * m[4 + j] + d[2] * m[8 + j];
}

}  // namespace skeletal
}  // namespace platform
