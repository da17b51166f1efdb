// The positional provider: a listener at the origin and 3D samples placed by angle and distance.
#include <cmath>
#include <numbers>

#include "platform/sound_internal.h"

namespace platform::sound {

namespace {

// The one provider's name, the one the client asks for.
constexpr const char* kProviderName = "Miles Fast 2D Positional Audio";

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 Unit(const Vec3& v) {
    const float length = std::sqrt(Dot(v, v));
    // A zero vector comes back unchanged instead of being divided by zero.
    return length > 0 ? Vec3{v.x / length, v.y / length, v.z / length} : v;
}

bool IsOpen(Provider provider) { return provider && provider->open; }

}  // namespace

// Projects the source on the front and right axes for the angle; height counts towards the
// distance only. With front (0,0,1), up (0,1,0), source (10,0,0), minDistance 5 and maxDistance
// 100, right is 10 and ahead 0, giving angle 90 and gain 5 / 10 = 0.5.
Placement PlaceSource(const Vec3& front, const Vec3& up, const Vec3& source, float minDistance,
                      float maxDistance) {
    Placement placement;
    // In the left-handed world, right is up x front.
    const float ahead = Dot(source, Unit(front));
    const float right = Dot(source, Unit(Cross(up, front)));
    if (ahead != 0 || right != 0) {
        const double degrees = std::atan2(right, ahead) * 180.0 / std::numbers::pi;
        // atan2 gives -180 to 180: -90 becomes 270, and a rounded 0 becomes 360, which the
        // remainder brings back to 0.
        placement.angle = (static_cast<int>(std::lround(degrees)) + 360) % 360;
    }
    const float distance = std::sqrt(Dot(source, source));
    // Tested first, so silence wins even where minDistance is not below maxDistance.
    if (distance >= maxDistance) {
        placement.gain = 0;
    } else if (distance > minDistance) {
        placement.gain = minDistance / distance;
    }
    return placement;
}

std::vector<ProviderEntry> ListProviders() { return {{&State().provider, kProviderName}}; }

int OpenProvider(Provider provider) {
    if (!provider || !State().driver) return 1;
    provider->open = true;
    return 0;
}

// Releasing only marks a voice free and leaves it in the vector, so the loop's iterators stay
// valid. 2D samples play on, and a second close does nothing.
void CloseProvider(Provider provider) {
    if (!IsOpen(provider)) return;
    for (auto& voice : State().voices) {
        if (voice->allocated && voice->is3d) ReleaseSample(voice.get());
    }
    CloseListener(&State().listener);
    provider->open = false;
}

void CloseAll3d() { CloseProvider(&State().provider); }

int ProviderRoomType(Provider) { return -1; }

Listener OpenListener(Provider provider) {
    if (!IsOpen(provider)) return nullptr;
    ListenerTag& listener = State().listener;
    // There is one listener object, so opening again resets the orientation for whoever already
    // holds the pointer.
    listener = ListenerTag{};
    listener.open = true;
    return &listener;
}

void CloseListener(Listener listener) {
    if (listener) *listener = ListenerTag{};
}

void SetListenerOrientation(Listener listener, const Vec3& front, const Vec3& up) {
    if (!listener || !listener->open) return;
    listener->front = front;
    listener->up = up;
    // Angles depend on the orientation, so each 3D voice is placed anew; 2D voices have no
    // placement to update.
    for (auto& voice : State().voices) {
        if (voice->allocated && voice->is3d) ApplyVoice(*voice);
    }
}

Sample Allocate3dSample(Provider provider) { return IsOpen(provider) ? TakeVoice(true) : nullptr; }

void Set3dSamplePosition(Sample sample, const Vec3& position) {
    // A 2D sample is ignored, as its volume must not depend on distance.
    if (!sample || !sample->allocated || !sample->is3d) return;
    sample->position = position;
    ApplyVoice(*sample);
}

void Set3dSampleDistances(Sample sample, float maxDistance, float minDistance) {
    if (!sample || !sample->allocated || !sample->is3d) return;
    sample->maxDistance = maxDistance;
    sample->minDistance = minDistance;
    ApplyVoice(*sample);
}

}  // namespace platform::sound
