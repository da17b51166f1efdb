// The boxes over an actor that opened a chat room or a shop; a double click joins or opens it.
#pragma once
#include <cstdint>
#include <string>

#include "ui/controls/chat_room_record.h"
#include "ui/window.h"

class UIStaticText;

// What both titles share: the title text child, the style's font and the pointing cursor.
class UIActorTitle : public UIWindow {
public:
    ~UIActorTitle() override = default;
    void OnCreate(int w, int h) override;
    void OnMouseShape(int x, int y) override;

    UIStaticText* m_titleText = nullptr;
    int16_t m_style = 0;

protected:
    UIActorTitle() = default;
    // The title in the style's font, cut with "..." to fit.
    void ShowTitle(const std::string& text, int style);
};

class UIChatRoomTitle : public UIActorTitle {
public:
    ~UIChatRoomTitle() override = default;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    // 34 (record, style) sets the room.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    ChatRoomRecord m_room;
};

class UIMerchantShopTitle : public UIActorTitle {
public:
    // kind 0 a vending shop, 1 a buying store.
    explicit UIMerchantShopTitle(int kind);
    ~UIMerchantShopTitle() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    // 28 (owner id) binds the owner; 34 (text, style) sets the title.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_kind;
    int32_t m_ownerId = 0;
};

constexpr int kIdMerchantShopTitle = 189;
// How many 12-pixel middle tiles a chat-room title of that width draws along its top and bottom.
int TitleTileCount(int width);
