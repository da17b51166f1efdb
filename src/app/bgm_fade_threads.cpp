// The threads the music fades run on.
#include "app/bgm_fade_threads.h"

#include <system_error>

// Runs each music fade on a thread of its own, kept in a locked list until it is joined. Ended
// fades are joined at the next Start, the rest by StopAll.
CStaticObject<CBgmFadeThreads> g_bgmFadeThreadsObject;
constinit CBgmFadeThreads& g_bgmFadeThreads = g_bgmFadeThreadsObject.Object();

void CBgmFadeThreads::Start(int (*proc)(int), int target) {
    {
        std::lock_guard hold(m_lock);
        JoinEnded();
        Fade& fade = m_fades.emplace_back();
        try {
            fade.thread = std::thread([proc, target, &fade] {
                proc(target);
                fade.done.store(true);
            });
            return;
        } catch (const std::system_error&) {
            m_fades.pop_back();  // no thread to be had (memory, a limit): the fade still happens
        }
    }
    // Runs after the lock is released, so a long fade here does not block StopAll.
    proc(target);
}

void CBgmFadeThreads::StopAll() {
    std::list<Fade> running;
    {
        std::lock_guard hold(m_lock);
        // Splicing moves no fade in memory, so each thread's reference to its done flag stays
        // valid while the joins wait outside the lock.
        running.splice(running.end(), m_fades);
    }
    m_stopping.store(true);
    for (Fade& fade : running) fade.thread.join();
    m_stopping.store(false);
}

void CBgmFadeThreads::JoinEnded() {
    for (auto fade = m_fades.begin(); fade != m_fades.end();) {
        if (!fade->done.load()) {
            ++fade;
            continue;
        }
        fade->thread.join();
        fade = m_fades.erase(fade);
    }
}
