// The 24-by-24 markers that follow an actor on the screen: its guild emblem and the battlefield's
// enemy marker.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIActorMarker : public UIFrameWnd {
public:
    ~UIActorMarker() override = default;
    void OnCreate(int, int) override {}
    // Follows the actor when its screen point changed; nothing without the actor.
    void OnProcess() override;
    // 34 (actor id, guild id, emblem version) binds the actor; other messages are ignored.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_actorId = 0;
    int32_t m_lastX = 0, m_lastY = 0;

protected:
    UIActorMarker();
    // The battlefield marker follows the player's own actor under the player's id.
    virtual bool FollowsPlayerById() const { return false; }
    virtual void Bind(int guildId, int version);
};

class UIEmblemWnd : public UIActorMarker {
public:
    ~UIEmblemWnd() override = default;
    void OnDraw() override;

    std::string m_emblemName;

protected:
    void Bind(int guildId, int version) override;
};

class UIWordDisplayWnd : public UIActorMarker {
public:
    ~UIWordDisplayWnd() override = default;
    void OnDraw() override;

protected:
    bool FollowsPlayerById() const override { return true; }
};
