// The character creation window (id 4): name, hair style and colour, a turning preview, and the
// creation request handed to the login mode.
#pragma once
#include <cstdint>
#include <string>

#include "context/character_info.h"
#include "ui/frame_wnd.h"

class UIBitmapEditCtrl;
class UIScrollBar;

// One figure layer of the preview: its files and, when its number is not 0, its palette.
struct UIMakeCharLayer {
    std::string actPath, sprPath, palettePath;
    int32_t palette = 0;
};

class UIMakeCharWnd : public UIFrameWnd {
public:
    UIMakeCharWnd();
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 0: Enter with the typed name; 6: OK, Cancel and turning; 8, 11, 12: the hair bars.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void CreateControls();
    void ResetScrollRanges();

    CHARACTER_INFO m_newChar{};
    UIBitmapEditCtrl* m_nameEdit = nullptr;
    UIScrollBar* m_hairStyleBar = nullptr;
    UIScrollBar* m_hairColorBar = nullptr;
    int32_t m_hairStyle = 0;  // 0-22, the head less one
    int32_t m_hairColor = 0;  // 0-7, the head palette less one
    int32_t m_direction = 0;  // 0-7
    int32_t m_motion = 0;
    int32_t m_sex = 0;
    int32_t m_footX = 70, m_footY = 123;
    std::string m_imfPath;
    UIMakeCharLayer m_body, m_head;

private:
    void OnOk();
    void OnCancel();
    void Turn(int step);
    // The choices handed back to the login mode: the typed name and the creation parameters.
    void StoreChoices(const std::string& name);
    // A bar's message moved its index within 0 .. last; the distance moved.
    int MoveHair(UIScrollBar* bar, int msg, intptr_t value);
    void RebuildHeadPaths();
    void RebuildHeadPalette();
    void DrawPreview();
};
