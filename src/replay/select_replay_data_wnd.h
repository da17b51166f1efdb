// The replay file list (window 186): the recordings of the folder, the chosen one's header, and play.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIReplayListBox;
class UIStaticText;

class UISelectReplayDataWnd : public UIFrameWnd {
public:
    static constexpr int kInfoLines = 5;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // One recording's file name as a new last row.
    void AddFileName(const std::string& name);
    void ClearFileNames();
    // The five lines from the chosen file's header; the file is closed again at once.
    void UpdateFileInfo();

    UIReplayListBox* m_list = nullptr;
    UIBitmapButton* m_exitButton = nullptr;
    UIStaticText* m_lines[kInfoLines] = {};

private:
    void Play();
};
