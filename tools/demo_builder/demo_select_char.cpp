// Character selection pictures: flat plates for the window, and a figure drawn in two layers; the
// equipment window's figure adds a second hair style and three headgear, one of them animated.
#include "demo_select_char.h"

#include "demo_controls.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

// Actions up to 16, the pose of a character marked for deletion.
constexpr int kFigureActions = 17;
// The anchor id both layers carry, and where the neck sits in each.
constexpr int32_t kFigureAnchorId = 0;

SpriteFile FigureSprite(uint16_t width, uint16_t height, uint8_t fill) {
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    SetPaletteEntry(sprite.palette, 1, 30, 30, 40);     // outline
    SetPaletteEntry(sprite.palette, 5, 70, 120, 190);   // body
    SetPaletteEntry(sprite.palette, 6, 235, 205, 170);  // face
    SetPaletteEntry(sprite.palette, 7, 60, 150, 70);    // a cap
    SetPaletteEntry(sprite.palette, 8, 200, 60, 60);    // a plume
    SetPaletteEntry(sprite.palette, 9, 150, 90, 40);    // other hair
    SpriteIndexedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(x == 0 || y == 0 || x == width - 1 || y == height - 1 ? 1 : fill);
    sprite.indexed.push_back(image);
    return sprite;
}

// Every action `motions` motions whose layer stands on the foot point (layerY the layer's centre),
// each motion 3 pixels right of the one before, and whose anchor is at (0, anchorY). The head's image
// is its second layer, as the head is drawn from clip 1.
ActionFile FigureAction(uint16_t width, uint16_t height, int32_t layerY, int32_t anchorY, bool head,
                        int motions = 1) {
    ActionFile file;
    for (int a = 0; a < kFigureActions; ++a) {
        std::vector<ActMotion> action;
        for (int m = 0; m < motions; ++m) {
            ActLayer layer;
            layer.x = -width / 2 + 3 * m;
            layer.y = layerY - height / 2;
            layer.width = width;
            layer.height = height;
            ActMotion motion{{}, {}, {}, -1, {{0, anchorY, kFigureAnchorId}}};
            if (head) motion.layers.push_back(ActLayer{});
            motion.layers.push_back(layer);
            action.push_back(motion);
        }
        file.actions.push_back(action);
        file.delays.push_back(4.0f);
    }
    return file;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoSelectCharFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    const std::string login = ui + "login_interface\\";
    const std::string body = "data\\sprite\\인간족\\몸통\\남\\견본_남";
    const std::string head = "data\\sprite\\인간족\\머리통\\남\\견본_남";
    std::vector<std::pair<std::string, std::string>> files = {
        {login + "win_select2.bmp", Plate(576, 358, 0xE8E4DC)},
        // A strip over the slot: the window's own drawing inside the slot (dates, marks) stays in view.
        {login + "box_select.bmp", Plate(136, 36, 0xF4F0E8)},
        {ui + "Add_Ons.bmp", Plate(12, 12, 0x40A040)},
        {login + "change_name.bmp", Plate(184, 105, 0xE0E4EC)},
        {login + "selCharForIntergration.bmp", Plate(540, 400, 0xDCE4E0)},
        {login + "selCharForIntergration2.bmp", Plate(783, 400, 0xE4DCE0)},
        {body + ".spr", WriteSprite(FigureSprite(24, 40, 5))},
        {body + ".act", WriteAction(FigureAction(24, 40, -20, -40, false))},
        {head + ".spr", WriteSprite(FigureSprite(20, 18, 6))},
        {head + ".act", WriteAction(FigureAction(20, 18, -9, 0, true))},
    };
    const DemoButton buttons[] = {
        {"btn_make", 0x60A0C0, "Make"},   {"btn_del", 0xC07060, "Delete"},
        {"btn_charge", 0xC0A060, "Shop"}, {"btn_big_used", 0x8090B0, "Used"},
        {"btn_del_res", 0xB06080, "Del"}, {"btn_cancel_res", 0x80A080, "Keep"},
    };
    for (const auto& [name, fill, label] : buttons) AddButtonPlates(files, ui + name, 42, 20, fill, label);
    return files;
}

std::vector<std::pair<std::string, std::string>> DemoEquipFigureFiles() {
    const std::string head = "data\\sprite\\인간족\\머리통\\남\\견본둘_남";
    const std::string headgear = "data\\sprite\\악세사리\\남\\남";
    return {
        {head + ".spr", WriteSprite(FigureSprite(22, 16, 9))},
        {head + ".act", WriteAction(FigureAction(22, 16, -8, 0, true))},
        // A cap on the head's crown, a band across its middle, and a plume of four motions that
        // sways while the body stands still.
        {headgear + "_견본모자.spr", WriteSprite(FigureSprite(22, 8, 7))},
        {headgear + "_견본모자.act", WriteAction(FigureAction(22, 8, -18, 0, false))},
        {headgear + "_견본띠.spr", WriteSprite(FigureSprite(20, 4, 1))},
        {headgear + "_견본띠.act", WriteAction(FigureAction(20, 4, -8, 0, false))},
        {headgear + "_견본깃.spr", WriteSprite(FigureSprite(6, 14, 8))},
        {headgear + "_견본깃.act", WriteAction(FigureAction(6, 14, -24, 0, false, 4))},
    };
}

void AddDemoSelectCharTexts(std::vector<std::string>& texts) {
    // clang-format off
    const std::pair<size_t, const char*> kTexts[] = {
        {1899, "2nd password"},
        {2097, "Deleted %d/%d %02d:%02d:%02d"},
    };
    // clang-format on
    for (const auto& [number, text] : kTexts)
        if (number < texts.size()) texts[number] = text;
}
