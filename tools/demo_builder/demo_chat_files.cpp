// The chat window's and sub-windows' title and input-row buttons, the input-row backdrop and icons,
// the resize grip, the mini window's icons, the filter's row icons and check box as flat plates, and
// the two chat layout scripts: a new player gets a "Chat"
// tab with every kind and a "Fight" tab with the battle kinds.
#include "demo_chat_files.h"

#include <utility>

#include "demo_controls.h"
#include "writers/tga_writer.h"

namespace {

constexpr char kChatLayout[] =
    "CanDragWnd = 0\n"
    "ChatSubWnd_1 = { XPos = 0, YPos = 0, Width = 0, Height = 0, TabState = \"On\", TabName = [[Chat]],\n"
    "  option1 = 1, option2 = 1, option3 = 1, option4 = 1, option5 = 1, option6 = 1, option7 = 1,\n"
    "  option8 = 1, option9 = 1, option10 = 1, option11 = 1, option12 = 1, option13 = 1, option14 = 1,\n"
    "  option15 = 1, option16 = 1, option17 = 1, option18 = 1, option19 = 1, option20 = 1 }\n"
    "ChatSubWnd_2 = { XPos = 0, YPos = 0, Width = 0, Height = 0, TabState = \"On\", TabName = [[Fight]],\n"
    "  option16 = 1, option17 = 1, option18 = 1 }\n";

// Turns the layout tables into the client's calls, tables in order while they exist; a table the
// full layout refused gets no options.
constexpr char kChatLayoutReader[] =
    "local n = 1\n"
    "while _G['ChatSubWnd_' .. n] ~= nil do\n"
    "  local t = _G['ChatSubWnd_' .. n]\n"
    "  local key = SetSubChatWndList(t.TabState, t.TabName, t.XPos, t.YPos, t.Width, t.Height)\n"
    "  if key ~= nil then\n"
    "    for k = 1, 20 do SetSubChatWndOption(t.TabState, key, k, t['option' .. k] or 0) end\n"
    "  end\n"
    "  n = n + 1\n"
    "end\n";

void AddPlate(std::vector<std::pair<std::string, std::string>>& files, const std::string& name, int w, int h,
              uint32_t fill) {
    files.push_back({name, Plate(w, h, fill)});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoChatFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\", basic = ui + "basic_interface\\";
    const std::string scripts = "data\\LuaFiles514\\Lua Files\\ChatWndInfo\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {scripts + "ChatWndInfo.lua", kChatLayout},
        {scripts + "ChatWndInfo_F.lua", kChatLayoutReader},
    };
    // The hover pictures of "battle_option" and "wnd_mini" are the tree view's icons.
    for (const char* name : {"stickoff_a", "stickoff_b", "stickon_a", "stickon_b", "battle_option2_a",
                             "battle_option2_b", "battle_option_a", "wnd_mini_a"})
        AddPlate(files, basic + name + ".bmp", 11, 11, 0x9098A8);
    AddPlate(files, basic + "dialog_btn0.bmp", 12, 16, 0xA0A8B8);
    AddPlate(files, basic + "dialog_btn1.bmp", 12, 16, 0xC0C8D8);
    AddPlate(files, basic + "dialog_btn2.bmp", 12, 16, 0x808898);
    AddPlate(files, basic + "dialog_bg.bmp", 600, 24, 0xD0D4DC);
    AddPlate(files, basic + "dialog_mid.bmp", 12, 4, 0xB0B4BC);
    AddPlate(files, basic + "chatmode_on.bmp", 12, 9, 0x40A040);
    AddPlate(files, basic + "chatmode_off.bmp", 12, 9, 0xA04040);
    AddPlate(files, basic + "lock_dragwnd.bmp", 9, 9, 0xC0A040);
    AddPlate(files, basic + "unlock_dragwnd.bmp", 9, 9, 0x40A0C0);
    AddPlate(files, basic + "grp_online.bmp", 12, 12, 0x30B030);
    AddPlate(files, basic + "grp_offline.bmp", 12, 12, 0x909090);
    AddPlate(files, ui + "btn_resize.bmp", 14, 14, 0x8088A0);
    // The mini window's icons: lit when on, dim when off.
    for (const auto& [name, fill] : {std::pair{"st_a", 0xFF50B050u}, std::pair{"st_b", 0xFF506050u},
                                     std::pair{"bt_a", 0xFF5070D0u}, std::pair{"bt_b", 0xFF505868u}})
        files.push_back(
            {basic + name + ".tga", WriteTga(32, 32, std::vector<uint32_t>(32 * 32, fill), 32, false)});
    AddPlate(files, ui + "checkbox_1.bmp", 12, 12, 0x3070C0);
    AddPlate(files, ui + "checkbox_0.bmp", 12, 12, 0xE8E8E8);
    return files;
}
