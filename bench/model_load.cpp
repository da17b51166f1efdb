// Scene model loading: a model of 20 000 faces loaded by its reader, next to a textbook reader doing
// the same. Both read the file whole and take its header, texture names and node (its offset matrix,
// placement, vertices moved by the matrix, texture coordinates, faces checked against them and
// sorted by texture, key tracks) field by field, then give each face its unit normal and each face
// corner the normalised sum of its smoothing group's normals at that vertex. The textbook keeps the
// node in plain vectors and reads the file with fread into a block of its own, as the game does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/file.h"
#include "res/model_res.h"
#include "support/byte_cursor.h"
#include "support/common/temp_dir.h"
#include "support/offscreen_display.h"
#include "writers/bmp_writer.h"
#include "writers/model_writer.h"

namespace {

constexpr const char* kName = "model\\grid.rsm";

// A game folder holding the generated model, made the working folder for the run, and the display
// device open on an offscreen window, so the model's texture is a real one.
struct Setup {
    std::string bytes;
    bool ok = false;

    Setup() {
        ok = OpenOffscreenDisplay(64, 64);
        static const testing_support::TempDir scratch("bench-model");
        const auto data = std::filesystem::path(scratch.path()) / "data";
        const auto put = [&data](const char* folder, const char* name, const std::string& content) {
            std::filesystem::create_directories(data / folder);
            std::ofstream(data / folder / name, std::ios::binary)
                .write(content.data(), static_cast<std::streamsize>(content.size()));
        };
        bytes = WriteModel(MakeGridModel(100));  // 101 x 101 vertices, 20 000 faces
        put("model", "grid.rsm", bytes);
        put("texture", "grid.bmp", WriteBmp24(64, 64, std::vector<uint32_t>(64 * 64, 0x808080)));
        std::filesystem::current_path(data.parent_path());
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

struct Vec {
    float x = 0, y = 0, z = 0;
};
Vec Minus(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Unit(const Vec& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0 ? Vec{v.x / length, v.y / length, v.z / length} : v;
}

struct BareFace {
    uint16_t vertex[3], texCoord[3], texture;
    int32_t twoSided, group;
};
struct BareNode {
    std::string name, parent;
    std::vector<std::string> textures;
    float placement[10];
    std::vector<Vec> vertices;
    std::vector<std::array<float, 3>> texCoords;  // colour bits, u, v
    std::vector<BareFace> faces;
    std::vector<Vec> faceNormals, cornerNormals;
    std::vector<std::array<float, 5>> posKeys, rotKeys;
};

bool ReadKeys(Cursor& in, std::vector<std::array<float, 5>>& keys) {
    const int32_t count = in.I32();
    if (!in.Fits(count, 20)) return false;
    keys.resize(size_t(count));
    for (auto& key : keys) in.Floats(key.data(), 5);
    return in.ok;
}

void ComputeNormals(BareNode& node) {
    node.faceNormals.resize(node.faces.size());
    node.cornerNormals.resize(node.faces.size() * 3);
    for (size_t f = 0; f < node.faces.size(); ++f) {
        const uint16_t* v = node.faces[f].vertex;
        const Vec cb = Minus(node.vertices[v[2]], node.vertices[v[1]]);
        const Vec ca = Minus(node.vertices[v[2]], node.vertices[v[0]]);
        node.faceNormals[f] =
            Unit({cb.y * ca.z - cb.z * ca.y, cb.z * ca.x - cb.x * ca.z, cb.x * ca.y - cb.y * ca.x});
    }
    std::vector<int32_t> groups;
    for (const BareFace& face : node.faces) groups.push_back(face.group);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    std::vector<Vec> sums(node.vertices.size());
    for (int32_t group : groups) {
        std::fill(sums.begin(), sums.end(), Vec{});
        for (size_t f = 0; f < node.faces.size(); ++f) {
            if (node.faces[f].group != group) continue;
            const uint16_t* v = node.faces[f].vertex;
            for (int i = 0; i < 3; ++i) {
                if ((i > 0 && v[i] == v[0]) || (i > 1 && v[i] == v[1])) continue;
                Vec& sum = sums[v[i]];
                sum = {sum.x + node.faceNormals[f].x, sum.y + node.faceNormals[f].y,
                       sum.z + node.faceNormals[f].z};
            }
        }
        for (Vec& sum : sums) sum = Unit(sum);
        for (size_t f = 0; f < node.faces.size(); ++f)
            if (node.faces[f].group == group)
                for (int i = 0; i < 3; ++i) node.cornerNormals[f * 3 + i] = sums[node.faces[f].vertex[i]];
    }
}

// Minor version 5, as the bench's model is; the boxes' flags are read as the floats' bits.
bool ReadBareModel(Cursor in, std::vector<BareNode>& nodes) {
    if (!in.Take(4) || std::memcmp(in.at - 4, "DPSM", 4) != 0 || in.U8() != 1 || in.U8() != 5) return false;
    in.Take(8 + 1 + 16);
    const int32_t textureCount = in.I32();
    if (!in.Fits(textureCount, 40)) return false;
    std::vector<std::string> textures(static_cast<size_t>(textureCount));
    for (std::string& name : textures) name = in.Text(40);
    in.Text(40);
    const int32_t nodeCount = in.I32();
    if (!in.Fits(nodeCount, 80)) return false;
    for (int32_t n = 0; n < nodeCount; ++n) {
        BareNode& node = nodes.emplace_back();
        node.name = in.Text(40);
        node.parent = in.Text(40);
        const int32_t used = in.I32();
        if (!in.Fits(used, 4)) return false;
        for (int32_t i = 0; i < used; ++i) {
            const int32_t index = in.I32();
            if (index < 0 || index >= textureCount) return false;
            node.textures.push_back(textures[size_t(index)]);
        }
        float m[12];
        in.Floats(m, 12);
        in.Floats(node.placement, 10);
        const int32_t vertexCount = in.I32();
        if (!in.Fits(vertexCount, 12)) return false;
        node.vertices.resize(size_t(vertexCount));
        for (Vec& v : node.vertices) {
            float p[3];
            in.Floats(p, 3);
            v = {p[0] * m[0] + p[1] * m[3] + p[2] * m[6] + m[9],
                 p[0] * m[1] + p[1] * m[4] + p[2] * m[7] + m[10],
                 p[0] * m[2] + p[1] * m[5] + p[2] * m[8] + m[11]};
        }
        const int32_t texCoordCount = in.I32();
        if (!in.Fits(texCoordCount, 12)) return false;
        node.texCoords.resize(size_t(texCoordCount));
        for (auto& t : node.texCoords) in.Floats(t.data(), 3);
        const int32_t faceCount = in.I32();
        if (!in.Fits(faceCount, 24)) return false;
        node.faces.resize(size_t(faceCount));
        for (BareFace& f : node.faces) {
            for (uint16_t& v : f.vertex) v = in.U16();
            for (uint16_t& t : f.texCoord) t = in.U16();
            f.texture = in.U16();
            in.U16();
            f.twoSided = in.I32();
            f.group = in.I32();
            for (int i = 0; i < 3; ++i)
                if (f.vertex[i] >= node.vertices.size() || f.texCoord[i] >= node.texCoords.size())
                    return false;
        }
        std::stable_sort(node.faces.begin(), node.faces.end(),
                         [](const BareFace& a, const BareFace& b) { return a.texture < b.texture; });
        ComputeNormals(node);
        if (!ReadKeys(in, node.posKeys) || !ReadKeys(in, node.rotKeys)) return false;
    }
    const int32_t boxCount = in.I32();
    if (!in.Fits(boxCount, 40)) return false;
    std::vector<std::array<float, 10>> boxes(static_cast<size_t>(boxCount));
    for (auto& box : boxes) in.Floats(box.data(), 10);
    return in.ok;
}

void BM_TextbookModelLoad(benchmark::State& state) {
    const std::string& bytes = TheSetup().bytes;
    for (auto _ : state) {
        FILE* file = std::fopen("data/model/grid.rsm", "rb");
        if (!file) return state.SkipWithError("open failed");
        // A block of its own per load, as the game's reader hands each file its own bytes.
        const std::unique_ptr<uint8_t[]> buffer(new uint8_t[bytes.size()]);
        const size_t size = std::fread(buffer.get(), 1, bytes.size(), file);
        std::fclose(file);
        std::vector<BareNode> nodes;
        if (!ReadBareModel(Cursor{buffer.get(), buffer.get() + size}, nodes))
            return state.SkipWithError("the textbook reader refused the model");
        benchmark::DoNotOptimize(nodes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_TextbookModelLoad)->Unit(benchmark::kMillisecond);

void BM_ModelLoad(benchmark::State& state) {
    if (!TheSetup().ok) return state.SkipWithError("no display device");
    for (auto _ : state) {
        C3dModelRes model;
        if (!model.Load(kName)) state.SkipWithError("the model did not load");
        benchmark::DoNotOptimize(model.m_nodes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TheSetup().bytes.size()));
}
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond);

}  // namespace
