// What the "AddEntryQueue" native hands the entry-queue manager above: one queue's 17 script
// arguments, checked and converted. The shell registers the hook at start-up; without it the
// native adds nothing.
#pragma once
#include <cstdint>

struct EntryQueueArguments {
    int32_t id;
    const char* queueName;
    const char* displayName;
    uint32_t teamSize;
    int32_t otherTeamSize;
    uint8_t settings[4];
    uint8_t conditionKind;
    int32_t conditionValue1, conditionValue2;
    const char* texts[4];  // the record's m_text1 .. m_text4
    const char* imageName;
};
using AddEntryQueueHook = void (*)(const EntryQueueArguments& arguments);
void SetEntryQueueHook(AddEntryQueueHook hook);
