// The program-wide objects: built in one fixed order at start and destroyed in reverse order at
// exit, never left to the order in which the run time initialises translation units.
#pragma once
#include <span>

struct StaticObjectSlot {
    const char* name;
    void (*build)();    // null when the object exists in its start state from the beginning
    void (*destroy)();  // null when nothing needs releasing
};

// Every slot, in build order.
std::span<const StaticObjectSlot> GetStaticObjectSlots();

// The client reads its game data as the objects are built; a tool builds the same objects but
// starts no game data, wherever it runs.
enum class StaticObjectsFor { Client, Tool };

// Builds every slot in order; nothing while they are built already.
void BuildStaticObjects(StaticObjectsFor user = StaticObjectsFor::Client);
// Destroys every slot in reverse order; nothing while they are not built.
void DestroyStaticObjects();
bool AreStaticObjectsBuilt();

// Told each slot's name as it is built (true) or destroyed (false); null for nobody.
using StaticObjectObserver = void (*)(const char* name, bool built);
void SetStaticObjectObserver(StaticObjectObserver observer);

// Builds the objects for its lifetime: the start of the process entry and of each tool.
class CStaticObjectsScope {
public:
    explicit CStaticObjectsScope(StaticObjectsFor user) { BuildStaticObjects(user); }
    ~CStaticObjectsScope() { DestroyStaticObjects(); }
    CStaticObjectsScope(const CStaticObjectsScope&) = delete;
    CStaticObjectsScope& operator=(const CStaticObjectsScope&) = delete;
};
