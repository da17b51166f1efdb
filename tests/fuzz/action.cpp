// Fuzz target: an action file, loaded and every motion's layers looked up as drawing does.
#include "fuzz_support.h"
#include "res/action_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CActRes>("fuzz.act", data, size, [](CActRes& act) {
        for (size_t a = 0; a < act.m_actions.size(); ++a)
            for (int m = 0; m < act.GetMotionCount(static_cast<int>(a)); ++m) {
                const CMotion& motion = act.GetMotion(static_cast<int>(a), m);
                motion.GetClip(motion.m_numClips - 1);
                act.GetEventName(motion.m_eventId);
            }
    });
    return 0;
}
