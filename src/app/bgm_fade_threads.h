// The threads the music fades run on: started by the modes, stopped and joined before the sound
// system goes down, so no fade touches a closed stream or outlives the objects it reads.
#pragma once
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "core/static_object.h"

class CBgmFadeThreads {
public:
    CBgmFadeThreads() = default;
    ~CBgmFadeThreads() { StopAll(); }
    CBgmFadeThreads(const CBgmFadeThreads&) = delete;
    CBgmFadeThreads& operator=(const CBgmFadeThreads&) = delete;

    // Runs proc(target) on a thread of its own, or on the caller's when no thread can start; fades
    // that have ended are joined first.
    void Start(int (*proc)(int), int target);
    // Asks the running fades to give up, waits for them and lets new ones start again.
    void StopAll();
    // Read by the fades between their steps.
    bool IsStopping() const { return m_stopping.load(); }

    // Each fade's procedure enters on its start, taking a ticket one past the newest, and leaves at its
    // end; a fade steps on while it is the only one inside.
    uint32_t Enter() {
        m_running.fetch_add(1);
        return m_lastTicket.fetch_add(1) + 1;
    }
    void Leave() { m_running.fetch_sub(1); }
    int Running() const { return m_running.load(); }
    uint32_t NewestTicket() const { return m_lastTicket.load(); }

private:
    struct Fade {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    void JoinEnded();

    std::mutex m_lock;
    std::list<Fade> m_fades;  // a list, so a fade's done flag stays put while others come and go
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_running{0};
    std::atomic<uint32_t> m_lastTicket{0};
};

extern CStaticObject<CBgmFadeThreads> g_bgmFadeThreadsObject;
extern CBgmFadeThreads& g_bgmFadeThreads;
