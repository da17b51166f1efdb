// The guild window's information page (60, tab 0): the guild's figures, its emblem, the tendency
// chart and the allied and hostile guilds; the master uploads an emblem, drops a relation or starts
// disbanding the guild.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "ui/menu_entry.h"
#include "ui/windows/community/guild_wnd.h"

class UIBitmapButton;

class UIGuildInfoManageWnd : public UIGuildWnd {
public:
    // The bytes an upload may carry: the packet's limit less its four-byte head.
    static constexpr size_t kMaxEmblemBytes = 2048 - 4;
    // The relation boxes: rows shown in each, their height and the first row's top.
    static constexpr int kRowsShown = 3, kRowHeight = 16, kAllyTop = 157, kHostileTop = 231;

    UIGuildInfoManageWnd();
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnRBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    int GetTabIndex() override { return 0; }

    // The "*.bmp" files of the "emblem" folder below the program's working folder.
    void ListEmblemFiles();
    // The file's compressed bytes when it is a 24 x 24 bitmap that fits an upload; false otherwise.
    bool PrepareEmblem(const std::string& name);
    // The tendency chart's point offset of a tendency value.
    static int TendencyOffset(int32_t value);
    static std::string EmblemFolder();

    UIBitmapButton* m_emblemButton = nullptr;
    UIBitmapButton* m_disbandButton = nullptr;
    std::list<std::string> m_emblemFiles;
    std::vector<MenuEntry> m_menu;
    std::string m_emblemFileName;
    std::vector<uint8_t> m_emblemData;  // compressed, ready for upload; empty for none
    int32_t m_guildId = 0;
    int32_t m_emblemVersion = 0;
    int32_t m_selectedAlly = -1, m_selectedHostile = -1;

private:
    void PlaceMasterButtons();
    void OpenEmblemPicker();
    void UploadEmblem(int row);
    void OpenMenu();
    void PickMenu(int index);
    void DrawTexts();
    void DrawOnlineMark();
    void DrawTendency();
    void DrawRelations(int32_t kind, int top, int32_t selected);
};
