// The hover balloon of the unified-server character choice: label and value pairs, one pair a line.
#pragma once
#include "ui/controls/trans_balloon_text.h"

class UICharInfoBalloonText : public UITransBalloonText {
public:
    ~UICharInfoBalloonText() override = default;
    // Even texts are labels at x 6, odd ones their values at x 50 on the same line.
    void OnDraw() override;
};
