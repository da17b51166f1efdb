// A stage for drawing tests of scene objects: the demo data, a fixed camera looking down the view
// axis, a fake clock and host, and a frame of the objects read back from the screen.
#pragma once
#include <initializer_list>
#include <vector>

#include "math/matrix.h"
#include "support/display_fixture.h"
#include "support/recording_actor_host.h"

class CRenderObject;

namespace testing_support {

class ActorStage : public DisplayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The objects drawn into a cleared frame, then the screen. Each object's motion is stepped first.
    std::vector<uint32_t> Frame(std::initializer_list<CRenderObject*> objects);
    // The objects drawn into a cleared frame as they stand, then the screen.
    std::vector<uint32_t> DrawAsTheyStand(const std::vector<CRenderObject*>& objects);
    // The camera: objects at x, z = 0 sit at the screen's centre, 60 units away.
    Matrix m_view = IdentityMatrix;
    RecordingActorHost m_host;
    ActorClock m_clock;
};

}  // namespace testing_support
