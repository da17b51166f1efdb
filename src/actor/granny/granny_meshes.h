// What the skeletal actors, corpses and characters share: per-mesh draw buffers sized to the model,
// the model clock, the model matrix and the lit drawing of a model's meshes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "math/matrix.h"
#include "math/vector3d.h"
#include "platform/skeletal.h"
#include "render/render_records.h"

class C3dGrannyModelRes;
class CTexture;

// Per mesh of one model: the triangle list it is drawn with and the buffer it is deformed into,
// both sized once for the model so that drawing allocates nothing.
class CGrannyMeshBuffers {
public:
    // As many meshes as the model has; a deform buffer holds the mesh's vertices and at least its
    // triangles' corners, whichever is more.
    void Setup(const C3dGrannyModelRes& res);
    int Count() const { return int(m_meshes.size()); }
    const RenderTriList& TriList(int mesh) const { return m_meshes[size_t(mesh)]->list; }
    // The vertices the last deforming pass kept for the mesh, in model space; empty before one.
    std::span<const platform::GrannyPNT332Vertex> Vertices(int mesh) const {
        const Mesh& m = *m_meshes[size_t(mesh)];
        return m.vertices ? std::span(m.vertices, size_t(m.vertexCount))
                          : std::span<const platform::GrannyPNT332Vertex>();
    }

private:
    friend void DrawGrannyMeshes(C3dGrannyModelRes&, CGrannyMeshBuffers&, const struct GrannyMeshPass&);
    // What the resource last gave for the mesh, kept so a frame can project it again.
    struct Mesh {
        RenderTriList list;
        std::vector<platform::GrannyPNT332Vertex> deformed;
        int vertexCount = 0;
        const platform::GrannyPNT332Vertex* vertices = nullptr;
        const uint16_t* indices = nullptr;
        int triangles = 0;
        CTexture* texture = nullptr;
        Matrix matrix = IdentityMatrix;
    };
    std::vector<std::unique_ptr<Mesh>> m_meshes;
};

// Model time in seconds, advanced by the library's system clock.
class CGrannyModelClock {
public:
    // Reads the clock as the last one and puts model time back to 0.
    void Start();
    // Model time after adding factor x the seconds since the last read.
    float Advance(float factor);
    void Reset() { m_seconds = 0; }
    float Seconds() const { return m_seconds; }

private:
    platform::GrannySystemClock m_nowClock{}, m_lastClock{};
    float m_seconds = 0;
};

// A model standing at the position: turned by π/2 about x when its name holds "90" (else π), then
// by the yaw (degrees) about y, then scaled, then moved.
Matrix GrannyModelMatrix(const char* modelName, float yaw, const Vector3d& position, float scale = 1.0f);

struct GrannyLighting {
    Vector3d direction;     // unit, in model-view space
    int intensity = 128;    // 0..255: the darkest level is 255 - intensity
    int colour = 200;       // added to every channel with 56, modulo 256
    bool inverted = false;  // shade by 1 - dot(normal, direction)
    uint8_t alpha = 255;
};

// The colour of a vertex with the normal under the light.
uint32_t GrannyLitColour(const GrannyLighting& light, const float normal[3]);

struct GrannyMeshPass {
    const Matrix* model = nullptr;
    const Matrix* view = nullptr;
    GrannyLighting light;
    // Whether each mesh's own matrix comes before the model matrix (rigid meshes on their bones).
    bool meshMatrix = true;
    // Whether the meshes are deformed afresh; otherwise what the last pass kept is projected again.
    bool deform = true;
    // The pose the meshes follow; null for their own model's.
    platform::GrannyWorldPose* pose = nullptr;
    // Called for each mesh with vertices before it is drawn: the mesh, its vertices as the resource
    // gave them, and its own texture (perhaps null); answers the texture to draw with (null skips
    // it). Without it a mesh draws with its own.
    std::function<CTexture*(int mesh, std::span<const platform::GrannyPNT332Vertex> vertices, CTexture* own)>
        onMesh;
};

// A pass of the model through the view, lit from a world direction brought into the view's frame.
GrannyMeshPass GrannyLitPass(const Matrix& model, const Matrix& view, const Vector3d& worldLight,
                             int intensity, uint8_t alpha);

// The heading's common first step: the facing angle brought under 360 and, on the first step,
// the yaw set straight to face it. True when that first step took the heading.
bool TakeFirstGrannyHeading(float& angle, uint8_t& firstProcess, float& yaw);

// Deforms, projects, lights and submits every mesh of the model at its current pose.
void DrawGrannyMeshes(C3dGrannyModelRes& res, CGrannyMeshBuffers& buffers, const GrannyMeshPass& pass);

// The eye of the view: the origin brought back through its inverse.
Vector3d GrannyViewEye(const Matrix& view);

// The motion an action plays; action 16 has a motion of its own (6) on characters only.
int32_t GrannyMotionOfAction(int32_t action, bool character);
