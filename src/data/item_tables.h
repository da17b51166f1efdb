// The item tables: resource names and weapon classes by item id.
#pragma once

struct ItemTableEntry {
    int m_class = 0;  // the weapon class
};

// Least stand-ins until the item tables are built: nothing to (re)load, and every id has an
// empty entry.
inline void LoadItemTables() {}
inline ItemTableEntry LookupItemTableEntry(int) { return {}; }
