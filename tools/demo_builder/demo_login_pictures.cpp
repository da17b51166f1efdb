// Login-window pictures drawn from flat plates at the windows' sizes.
#include "demo_login_pictures.h"

#include "demo_controls.h"

// Returns the login window's pictures as pairs of archive name and bitmap contents. Fixed plates
// for the window, check box and warnings come first, then AddButtonPlates is given the same list
// for each labelled button.
std::vector<std::pair<std::string, std::string>> DemoLoginPictureFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    const std::string login = ui + "login_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {login + "win_login.bmp", Plate(280, 120, 0xD8DCE8)},
        {login + "chk_saveon.bmp", Plate(12, 12, 0x3050C0)},
        {login + "chk_saveoff.bmp", Plate(12, 12, 0xF0F0F0)},
        {login + "win_transbtn.bmp", Plate(138, 18, 0xC8CCD8)},
        {login + "warning.bmp", Plate(400, 300, 0x304860)},
        {login + "warning2.bmp", Plate(400, 300, 0x304860)},
    };
    // The loop below unpacks each entry by position, so the order must stay name, fill, label.
    const DemoButton buttons[] = {{"btn_connect", 0x60A060, "Login"},
                                  {"btn_exit", 0x8080A0, "Exit"},
                                  {"btn_request", 0xA0A060, "Join"},
                                  {"btn_intro", 0x60A0A0, "Intro"}};
    for (const auto& [name, fill, label] : buttons) AddButtonPlates(files, login + name, 42, 20, fill, label);
    // The replay button stays out of the loop because its folder is replay_interface, not
    // login_interface.
    AddButtonPlates(files, ui + "replay_interface\\btn_replay", 42, 20, 0xA060A0, "Replay");
    return files;
}
