// The field of each workbook column and binary record slot.
#include "table/entry_queue_columns.h"

#include "quest/entryqueue/entry_queue_map.h"
#include "table/text_field.h"

// Describes the fields of EntryQueueInfo as uniform columns, so that a loader can walk one array
// instead of naming each field. A column with a text accessor is a text; the others are numbers,
// passed as int32_t and narrowed to the field's own type when set.
#define QN_NUMBER_COLUMN(field)                                                                           \
    EntryQueueColumn {                                                                                    \
        sizeof(EntryQueueInfo::field), nullptr, [](const EntryQueueInfo& e) { return int32_t(e.field); }, \
            [](EntryQueueInfo& e, int32_t v) { e.field = decltype(e.field)(v); }                          \
    }
#define QN_TEXT_COLUMN(field)                                                                \
    EntryQueueColumn {                                                                       \
        kTextFieldSize, [](EntryQueueInfo& e) -> char* { return e.field; }, nullptr, nullptr \
    }

// The order and widths here define the binary record, so moving an entry shifts the fields after
// it. Seven texts of 260 bytes take 1,820 of the 1,845 bytes, leaving 25 for the ten numbers, each
// read as one byte or four.
const std::array<EntryQueueColumn, 17> kEntryQueueColumns = {
    QN_NUMBER_COLUMN(m_id),
    QN_TEXT_COLUMN(m_queueName),
    QN_TEXT_COLUMN(m_displayName),
    QN_NUMBER_COLUMN(m_teamSize),
    QN_NUMBER_COLUMN(m_otherTeamSize),
    QN_NUMBER_COLUMN(m_setting1),
    QN_NUMBER_COLUMN(m_setting2),
    QN_NUMBER_COLUMN(m_setting3),
    QN_NUMBER_COLUMN(m_setting4),
    QN_NUMBER_COLUMN(m_conditionKind),
    QN_NUMBER_COLUMN(m_conditionValue1),
    QN_NUMBER_COLUMN(m_conditionValue2),
    QN_TEXT_COLUMN(m_text1),
    QN_TEXT_COLUMN(m_text2),
    QN_TEXT_COLUMN(m_text3),
    QN_TEXT_COLUMN(m_text4),
    QN_TEXT_COLUMN(m_imageName),
};
