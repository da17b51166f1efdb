// Damaged image-frame, effect animation and emblem files: each is refused cleanly (under ASan:
// without reading past the file or sizing anything by an unchecked count) and leaves nothing loaded.
#include <gtest/gtest.h>

#include "res/effect_anim_res.h"
#include "res/imf_res.h"
#include "support/game_folder.h"
#include "support/malformed_files.h"
#include "writers/effect_anim_writer.h"
#include "writers/imf_writer.h"

using testing_support::Cut;
using testing_support::Patched;

namespace {

// Two layers of one action of one motion: the layer index at 8, layer 0's action count at 12 and
// motion count at 16, layer 1 from 32; 52 bytes.
std::string Imf() {
    ImfFile file;
    file.layers = {{{{1, 5, -6}}}, {{{0, 7, 8}}}};
    return WriteImf(file);
}

std::string ImfOfActions(size_t actions) {
    ImfFile file;
    file.layers = {std::vector<std::vector<ImfMotion>>(actions)};
    return WriteImf(file);
}

// One layer with one texture and one key: the layer count at 16, the texture count at 36, the
// key count at 168, the key from 172; 296 bytes.
std::string Str() {
    EffectAnimFile file;
    file.layers = {{{"a.bmp"}, {StrKey{}}}};
    return WriteEffectAnim(file);
}

std::string StrOfTextures(size_t textures) {
    EffectAnimFile file;
    file.layers = {{std::vector<std::string>(textures, "t"), {}}};
    return WriteEffectAnim(file);
}

std::string StrOfLayers(size_t layers) {
    EffectAnimFile file;
    file.layers.resize(layers);
    return WriteEffectAnim(file);
}

using EffectCase = testing_support::MalformedFile;

const char* kVersionBox = "LoadAniClip: Version is incorrect";

std::vector<EffectCase> EffectFileCases() {
    return {
        {"imf: header cut", "x.imf", Imf().substr(0, 8), nullptr},
        {"imf: version NaN", "x.imf", Patched(Imf(), 0, 0x7FC00000), nullptr},
        {"imf: sixteen layers", "x.imf", Patched(Imf(), 8, 15), nullptr},
        {"imf: a layer missing", "x.imf", Patched(Imf(), 8, 2), nullptr},
        {"imf: action count past the file", "x.imf", Patched(Imf(), 12, 1000), nullptr},
        {"imf: more actions than the count table", "x.imf", ImfOfActions(105), nullptr},
        {"imf: motion count past the file", "x.imf", Patched(Imf(), 16, 1000), nullptr},
        {"imf: motion count at the limit", "x.imf", Patched(Imf(), 16, 0x7FFFFFFF), nullptr},
        {"imf: last record cut", "x.imf", Cut(Imf(), 1), nullptr},
        {"str: shorter than the version", "x.str", "abcd", kVersionBox},
        {"str: header cut after the version", "x.str", Str().substr(0, 20), nullptr},
        {"str: sixty-one layers", "x.str", StrOfLayers(61), nullptr},
        {"str: a layer missing", "x.str", Patched(Str(), 16, 2), nullptr},
        {"str: layer count at the limit", "x.str", Patched(Str(), 16, 0x7FFFFFFF), nullptr},
        {"str: more textures than the slots", "x.str", StrOfTextures(111), nullptr},
        {"str: texture count past the file", "x.str", Patched(Str(), 36, 100), nullptr},
        {"str: key count past the file", "x.str", Patched(Str(), 168, 2), nullptr},
        {"str: key count at the limit", "x.str", Patched(Str(), 168, 0x7FFFFFFF), nullptr},
        {"str: last key cut", "x.str", Cut(Str(), 1), nullptr},
    };
}

// Loads name with the reader of its extension; true when it loaded. A refused file must leave
// the resource empty.
bool LoadEffectFile(const std::string& name) {
    if (name.ends_with(".imf")) {
        CImfRes imf;
        const bool ok = imf.Load(name.c_str());
        EXPECT_TRUE(
            ok || (imf.GetLayerCount() == 0 && imf.m_actionCounts[0] == 0 && imf.m_motionCounts[0][0] == 0));
        return ok;
    }
    CEZeffectRes str;
    const bool ok = str.Load(name.c_str());
    EXPECT_TRUE(ok || (str.GetLayerCount() == 0 && str.m_layers.empty()));
    return ok;
}

class MalformedEffectFile : public testing_support::GameFolderTest {};

}  // namespace

TEST_F(MalformedEffectFile, EveryDamagedFileIsRefused) {
    testing_support::ExpectEveryFileRefused(
        EffectFileCases(), [this](const char* name, const std::string& bytes) { PutData(name, bytes); },
        [](const char* name) { return LoadEffectFile(name); });
}

// The fixtures themselves, the largest counts that fit, and negative counts (no entries) load;
// writing each patched field's own value back proves the offsets the cases patch.
TEST_F(MalformedEffectFile, TheUndamagedFixturesLoad) {
    const std::vector<std::pair<std::string, std::string>> good = {
        {"imf", Imf()},
        {"imf", ImfOfActions(104)},
        {"imf", Patched(Imf(), 8, 1)},
        {"imf", Patched(Imf(), 12, 1)},
        {"imf", Patched(Imf(), 16, 1)},
        {"imf", Patched(Imf(), 8, -5)},
        {"str", Str()},
        {"str", StrOfLayers(60)},
        {"str", StrOfTextures(110)},
        {"str", Patched(Str(), 16, 1)},
        {"str", Patched(Str(), 36, 1)},
        {"str", Patched(Str(), 168, 1)},
        {"str", Patched(Str(), 16, -3)},
        {"str", Patched(Cut(Str(), 124), 168, -1)},
    };
    for (const auto& [kind, bytes] : good) {
        PutData("x." + kind, bytes);
        EXPECT_TRUE(LoadEffectFile("x." + kind)) << kind << " " << bytes.size();
    }
}
