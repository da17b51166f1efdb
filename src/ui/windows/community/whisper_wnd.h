// The whisper window: one small resizable conversation with one partner, with its own input line,
// a right-click menu and a log file of its lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"
#include "ui/menu_entry.h"

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox2;
class UIResizer;
struct WndInfo;

class UIWhisperWnd : public UIFrameWnd {
public:
    static constexpr int kMinW = 280, kMinH = 120, kMaxW = 512, kMaxH = 384, kSizeStep = 32;
    static constexpr uint32_t kSentKind = 30720;  // message 37's kind for a line the player sent

    UIWhisperWnd();
    ~UIWhisperWnd() override = default;
    // Writes the shared rectangle, then leaves the manager's map of whisper windows.
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnRBtnUp(int x, int y) override;
    // 3, 4 scroll; 6 send (143) or close (160); 14 resize; 34 the saved rectangle; 37 a line;
    // 48 a menu pick; 49 open the menu.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    bool HasCustomBackdrop(UIBackdrop*) override { return true; }
    void DrawBackdrop() override;

    // The lines to "<folder>\Whisper\<name>.txt" or the first free numbered name.
    void SaveLog();

    std::string m_name;   // the partner
    std::string m_title;  // the name, or the name with its subtitle
    UIResizer* m_grip = nullptr;
    UIChatEditCtrl* m_edit = nullptr;
    UIChatHisBox2* m_history = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    std::vector<MenuEntry> m_menu;
    WndInfo* m_savedRect = nullptr;  // the manager's one rectangle of all whisper windows
    std::string m_logFolder;         // the start-up folder; the logs go to its "Whisper" folder

private:
    void AddLine(const char* text, uint32_t kind);
    void ResizeByGrip(int w, int h);
    void TakeSavedRect(WndInfo* info);
    void SendTypedLine();
    void OpenMenu();
    void PickMenu(int index);
};
