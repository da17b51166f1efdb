// The recording window (198): start and stop, the running clock, the options of what is recorded and
// how the file is named, and the typed file name.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIStaticBitmap;
class UIStaticText;
struct WndInfo;

class UIReplayRECControlWnd : public UIFrameWnd {
public:
    enum LayoutState { kIdle = 0, kRecording = 1, kOptions = 2, kNameEntry = 3 };
    // The data boxes in the option block's order, and the two naming boxes.
    enum DataBox {
        kBasicInfo,
        kEquip,
        kItem,
        kSkill,
        kGuild,
        kParty,
        kChatting,
        kShortcut,
        kAll,
        kDataBoxes
    };
    enum FileBox { kUserDefinedName, kRepeatedFileCheck, kFileBoxes };
    static constexpr int kRecBitmaps = 5;

    // state: 1 when a recording runs as the window is made, else 0.
    explicit UIReplayRECControlWnd(int state) : m_layoutState(state) {}
    bool IsRefreshTarget() override { return true; }
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void Layout();
    // Once per frame while recording: the blinking mark, and the clock at most five times a second.
    void UpdateClock();

    int m_layoutState = kIdle;
    UIBitmapButton* m_startButton = nullptr;
    UIBitmapButton* m_stopButton = nullptr;
    UIBitmapButton* m_nameStartButton = nullptr;
    UIBitmapButton* m_openOptionsButton = nullptr;
    UIBitmapButton* m_closeOptionsButton = nullptr;
    UIBitmapButton* m_endButton = nullptr;
    UIStaticBitmap* m_recBitmaps[kRecBitmaps] = {};
    UIStaticText* m_clockText = nullptr;
    UIStaticText* m_optionsTitle = nullptr;
    uint32_t m_lastClockUpdate = 0;
    UICheckBox* m_dataBoxes[kDataBoxes] = {};
    uint8_t m_options[kDataBoxes] = {};
    UICheckBox* m_fileBoxes[kFileBoxes] = {};
    uint8_t m_fileFlags[kFileBoxes] = {};
    UIEditCtrl* m_nameEdit = nullptr;
    WndInfo* m_info = nullptr;

private:
    void OnCommand(int id);
    void OnCheckBox(const UIWindow* sender, int state);
    void OnDataBox(int box, int state);
    // Asks the game mode to record; the window shows the recording only when it started.
    void StartRecording(int stateIfNotStarted);
    void ApplyLayoutRecord(intptr_t record);
    void ShowBlinkBitmap(uint32_t now);
};
