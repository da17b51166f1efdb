// The replay windows' own controls: a play/pause button that works during playback and the file list.
#pragma once
#include <string>

#include "ui/controls/button.h"
#include "ui/controls/list_box.h"

// Where the replay windows put a control they do not show.
inline constexpr int kReplayOutOfSight = -100;

// Its release always reaches the parent, also while a replay plays back, and is never recorded.
class UIReplayButton : public UIBitmapButton {
public:
    void OnLBtnUp(int x, int y) override;
};

// A press selects the row under it (-1 below the rows) and tells the parent.
class UIReplayListBox : public UIListBox {
public:
    void OnLBtnDown(int x, int y) override;
};

class UIStaticText;

// A button of the replay pictures: folder + name + "a.bmp" for its normal and hover looks and
// "b.bmp" pressed; a UIReplayButton when playback must not swallow its click.
UIBitmapButton* AddReplayButton(UIWindow* parent, UIBitmapButton* button, const std::string& name, int id,
                                int x, int y);
// The text cut to the line's width.
void SetTextCutToWidth(UIStaticText* line, const std::string& text);
