// The server selection window's list: a list box whose hovered row shows its balloon text.
#pragma once
#include <string>
#include <vector>

#include "ui/controls/list_box.h"

class UIColorTransBalloonText;

class UIServerListBox : public UIListBox {
public:
    void OnMouseHover(int x, int y) override;

    // One a row, filled beside the rows; a missing or empty one means no balloon.
    std::vector<std::string> m_balloonTexts;
    // Owned by the window manager's draw list while shown.
    UIColorTransBalloonText* m_balloon = nullptr;

private:
    void RemoveBalloon();
};
