// The table manager's tests: a game folder to put the table files in, and records to fill them.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "table/table_mng.h"

namespace table_fixture {

inline EntryQueueInfo Queue(int32_t id, const char* name = "Glass Arena") {
    EntryQueueInfo e;
    e.m_id = id;
    std::strcpy(e.m_queueName, name);
    std::strcpy(e.m_displayName, "Arena of Glass");
    e.m_teamSize = 5;
    e.m_otherTeamSize = 6;
    e.m_setting1 = 1;
    e.m_setting2 = 2;
    e.m_setting3 = 3;
    e.m_setting4 = 4;
    e.m_conditionKind = 2;
    e.m_conditionValue1 = 70;
    e.m_conditionValue2 = 80;
    std::strcpy(e.m_text1, "first");
    std::strcpy(e.m_text2, "second");
    std::strcpy(e.m_text3, "third");
    std::strcpy(e.m_text4, "fourth");
    std::strcpy(e.m_imageName, "arena.bmp");
    return e;
}

// Field by field, texts up to their NUL: the bytes between the fields and after a text's end are
// not part of the record.
inline bool SameRecord(const EntryQueueInfo& a, const EntryQueueInfo& b) {
    const auto same = [](const char* x, const char* y) { return std::strncmp(x, y, 260) == 0; };
    return a.m_id == b.m_id && same(a.m_queueName, b.m_queueName) && same(a.m_displayName, b.m_displayName) &&
           a.m_teamSize == b.m_teamSize && a.m_otherTeamSize == b.m_otherTeamSize &&
           a.m_setting1 == b.m_setting1 && a.m_setting2 == b.m_setting2 && a.m_setting3 == b.m_setting3 &&
           a.m_setting4 == b.m_setting4 && a.m_conditionKind == b.m_conditionKind &&
           a.m_conditionValue1 == b.m_conditionValue1 && a.m_conditionValue2 == b.m_conditionValue2 &&
           same(a.m_text1, b.m_text1) && same(a.m_text2, b.m_text2) && same(a.m_text3, b.m_text3) &&
           same(a.m_text4, b.m_text4) && same(a.m_imageName, b.m_imageName);
}

// The table's ids in its order.
inline std::vector<int32_t> Ids(const CTableMng& table) {
    std::vector<int32_t> ids;
    for (const auto& [id, info] : table.EntryQueues()) ids.push_back(id);
    return ids;
}

// In a game folder of its own, narrow texts in the Korean code page.
class TableTest : public testing_support::GameFolderTest {
protected:
    TableTest() : m_codePage(platform::ActiveCodePage()) { platform::SetActiveCodePage(949); }
    ~TableTest() override { platform::SetActiveCodePage(m_codePage); }

    void PutXls(const std::string& bytes) const { Put("Data/Table/EntryQueue.xls", bytes); }
    void PutBex(const std::string& bytes) const { Put("Data/Table/EntryQueue.bex", bytes); }
    std::string Xls() const { return testing_support::ReadFile(path() + "/Data/Table/EntryQueue.xls"); }

private:
    int m_codePage;
};

}  // namespace table_fixture
