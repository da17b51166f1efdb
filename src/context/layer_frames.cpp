// The frame a garment or accessory layer shows while the body plays an action: layers may have a
// whole multiple of the body's motions, played in step with it.
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "res/action_res.h"

const CMotion* CPlayerName::GetAnimFrame(CActRes* body, CActRes* layer, int action, int bodyFrame,
                                         uint32_t startTime, int& frame) const {
    if (!body || !layer) return nullptr;
    const int bodyMotions = body->GetMotionCount(action), layerMotions = layer->GetMotionCount(action);
    if (bodyMotions <= 0 || layerMotions <= bodyMotions || layerMotions % bodyMotions != 0) return nullptr;
    const int perBodyFrame = layerMotions / bodyMotions;
    int delay = static_cast<int>(layer->GetDelay(action));
    if (delay <= 0) delay = 4;  // a delay below one tick would divide by zero
    const float ticks = static_cast<float>(g_clientContext.PlayerStatus().m_nowMs() - startTime) / 24.0f;
    frame = static_cast<int>(ticks / static_cast<float>(delay)) % perBodyFrame + bodyFrame * perBodyFrame;
    return &layer->GetMotion(action, frame);
}
