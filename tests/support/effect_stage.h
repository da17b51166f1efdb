// A stage for effect primitives: an owner effect that outlives them, primitives launched by id into
// the host's world objects, ticks run as the world's object loop runs them, and a draw.
#pragma once
#include <vector>

#include "math/matrix.h"
#include "math/vector3d.h"
#include "support/recording_actor_host.h"
#include "support/recording_qel_effect.h"

class CEffectPrim;

namespace testing_support {

class EffectStage {
public:
    // Launches into host's world objects; host must outlive the stage.
    explicit EffectStage(RecordingActorHost& host);
    EffectStage(const EffectStage&) = delete;
    EffectStage& operator=(const EffectStage&) = delete;

    // A primitive of the id at the offset from the owner.
    CEffectPrim* Launch(int32_t primId, Vector3d offset = {});
    // ticks world loops of one tick each; the host's tick count is 1 meanwhile and after.
    void Run(int ticks);
    // One world loop of a frame without a tick.
    void RunTicklessFrame();
    // Every live world object drawn with the view, by index: a draw may add objects.
    void Draw(const Matrix& view);
    // The launched primitives still in the world, in launch order.
    std::vector<CEffectPrim*> Live() const;

    // The owner double: it lives as long as the stage, whatever its frame.
    RecordingQelEffect effect;

private:
    void Loop();
    RecordingActorHost& m_host;
};

}  // namespace testing_support
