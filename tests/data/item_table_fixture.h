// Writers of the item tables' text files for the tests: '#'-ended fields on CR LF lines.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/item_info_mgr.h"
#include "data/item_text_tables.h"
#include "data_fixture.h"

// One line per record, each field closed by '#'.
inline std::string TableLines(std::initializer_list<std::vector<std::string>> records) {
    std::string text;
    for (const auto& record : records) {
        for (const std::string& field : record) text += field + "#";
        text += "\r\n";
    }
    return text;
}

// A game folder whose tables are written by the test; the item tables, the message table, the
// item information and the service type go back to their start state afterwards.
class ItemTablesTest : public DataFolderTest {
protected:
    ItemTablesTest() {
        g_itemTextTablesObject.Destroy();
        g_itemTextTablesObject.Construct();
        CItemInfoMgr::DestroyInstance();
        CItemInfoMgr::CreateInstance();
    }
    ~ItemTablesTest() override {
        ResetMsgStringTable();
        g_itemTextTablesObject.Destroy();
        g_itemTextTablesObject.Construct();
        CItemInfoMgr::DestroyInstance();
        CItemInfoMgr::CreateInstance();
    }

    void WriteTable(const std::string& name, const std::string& text) { WriteGameFile("data/" + name, text); }
    // Message n reads "<n>", so the order of the pieces shows in a name.
    void LoadNumberedMessages() {
        std::string text;
        for (int n = 0; n < kMsgStringCount; ++n) text += "<" + std::to_string(n) + ">#\r\n";
        WriteTable("msgStringTable.txt", text);
        g_serviceSettings.serviceType = 3;
        LoadMsgStringTable();
    }
};
