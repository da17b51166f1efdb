/*
 * Sweeps unfinished temporary files out of SaveData, ScreenShot and Replay, naming the settings
 * files exactly and matching pictures and recordings by pattern.
 */
#include "main/killed_save_leftovers.h"

#include "platform/file_io.h"
#include "replay/replay_store.h"

void RemoveKilledSaveLeftovers() {
    for (const char* file : {"OptionInfo.lua", "ChatWndInfo_U.lua", "UserKeys.lua"})
        platform::RemoveTemporariesBeside("SaveData", file);
    for (const char* picture : {"*.jpg", "*.bmp"}) platform::RemoveTemporariesBeside("ScreenShot", picture);
    RemoveReplayPartFiles("Replay", "*.qrp");
}
