// The numbered message texts, the interface image path builder and two Korean-service helpers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/static_object.h"

class CTableReader;

constexpr int kMsgStringCount = 2466;

// The reader whose buffers hold the loaded texts; built and destroyed by the static-object list.
extern CStaticObject<CTableReader> g_msgTableReaderObject;
// The tagged copies handed out by GetMsgStr, valid until the list destroys them.
extern CStaticObject<std::vector<std::string>> g_msgTaggedCopiesObject;

// Every entry back to "NO MSG" (the state before loading, and after the reader is gone).
void ResetMsgStringTable();
// Fills the table: the built-in texts on the Korean service, else "msgStringTable.txt".
void LoadMsgStringTable();
// The text of a number, charset-tagged when the service tags texts; "NO MSG : %d" outside
// 0-2465 (in a buffer the next such call reuses).
const char* GetMsgStr(int number);
// The raw entry (0-2465), never tagged.
const char* GetMsgTableEntry(int number);
// The name to load an interface image by: a skin's, a language folder's or the fallback
// folder's copy when one exists, else name itself. Valid until the next call.
const char* GetUIResPath(const char* name);
// What the path builder asks of the floors above: whether the resource manager finds a file, and
// the chosen skin's picture folder, made ready on the way (null without a skin). Registered at
// start-up; without them no copy is found and no skin is chosen.
struct UIPathHooks {
    bool (*resourceExists)(const char* name) = nullptr;
    const char* (*skinFolder)() = nullptr;
};
void SetUIPathHooks(const UIPathHooks& hooks);
bool IsOperatorAccount(uint32_t accountNumber);
// Substitutes letters in place on the Korean service (a mirror, so applying it twice restores).
char* MirrorNameLetters(char* text);
// The same mirror on any service: for writers of the files that hold mirrored names.
char* MirrorLetters(char* text);
