// resinfo: tells what a data file holds (resource archives, sprites, actions, palettes, map files, bitmaps,
// image-frame files, emblems, effect animations, models and model scripts), read by the client's own readers,
// from disk or, with --game, by name from a game folder the way the client finds it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/client_info.h"
#include "core/archive.h"
#include "core/file.h"
#include "core/text_utils.h"
#include "main/static_initialisers.h"
#include "res/action_res.h"
#include "res/altitude_res.h"
#include "res/anim_model_res.h"
#include "res/bitmap_res.h"
#include "res/effect_anim_res.h"
#include "res/emblem_res.h"
#include "res/ground_res.h"
#include "res/imf_res.h"
#include "res/model_res.h"
#include "res/palette_res.h"
#include "res/rma_res.h"
#include "res/sprite_res.h"
#include "res/world_res.h"

namespace {

// Prints a short text account of the data files named on the command line. main takes the names
// one by one: a disk file is first tried as an archive, and if that reader refuses it,
// DescribeFile picks a reader by the lower-cased extension. Most describers let the reader decode
// the file, return false if it refuses, and print figures taken from the decoded object. With
// --game, OpenGameFolder must run before the first name is looked up, because it enters the folder
// and registers its archive. A false result becomes an error line and an exit code of 1, but the
// remaining names are still handled.
bool DescribeArchive(const char* path) {
    CMemMapFile file(path);
    CGPak pak;
    if (!pak.Open(&file)) return false;
    // Indexed by flag bit: 0 for zlib, 1 for cipher A, 2 for cipher B. An entry can count under
    // several headings: flags of 5 add one to zlib and one to cipher B, so the three counts need
    // not add up to the number of entries.
    uint32_t counts[3] = {};
    // 64-bit totals, so that the sum over many entries does not wrap at 4 GB.
    uint64_t real = 0, stored = 0;
    for (const CArchiveEntry& e : pak.GetEntries()) {
        for (int bit = 0; bit < 3; ++bit) counts[bit] += (e.flags >> bit) & 1;
        real += e.realSize;
        stored += e.storedSize;
    }
    // Only the high byte of the version decides the table layout; the mask drops the low byte, so
    // 0x0102 is compared as 0x0100.
    const bool old = (pak.GetVersion() & 0xFF00) == kArchiveLayoutOld;
    std::printf("%s: resource archive, version 0x%04X (%s table), %u entries\n", path, pak.GetVersion(),
                old ? "old" : "compressed", pak.GetEntryCount());
    std::printf("  zlib %u, cipher A %u, cipher B %u; %llu bytes stored, %llu bytes of content\n", counts[0],
                counts[1], counts[2], static_cast<unsigned long long>(stored),
                static_cast<unsigned long long>(real));
    return true;
}

// The 16-bit version that sprite and action files keep after their signature.
unsigned HeaderVersion(const uint8_t* bytes, uint32_t size) {
    // Little-endian: bytes 05 02 after the signature give 0x0205. Content too short to hold the
    // field gives 0 instead of a read past its end.
    return size >= 4 ? bytes[2] | bytes[3] << 8 : 0;
}

bool DescribeSprite(const char* path, const uint8_t* bytes, uint32_t size) {
    CSprRes spr;
    if (!spr.Decode(bytes, size, path)) return false;
    // As the reader takes it: the oldest versions all read as 0x0100.
    std::printf("%s: sprite, version 0x%04X\n", path, std::max(HeaderVersion(bytes, size), 0x100u));
    const char* kinds[2] = {"palette", "RGBA"};
    for (int type = 0; type < 2; ++type) {
        // The two maxima are kept apart, so the printed size may belong to no single image: a 40 x
        // 10 and a 20 x 60 image give 40 x 60.
        int width = 0, height = 0;
        size_t held = 0;
        for (const auto& image : spr.m_sprites[type]) {
            width = std::max<int>(width, image->width);
            height = std::max<int>(height, image->height);
            // Adds both buffers of an image, with each element of pixels counted as 4 bytes: 100
            // data bytes and 50 pixels make 300.
            held += image->data.size() + image->pixels.size() * 4;
        }
        std::printf("  %zu %s images, largest %d x %d, %zu bytes held\n", spr.m_sprites[type].size(),
                    kinds[type], width, height, held);
    }
    return true;
}

bool DescribeAction(const char* path, const uint8_t* bytes, uint32_t size) {
    CActRes act;
    if (!act.Decode(bytes, size, path)) return false;
    // Summed over the nested lists: an action holds motions, and a motion holds the layers counted
    // through m_sprClips.
    size_t motions = 0, layers = 0;
    for (const auto& action : act.m_actions) {
        motions += action.size();
        for (const CMotion& motion : action) layers += motion.m_sprClips.size();
    }
    // The version is printed as stored, without the floor of 0x0100 that DescribeSprite applies.
    std::printf("%s: action, version 0x%04X\n", path, HeaderVersion(bytes, size));
    std::printf("  %zu actions, %zu motions, %zu layers (at most %d in a motion), %zu events\n",
                act.m_actions.size(), motions, layers, act.m_maxClipCount, act.m_events.size());
    return true;
}

bool DescribePalette(const char* path, const uint8_t* bytes, uint32_t size) {
    CPaletteRes pal;
    if (!pal.Decode(bytes, size)) return false;
    // Works on a copy, because counting distinct values needs them sorted and the palette's own
    // order carries the colour indices.
    std::vector<uint32_t> colours(pal.m_pal, pal.m_pal + 256);
    std::sort(colours.begin(), colours.end());
    // std::unique only drops equal neighbours, hence the sort before it. The distance to the new
    // end is the count: 7, 3, 7 sorts to 3, 7, 7 and gives 2. Nothing is erased, as only the
    // number is used.
    const auto distinct = std::unique(colours.begin(), colours.end()) - colours.begin();
    std::printf("%s: palette, 256 entries, %d distinct colours as drawn\n", path, int(distinct));
    return true;
}

// Map files load by their own readers: from disk, or by name through the file layer in a game folder.
template <class Res>
bool LoadMapFile(Res& res, const char* path, bool game) {
    // A template, so Res needs no common base class, only Load and LoadDiskFile with results
    // usable as bool.
    return game ? res.Load(path) : res.LoadDiskFile(path);
}

bool DescribeAltitude(const char* path, bool game) {
    C3dAttr attr;
    if (!LoadMapFile(attr, path, game)) return false;
    int32_t blocked = 0;
    // IsPassable takes the column first, then the row. Each refused cell adds 1, so the count can
    // reach width times height.
    for (int32_t row = 0; row < attr.m_height; ++row)
        for (int32_t column = 0; column < attr.m_width; ++column) blocked += !attr.IsPassable(column, row);
    std::printf("%s: altitude grid, %d x %d cells of %d, %d blocked\n", path, attr.m_width, attr.m_height,
                attr.m_cellSize, blocked);
    return true;
}

bool DescribeGround(const char* path, bool game) {
    CGndRes gnd;
    if (!LoadMapFile(gnd, path, game)) return false;
    std::printf("%s: ground, version %d.%d, %d x %d cubes of %g, %d textures, %d light maps, %d surfaces\n",
                path, gnd.m_major, gnd.m_minor, gnd.m_width, gnd.m_height, gnd.m_zoom, gnd.m_textureCount,
                gnd.m_lightmapCount, gnd.m_surfaceCount);
    // The names are string views, which need not end in a zero byte, so the length goes to printf
    // as the precision.
    for (std::string_view name : gnd.m_textureNames)
        std::printf("  texture %.*s\n", static_cast<int>(name.size()), name.data());
    return true;
}

bool DescribeWorld(const char* path, bool game) {
    C3dWorldRes world;
    if (!LoadMapFile(world, path, game)) return false;
    // The ground and altitude names are printed as the world file gives them; those files are not
    // opened here.
    std::printf("%s: world, version %d.%d, ground \"%s\", altitude \"%s\"\n", path, world.m_major,
                world.m_minor, world.m_groundFile.c_str(), world.m_attrFile.c_str());
    std::printf("  %zu models, %zu sounds, %zu effects, bounds %d %d %d %d, %s\n", world.m_models.size(),
                world.m_sounds.size(), world.m_effects.size(), world.m_bounds[0], world.m_bounds[1],
                world.m_bounds[2], world.m_bounds[3], world.m_quadTree ? "stored quadtree" : "no quadtree");
    return true;
}

bool DescribeModel(const char* path, const uint8_t* bytes, uint32_t size) {
    C3dModelRes model;
    if (!model.Parse(bytes, size)) return false;
    // The version comes straight from header bytes 4 and 5, so bytes 1 and 4 print as 1.4. The
    // size tests keep both reads inside the content.
    std::printf("%s: scene model, version %d.%d, %zu nodes under \"%s\", %d frames, alpha %d, %zu boxes\n",
                path, size > 4 ? bytes[4] : 0, size > 5 ? bytes[5] : 0, model.m_nodes.size(),
                model.m_mainNodeName.c_str(), model.m_animLen, model.m_alpha, model.m_boxes.size());
    for (const auto& node : model.m_nodes) {
        std::printf(
            "  node \"%s\": %zu vertices, %zu faces, %zu textures, %zu position and %zu rotation keys\n",
            node->m_name.c_str(), node->m_mesh.m_vertices.size(), node->m_mesh.m_faces.size(),
            node->m_textureNames.size(), node->m_posKeyTrack.m_keys.size(),
            node->m_rotKeyTrack.m_keys.size());
    }
    return true;
}

bool DescribeAnimModel(const char* path, const uint8_t* bytes, uint32_t size) {
    C3dAnimModelRes model;
    if (!model.Parse(bytes, size)) return false;
    // Same header positions as in DescribeModel: major version in byte 4, minor in byte 5, and 0
    // for a byte that the content is too short to have.
    std::printf("%s: animated model, version %d.%d, %zu nodes under \"%s\", %d frames\n", path,
                size > 4 ? bytes[4] : 0, size > 5 ? bytes[5] : 0, model.m_nodes.size(),
                model.m_mainNodeName.c_str(), model.m_frameCount);
    for (const auto& node : model.m_nodes) {
        std::printf("  node \"%s\": %d vertices, %d normals%s, %d faces, %zu textures\n",
                    node->m_name.c_str(), node->m_vertexCount, node->m_normalCount,
                    node->m_sharedNormals ? " (shared)" : "", node->m_faceCount, node->m_textureNames.size());
    }
    return true;
}

// Returns nothing, because no result of Parse is looked at: a script is described whatever it
// contains, and DescribeFile reports success for it.
void DescribeRma(const char* path, const uint8_t* bytes, uint32_t size) {
    CRmaRes rma;
    // The view carries the length, so the text needs no terminating zero.
    rma.Parse(std::string_view(reinterpret_cast<const char*>(bytes), size));
    size_t defined = 0;
    // The list can hold actions that are not defined, so the defined ones are counted separately
    // and printed against the full size.
    for (const RmaAction& action : rma.m_actions) defined += action.IsDefined();
    std::printf("%s: model action script, %zu model files, %zu actions defined of %zu\n", path,
                rma.m_rsxNames.size(), defined, rma.m_actions.size());
}

// The stored form as the header tells it: BMP bits per pixel, TGA type and depth.
std::string BitmapForm(const std::string& extension, const uint8_t* bytes, uint32_t size) {
    // The bit count is the little-endian word at offset 28, so the header must reach 30 bytes.
    // Bytes 24 and 0 give "24-bit BMP".
    if (extension == "bmp" && size >= 30) return std::to_string(bytes[28] | bytes[29] << 8) + "-bit BMP";
    // A TGA header is 18 bytes long. Byte 16 is the depth and byte 2 the image type, where 10
    // means run-length true colour.
    if (extension == "tga" && size >= 18)
        return std::to_string(bytes[16]) + "-bit TGA" + (bytes[2] == 10 ? ", run-length" : "");
    // A jpg ends up here without its header being looked at.
    return "JPEG";
}

bool DescribeBitmap(const char* path, const std::string& extension, const uint8_t* bytes, uint32_t size) {
    CBitmapRes bmp;
    if (!bmp.LoadByExtension(path, bytes, size, false)) return false;
    size_t keyed = 0, translucent = 0;
    // Counts over the pixels as loaded, not as stored. Magenta counts as key colour with any
    // alpha, but 0x0A0A0A only with alpha 0, so 0xFF0A0A0A is not counted. The two counts overlap:
    // 0x00FF00FF adds to both, 0xFFFF00FF only to the first.
    for (const uint32_t p : bmp.m_pixels) {
        keyed += (p & 0xFFFFFF) == 0xFF00FF || p == 0x000A0A0A;
        translucent += p >> 24 != 0xFF;
    }
    std::printf("%s: bitmap (%s), %d x %d, %s\n", path, BitmapForm(extension, bytes, size).c_str(),
                bmp.m_width, bmp.m_height, bmp.m_hasAlpha ? "textured with its alpha" : "textured opaque");
    std::printf("  %zu key-colour pixels, %zu not fully opaque\n", keyed, translucent);
    return true;
}

bool DescribeImf(const char* path, const uint8_t* bytes, uint32_t size) {
    CImfRes imf;
    if (!imf.Decode(bytes, size)) return false;
    std::printf("%s: image frames, %d layers\n", path, imf.GetLayerCount());
    for (int32_t layer = 0; layer < imf.GetLayerCount(); ++layer)
        std::printf("  layer %d: %d actions, at most %d motions\n", layer, imf.GetActionCount(layer),
                    imf.GetMaxMotionCount(layer));
    return true;
}

bool DescribeEffectAnim(const char* path, const uint8_t* bytes, uint32_t size) {
    CEZeffectRes str;
    if (!str.Decode(bytes, size)) return false;
    std::printf("%s: effect animation, %d layers, header values %d and %d\n", path, str.GetLayerCount(),
                str.m_value8, str.m_value12);
    for (int32_t i = 0; i < str.GetLayerCount(); ++i) {
        const CEZeffectLayer& layer = *str.GetLayer(i);
        std::printf("  layer %d: %d textures, %d keys", i, layer.m_textureCount, layer.m_keyCount);
        // front() and back() must not be called on an empty list, so a layer without keys prints
        // no range. The range is that of the first and last key in stored order.
        if (layer.m_keyCount > 0)
            std::printf(", frames %d to %d", layer.m_keys.front().frame, layer.m_keys.back().frame);
        std::printf("\n");
        for (const std::string& name : layer.m_textureNames) std::printf("    texture %s\n", name.c_str());
    }
    return true;
}

bool DescribeEmblem(const char* path, const uint8_t* bytes, uint32_t size) {
    CEmblemRes emblem;
    // A failed decode is not a failed description: the size is printed either way and the result
    // is true, so a bad emblem does not change the exit code.
    const bool decoded = emblem.Decode(bytes, size);
    std::printf("%s: guild emblem, %d x %d%s\n", path, emblem.m_bitmap.m_width, emblem.m_bitmap.m_height,
                decoded ? "" : ", undecodable (shown white)");
    return true;
}

// Each kind by its own reader (a refused file is not described); other files by their size. In a game
// folder, path is a name under the data folder, as the client asks for it.
bool DescribeFile(const char* path, bool game) {
    const std::string name = path;
    // The last dot counts, so "a.b.SPR" gives "spr". A name without a dot gets an empty extension
    // and ends at the final printf.
    const size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    MakeLowerAscii(extension);
    // The three map kinds leave before anything is read here, because their readers open the file
    // themselves.
    if (extension == "gat") return DescribeAltitude(path, game);
    if (extension == "gnd") return DescribeGround(path, game);
    if (extension == "rsw") return DescribeWorld(path, game);
    // Both possible owners of the content live to the end of the function, since content only
    // points into one of them while the describers run.
    CFile file;
    uint32_t size = 0;
    FileBytes bytes;
    if (game) {
        if (!file.Open(path)) return false;
        size = file.GetLength();
    } else {
        bytes = g_archiveSet.ReadDiskFile(path, size);
    }
    const uint8_t* const content = game ? file.GetBuffer() : bytes.get();
    // For a disk file, null content is how a failed read shows up here.
    if (!content) return false;
    if (extension == "spr") return DescribeSprite(path, content, size);
    if (extension == "act") return DescribeAction(path, content, size);
    if (extension == "pal") return DescribePalette(path, content, size);
    if (extension == "rsm") return DescribeModel(path, content, size);
    if (extension == "rsx") return DescribeAnimModel(path, content, size);
    if (extension == "rma") {
        DescribeRma(path, content, size);
        return true;
    }
    if (extension == "bmp" || extension == "tga" || extension == "jpg")
        return DescribeBitmap(path, extension, content, size);
    if (extension == "imf") return DescribeImf(path, content, size);
    if (extension == "str") return DescribeEffectAnim(path, content, size);
    if (extension == "ebm") return DescribeEmblem(path, content, size);
    // An unknown kind still counts as success, so it adds nothing to the failures in main.
    std::printf("%s: %u bytes, kind not known (extension \"%s\")\n", path, size, extension.c_str());
    return true;
}

// The client's file layer in a game folder: its archive first, or its disk first when the client
// information says so.
bool OpenGameFolder(const char* folder) {
    // The error_code overload reports a bad folder through error instead of throwing. The change
    // of directory comes first, because the relative names below are resolved against it.
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) return false;
    g_archiveSet.AddPak("data.dpf");
    LoadClientInfo("clientinfo.xml");
    return true;
}

// A name the client would ask for: "data\" and what follows it, or what follows it alone.
std::string NameUnderData(std::string name) {
    // Only a lower-cased copy of the first five characters is compared; the result keeps its own
    // case, so "DATA\Sprite\a.spr" becomes "Sprite\a.spr". A shorter name simply gives a shorter
    // start and comes back unchanged.
    std::string start = name.substr(0, 5);
    MakeLowerAscii(start);
    return start == "data\\" || start == "data/" ? name.substr(5) : name;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before the first use of the readers and held to the end of main, so it outlives
    // every describer call.
    const CStaticObjectsScope staticObjects(StaticObjectsFor::Tool);
    const bool game = argc >= 2 && std::string(argv[1]) == "--game";
    // Game mode needs a folder and at least one name, hence four arguments with the program's own.
    // Wrong usage exits with 2, a failed read with 1.
    if (argc < 2 || (game && argc < 4)) {
        std::fprintf(stderr, "usage: resinfo FILE...\n       resinfo --game FOLDER NAME...\n");
        return 2;
    }
    if (game && !OpenGameFolder(argv[2])) {
        std::fprintf(stderr, "resinfo: cannot enter %s\n", argv[2]);
        return 1;
    }
    int failures = 0;
    for (int i = game ? 3 : 1; i < argc; ++i) {
        // In disk mode an opened archive ends the test, so its extension is never considered. In
        // game mode archives are not tried. The temporary string from NameUnderData lives until
        // the whole condition is evaluated, which covers the call using its pointer.
        if (game ? DescribeFile(NameUnderData(argv[i]).c_str(), true)
                 : DescribeArchive(argv[i]) || DescribeFile(argv[i], false))
            continue;
        std::fprintf(stderr, "resinfo: cannot read %s\n", argv[i]);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
