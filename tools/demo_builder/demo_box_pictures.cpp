// The message and notice boxes' pictures: the self-closing box's face, the notice window's side
// edges, its page buttons, the NPC talk's close button and the Esc menu's and restart box's face and
// buttons, the companion windows' face and buttons, drawn as flat plates.
#include "demo_box_pictures.h"

#include "demo_button_labels.h"
#include "demo_controls.h"

std::vector<std::pair<std::string, std::string>> DemoBoxPictureFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {ui + "win_msgbox.bmp", Plate(280, 120, 0xE0D8C8)},
        {ui + "win_msgbox1.bmp", Plate(280, 143, 0xE0D8C8)},
        {ui + "basic_interface\\itemwin_left.bmp", Plate(20, 8, 0xB8C0D0)},
        {ui + "basic_interface\\itemwin_right.bmp", Plate(20, 8, 0xB8C0D0)},
        // The homunculus and mercenary windows' face.
        {ui + "basic_interface\\homuninfo_bg.bmp", Plate(280, 180, 0xE8E4D8)},
    };
    AddButtonPlates(files, ui + "btn_next", 42, 20, 0x6080B0, "Next");
    AddButtonPlates(files, ui + "btn_back", 42, 20, 0x80A0B0, "Back");
    AddButtonPlates(files, ui + "btn_close", 42, 20, 0xB08060, "Close");
    AddButtonPlates(files, ui + "btn_fired", 42, 20, 0xB06060, "Fire");
    AddButtonPlates(files, ui + "btn_skill", 42, 20, 0x6090B0, "Skill");
    AddButtonPlates(files, ui + "btn_feed", 42, 20, 0x70A060, "Feed");
    // The menu buttons: a normal, b hover, c pressed. The quit window's "esc_03" and the Esc menu's
    // "esc_09" both ask the server to let the player quit.
    const std::pair<const char*, const char*> menuButtons[] = {
        {"esc_01", "Character select"}, {"esc_02", "Cancel"},
        {"esc_03", "Quit game"},        {"esc_04", "Restart"},
        {"esc_05", "Use return stone"}, {"esc_06", "Graphics"},
        {"esc_07", "Options"},          {"esc_08", "Hot keys"},
        {"esc_09", "Quit game"},        {"esc_10", "Move"}};
    for (const auto& [name, label] : menuButtons) {
        files.push_back({ui + name + "a.bmp", LabelledPlate(222, 20, 0x7090B0, label)});
        files.push_back({ui + name + "b.bmp", LabelledPlate(222, 20, 0x90B0D0, label)});
        files.push_back({ui + name + "c.bmp", LabelledPlate(222, 20, 0x507090, label)});
    }
    return files;
}
