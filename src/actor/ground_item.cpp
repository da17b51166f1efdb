// CItem: an item's placing by message 4, its toss and glint, its shadow and body, its pick record.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "actor/actor_seams.h"
#include "actor/ground_item_msgs.h"
#include "actor/ground_objects.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "context/client_context.h"
#include "context/resource_names.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "data/inventory_item.h"

namespace {

// Turns a ground item's record into a placed, labelled sprite and animates it from a single start
// time. Placing sets position, sprite, label and clock; each process step then derives both the
// glint and the toss height from the time since that clock started. Rendering draws the shadow
// before the body, and the pick step reports a screen rectangle to the running mode. Heights grow
// downward, so subtracting from y lifts the item.
constexpr uint32_t kGlintColor = 0xFFFFFF00;
constexpr float kTossHeight = 15, kTossSpeed = -0.6f, kTossPull = 0.083f, kShadowScale = 0.4f;
constexpr int32_t kGlintPeriod = 92;
constexpr float kPickDepth = 300, kMinPickPixels = 34;
// The renderer's field of view is fixed.
constexpr float kFovScale = 1.0f;

float ItemGroundHeight(float x, float z) {
    const CGroundPort* host = GetGroundPort();
    return host ? host->GetGroundHeight(x, z) : 0;
}

// Widens [low, high] about its middle to at least size.
void GrowSpan(float& low, float& high, float size) {
    // The width is taken before either edge moves, so both get the same share: 10 to 20 grown to
    // 34 becomes -2 to 32.
    const float width = high - low;
    if (width >= size) return;
    low -= (size - width) / 2;
    high += (size - width) / 2;
}

}  // namespace

CItem::CItem() {
    m_scale = 1.0f;
    m_collectPickRect = 1;
    m_hasShadow = 1;
    m_overrideColor = kGlintColor;
}

void CItem::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                    intptr_t a4) {
    // A null record is not placed; the message goes on to the base class instead.
    if (message == MsgNo(GroundItemMsg::kPlace) && a1) {
        Place(*reinterpret_cast<const GroundItemRecord*>(a1));
        return;
    }
    CRenderObject::SendMsg(sender, message, a1, a2, a3, a4);
}

void CItem::Place(const GroundItemRecord& record) {
    // The id text is read within its field, terminated or not.
    const std::string idText(record.itemIdText, strnlen(record.itemIdText, sizeof record.itemIdText));
    m_groundId = int32_t(record.groundId);
    m_gid = record.groundId;
    m_label = idText;
    if (const CGroundPort* host = GetGroundPort())
        host->CellFineToWorld(record.cellX, record.cellY, record.subX, record.subY, m_pos.x, m_pos.z);
    // Needs the x and z set just above. Without a ground port they keep their old values and the
    // height is 0.
    m_pos.y = ItemGroundHeight(m_pos.x, m_pos.z);
    m_isDropping = record.dropped ? 1 : 0;
    if (m_isDropping) {
        m_pos.y -= kTossHeight;
        m_dropSpeed = kTossSpeed;
    }
    // Taken after the lift, since the toss is measured from this height rather than from the
    // ground.
    m_dropStartY = m_pos.y;
    const std::string path =
        g_clientContext.ResourceNames().GetItemSpritePath(idText.c_str(), record.identified != 0);
    SetSprite((path + ".spr").c_str());
    SetAct((path + ".act").c_str());
    m_itemIdValue = std::atoi(idText.c_str());
    // Keeps only the low 16 bits; m_itemIdValue holds the full number.
    m_itemId = uint16_t(m_itemIdValue);
    m_extraValue = record.extraValue;
    m_identified = record.identified;
    InventoryItem item;
    item.m_itemName = idText;
    item.m_isIdentified = record.identified;
    m_label = FormatCheckedMsg(GetMsgStr(msg_texts::kNameAndCountMsg),
                               {item.GetDisplayName().c_str(), record.amount});
    // Restarts the clock that both the toss and the glint count from.
    m_motionStartTime = ActorNow();
}

bool CItem::OnProcess() {
    // Ticks last 24 ms. The unsigned difference stays right when the clock wraps, and after the
    // division it fits a signed int.
    const uint32_t ticks = (ActorNow() - m_motionStartTime) / 24;
    const int32_t phase = int32_t(ticks) % kGlintPeriod;
    m_useOverrideColor = phase == 90 || phase == 91 ? 1 : 0;
    if (m_isDropping) {
        const float t = float(ticks);
        // Worked out afresh from the start height, so the frame rate doesn't change the path. Over
        // level ground the item first rises about 1 unit, has fallen 13.8 by tick 17 and 16.1 by
        // tick 18, and so lands after about 432 ms.
        m_pos.y = m_dropStartY + t * (m_dropSpeed + t * kTossPull);
        // Smaller heights are higher: the item is down once it passes the ground.
        const float ground = ItemGroundHeight(m_pos.x, m_pos.z);
        if (ground < m_pos.y) {
            m_pos.y = ground;
            m_isDropping = 0;
        }
    }
    return true;
}

void CItem::Render(const Matrix& view) {
    if (!m_isVisible) return;
    RenderShadow(view, m_scale * kShadowScale);
    RenderBody(view, false);
}

void CItem::AddPickInfo(const PickRect& rect, float screenX, float screenY) {
    CModePort* host = GetModePort();
    if (m_collectPickRect && host) {
        // A negative size means not yet computed; it becomes 34 pixels here.
        if (m_minPickSize < 0) m_minPickSize = int32_t(kFovScale * kMinPickPixels);
        PickInfo record;
        record.left = std::min(rect.left, rect.right);
        record.right = std::max(rect.left, rect.right);
        record.top = rect.top;
        record.bottom = rect.bottom;
        record.priority1 = record.priority2 = kPickDepth;
        record.id = uint32_t(m_groundId);
        record.job = kPickJob;
        record.kind = 1;
        record.object = this;
        // Widening comes after left and right are put in order, because GrowSpan takes the
        // difference as a width.
        GrowSpan(record.left, record.right, float(m_minPickSize));
        GrowSpan(record.top, record.bottom, float(m_minPickSize));
        host->AddPickInfo(record);
    }
    SetScreenPos(screenX, screenY);
}
