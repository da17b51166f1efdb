// The road's character's hair, headgear and palettes, for both sexes: pieces placed around the
// body's head by their own offsets from the foot point, every direction alike.
#include "demo_character.h"

#include "data/sprite_data_info_mgr.h"
#include "writers/action_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

namespace {

// The palette index every piece is painted with; the hair palette recolours it.
constexpr uint8_t kPaint = 5;

struct Piece {
    const char* name;  // without the sex and extension
    uint16_t width, height;
    int32_t centreY;  // from the foot point of the body, which stands centred on it
    uint8_t red, green, blue;
};

// Hair just above the body's skull (its top row is 24 above the foot point), a star cap above the
// hair, glasses over the eyes and a scarf at the neck, wider than the body.
constexpr Piece kHair = {"2", 14, 6, -27, 90, 50, 20};
constexpr Piece kHeadgear[] = {{"_별모자", 8, 4, -32, 230, 210, 40},
                               {"_동그란안경", 10, 2, -19, 20, 20, 20},
                               {"_털목도리", 18, 3, -12, 200, 40, 40}};
// The hair colour of palette 25: the road's character is red-haired.
constexpr uint8_t kHairColour[] = {230, 90, 30};

SpriteFile Painted(const Piece& piece) {
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    SetPaletteEntry(sprite.palette, kPaint, piece.red, piece.green, piece.blue);
    sprite.indexed.push_back(
        {piece.width, piece.height, std::vector<uint8_t>(size_t(piece.width) * piece.height, kPaint)});
    return sprite;
}

// The head is drawn from its motions' second layer, so its first layer shows nothing.
ActionFile Placed(const Piece& piece, bool head) {
    ActLayer layer;
    layer.y = piece.centreY;
    layer.width = piece.width;
    layer.height = piece.height;
    ActLayer none;
    none.sprIndex = -1;
    ActionFile file;
    for (int a = 0; a < kDemoPcActions; ++a) {
        ActMotion motion{
            {}, {}, head ? std::vector<ActLayer>{none, layer} : std::vector<ActLayer>{layer}, -1, {}};
        file.actions.push_back(std::vector<ActMotion>(size_t(DemoPcMotions(a)), motion));
        file.delays.push_back(6.0f);
    }
    return file;
}

void AddPair(std::vector<std::pair<std::string, std::string>>& files, const std::string& stem,
             const Piece& piece, bool head) {
    files.push_back({"data\\sprite\\" + stem + ".spr", WriteSprite(Painted(piece))});
    files.push_back(
        {"data\\sprite\\" + stem + ".act", WriteAction(AnchoredAtFootPoint(Placed(piece, head)))});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoCharacterFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string sex : {"남", "여"}) {
        AddPair(files, "인간족\\머리통\\" + sex + "\\" + kHair.name + "_" + sex, kHair, true);
        for (const Piece& piece : kHeadgear)
            AddPair(files, "악세사리\\" + sex + "\\" + sex + piece.name, piece, false);
        PaletteBytes hair = SamplePalette();
        SetPaletteEntry(hair, kPaint, kHairColour[0], kHairColour[1], kHairColour[2]);
        files.push_back({"data\\palette\\머리\\머리2_" + sex + "_25.pal", WritePalette(hair)});
        // Palette 26 keeps the body's colours: its outline, shadow, skin and blue clothes.
        PaletteBytes body = SamplePalette();
        SetPaletteEntry(body, 1, 255, 255, 255);
        SetPaletteEntry(body, 2, 20, 20, 20);
        SetPaletteEntry(body, 3, 240, 200, 160);
        SetPaletteEntry(body, 4, 50, 80, 210);
        files.push_back({"data\\palette\\몸\\초보자_" + sex + "_26.pal", WritePalette(body)});
    }
    return files;
}

int DemoPcMotions(int action) {
    static const CSpriteDataInfoMgr table = [] {
        CSpriteDataInfoMgr built;
        built.Init();
        return built;
    }();
    constexpr int kMostMotions = 32;
    for (int count = 1; count < kMostMotions; ++count)
        if (!table.IsMotionCountMismatch("초보자_남.act", action, count)) return count;
    return 1;
}

ActionFile AnchoredAtFootPoint(ActionFile file) {
    for (std::vector<ActMotion>& action : file.actions)
        for (ActMotion& motion : action) motion.anchors = {{0, 0, 0}};
    return file;
}
