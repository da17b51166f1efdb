// The large picture an NPC shows (id 78): bare, so clicks pass through to the world, or framed with
// a close button and draggable.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIIllustWnd : public UIFrameWnd {
public:
    ~UIIllustWnd() override;
    bool IsHitTarget() override { return m_hasTitleBar || m_hasFrame; }
    void OnCreate(int, int) override {}
    // The picture is only this window's: it leaves the resource cache with it.
    void OnDestroy() override;
    void OnDraw() override;
    void OnMouseMove(int x, int y) override;
    // 6: the close button; 34: -1 bare, -2 a title bar, other a close button; 78: the picture's name.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The picture's path for a name the server sent: under the illustrations, else under the card
    // pictures; empty for a name that would reach outside them.
    static std::string PicturePath(const char* name);

    int32_t m_hasTitleBar = 0;
    int32_t m_hasFrame = 0;
    std::string m_picturePath;

private:
    void SetMode(intptr_t mode);
    void SetPicture(const char* name);
};
