// CItem: an item lying on the ground; CSkill: a skill unit placed on the ground.
#pragma once
#include <cstdint>
#include <string>

#include "actor/game_actor.h"
#include "actor/skill_unit.h"

// Message 4's record of an item on the ground.
struct GroundItemRecord {
    char itemIdText[24] = {};  // the item id in decimal, not always terminated within its field
    uint32_t groundId = 0;
    int32_t cellX = 0, cellY = 0;
    int32_t subX = 0, subY = 0;  // sixteenths
    int32_t dropped = 0;         // it drops in with a short toss
    int32_t amount = 0;
    uint8_t identified = 0;
    uint16_t extraValue = 0;
};

// Drops in, glints twice every 92 ticks, and picks as job 25018 by its ground id.
class CItem : public CRenderObject {
public:
    CItem();
    ~CItem() override = default;

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    void Render(const Matrix& view) override;
    void AddPickInfo(const PickRect& rect, float screenX, float screenY) override;

    // The job a pick record of an item carries.
    static constexpr int32_t kPickJob = 25018;

    std::string m_label;
    uint16_t m_itemId = 0;
    uint8_t m_identified = 0;
    int32_t m_itemIdValue = 0;
    int32_t m_groundId = 0;
    int32_t m_isDropping = 0;
    float m_dropSpeed = 0;
    float m_dropStartY = 0;
    uint16_t m_extraValue = 0;

private:
    void Place(const GroundItemRecord& record);
    // Computed on the first pick and kept: the smallest width and height a pick record has.
    int32_t m_minPickSize = -1;
};
