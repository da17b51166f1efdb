// Small navigation graphs put together node by node, with the window manager's chat lines caught and
// the built-in message texts loaded.
#pragma once
#include <memory>
#include <string>

#include "navi_fixture.h"
#include "quest/navigation/navi_mgr.h"
#include "support/window_harness.h"

// Builds graphs directly from node objects, without Lua tables, so a test can name exactly the
// maps, links, NPCs and monsters it needs. The helpers hand each node to the manager or to its
// map, which owns it, and return a plain pointer for the test to compare or change. Maps have to
// be made before the links that join them.
class NaviGraphTest : public NaviTest, protected testing_support::UIHarness {
protected:
    void SetUp() override {
        Install();
        CatchChatLines();
        LoadBuiltinTexts();
    }
    // Pairs with Install; a derived fixture that overrides TearDown has to call this one last,
    // after its own windows are gone.
    void TearDown() override { Uninstall(); }

    static CNavi_Map* Map(const std::string& name, int32_t w = 20, int32_t h = 20,
                          const std::string& shown = "") {
        // The count before adding serves as both id and index, so the first map gets 0 and the
        // second 1.
        auto map = std::make_unique<CNavi_Map>(Navi().GetMapCount(), name, shown, w, h, Navi().GetMapCount());
        CNavi_Map* at = map.get();
        Navi().AddMap(std::move(map));
        return at;
    }
    static CNavi_Link* Link(CNavi_Map* from, int32_t x, int32_t y, CNavi_Map* to, int32_t tx, int32_t ty,
                            int32_t type = 200, const char* name = "gate") {
        auto link = std::make_unique<CNavi_Link>(type, 0, name, "", x, y, from, to, tx, ty);
        // The pointer is taken before the move, which empties the unique_ptr but leaves the node
        // where it is.
        CNavi_Link* at = link.get();
        from->AddLink(std::move(link));
        return at;
    }
    static CNavi_Object* Npc(CNavi_Map* map, const char* name, int32_t x, int32_t y) {
        map->AddNpc(std::make_unique<CNavi_Object>(101, 0, name, "", x, y, map));
        return map->m_npcs.back().get();
    }
    // A monster's level is its x.
    static CNavi_Object* Monster(CNavi_Map* map, const char* name, int32_t level) {
        map->AddMonster(std::make_unique<CNavi_Object>(101, 0, name, "", level, 0, map));
        return map->m_monsters.back().get();
    }
    static NaviTargetInfo Target(int32_t kind, const void* node, int32_t x = -1, int32_t y = -1) {
        NaviTargetInfo target;
        target.m_kind = kind;
        target.m_node = node;
        target.m_x = x;
        target.m_y = y;
        return target;
    }
};
