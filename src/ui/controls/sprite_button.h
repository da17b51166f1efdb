// The button drawn as an animated sprite frame from a sprite and an action file.
#pragma once
#include <cstdint>
#include <string>

#include "ui/controls/button.h"

class CActRes;
class CSprRes;

class UISpriteButton : public UIButton {
public:
    ~UISpriteButton() override = default;
    void OnDraw() override;
    // A press and a move also reach the top-level window, at the point in its coordinates.
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;

    // The path's last three characters become "spr" and "act" for the two file names.
    void SetSpriteName(const std::string& path);
    void SetActName(const std::string& name) { m_actName = name; }
    // The size of the first layer's image of that frame; 0 when the files or the layer are missing.
    int GetFrameWidth(int action, int frame);
    int GetFrameHeight(int action, int frame);

    std::string m_sprName;
    std::string m_actName;
    int32_t m_actionIndex = 0;
    int32_t m_frameIndex = 0;
    int32_t m_animate = 0;  // each draw moves to the next frame
    // ARGB filled under the frame, so the button sits on its window's body; 0 keeps the key colour.
    uint32_t m_backColour = 0;
    // ARGB outline round the button's edge (its window's mark on it); 0 for none.
    uint32_t m_outlineColour = 0;

private:
    CActRes* LoadAction() const;
    CSprRes* LoadSprite() const;
    void AdvanceFrame(const CActRes& action);
};
