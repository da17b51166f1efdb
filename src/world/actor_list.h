// ActorList: the world's actors in their step, draw and pick order, counting its changes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

class CGameActor;

// Every change bumps the count, so a lookup that read an entry at an unchanged count may trust it
// without reading the list again; entries are changed only through here, never through an iterator.
class ActorList {
public:
    using Entries = std::deque<CGameActor*>;
    using value_type = CGameActor*;
    using const_iterator = Entries::const_iterator;
    using iterator = const_iterator;

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    CGameActor* operator[](size_t at) const { return m_entries[at]; }
    CGameActor* back() const { return m_entries.back(); }

    void push_back(CGameActor* actor) {
        m_entries.push_back(actor);
        ++m_changes;
    }
    const_iterator erase(const_iterator at) {
        ++m_changes;
        return m_entries.erase(at);
    }
    void assign(size_t count, CGameActor* actor) {
        m_entries.assign(count, actor);
        ++m_changes;
    }
    void clear() {
        m_entries.clear();
        ++m_changes;
    }

    uint64_t Changes() const { return m_changes; }

private:
    Entries m_entries;
    uint64_t m_changes = 0;
};
