// The navigation query functions over plain Lua tables.
#include "writers/navi_table_script.h"

// The source only defines functions; the tables are looked up at each call, so they may be filled
// in after this chunk has run. A missing table or row never raises an error in the row queries:
// they answer nil.
std::string NaviQueryFunctions() {
    // Distance blocks are numbered 1, 4, 7 and so on: (b + 2) / 3 turns 4 into 2, while 2 gives a
    // fraction that matches no block. Past the end, blockHead answers nil and 0, rowId answers -1,
    // and step answers its tag with two zeros, "NULL" for links and nil for NPCs. unpackRow passes
    // explicit bounds to unpack, so a nil inside a row doesn't cut the answers short.
    return R"(local function rows(t) return t or {} end
local function unpackRow(row, n)
  if row == nil then return nil end
  return unpack(row, 1, n)
end
function queryNavi_MapInfo(i) return unpackRow(rows(NaviMaps)[i], 5) end
function queryNavi_NpcInfo(i) return unpackRow(rows(NaviNpcs)[i], 8) end
function queryNavi_MobInfo(i) return unpackRow(rows(NaviMobs)[i], 8) end
function queryNavi_LinkInfo(i) return unpackRow(rows(NaviLinks)[i], 11) end
local function block(t, b) return rows(t)[(b + 2) / 3] end
local function blockRow(t, b, j)
  local blk = block(t, b)
  return blk and blk.rows[j]
end
local function blockHead(t, b)
  local blk = block(t, b)
  if blk == nil then return nil, 0 end
  return blk.map, #blk.rows
end
local function rowId(t, b, j)
  local row = blockRow(t, b, j)
  if row == nil then return -1 end
  return row.id
end
local function step(t, b, j, k, tag)
  local row = blockRow(t, b, j)
  local s = row and row.steps[k]
  if s == nil then return tag, 0, 0 end
  return s[1], s[2], s[3]
end
function queryNavi_Distance_Map(b) return blockHead(NaviLinkDistances, b) end
function queryNavi_Distance_Link(b, j) return rowId(NaviLinkDistances, b, j) end
function queryNavi_Distance_Pass(b, j, k) return step(NaviLinkDistances, b, j, k, "NULL") end
function queryNavi_NpcDistance_Map(b) return blockHead(NaviNpcDistances, b) end
function queryNavi_NpcDistance_Link(b, j) return rowId(NaviNpcDistances, b, j) end
function queryNavi_NpcDistance_Pass(b, j, k) return step(NaviNpcDistances, b, j, k, nil) end
function queryNavi_Scroll(s)
  local row = rows(NaviScrolls)[s]
  if row == nil then return "NULL", 0, 0, "NULL", 0, 0 end
  return row[1], row[2], row[3], row[4], row[5], row[6]
end
function queryNavi_Scroll_Pass(s, k)
  local row = rows(NaviScrolls)[s]
  local p = row and row.steps and row.steps[k]
  if p == nil then return 0, 0 end
  return p[1], p[2]
end
)";
}
