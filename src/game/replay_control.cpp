// Starting, stopping and steering replay recording and playback by mode message.
#include <cstring>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/map_properties.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/replay_start_packets.h"
#include "core/date_time.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/shown_path.h"
#include "core/tagged_records.h"
#include "game/drag_records_and_switches.h"
#include "game/game_mode.h"
#include "game/mode_msg_rows.h"
#include "game/replay_hook_steps.h"
#include "game/replay_state_chunk_ids.h"
#include "game/replay_state_steps.h"
#include "platform/wall_clock.h"
#include "quest/navigation/navi_mgr.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "world/world.h"

// Message 270, defined below.
intptr_t StartReplayRecording(CGameMode& mode, const ModeMsg&);

namespace {

constexpr uint32_t kReplayChatColour = 0x62B0FF;
// The login states that LeavePlayback stores: 25 for the stop message, 26 for the end message.
constexpr int kReplayLoginStateOpen = 25, kReplayLoginStateList = 26;
constexpr size_t kReplayNameBuffer = 64, kReplayStopLine = 260;
// The player's, the homunculus' and the mercenary's skill lists.
constexpr uint16_t kReplaySkillListPackets[] = {0x010F, 0x0235, 0x029D};
// The chunks are written in this order, each with its id passed to WriteReplayStateChunk.
constexpr int kReplayContextChunkIds[] = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13};

// The year keeps its width and the other fields are cut to a byte, which calendar values fit.
ReplayDate LocalReplayDate() {
    DateTimeFields fields;
    CDateTime(platform::WallClockSeconds()).GetFields(fields);
    ReplayDate date;
    date.year = fields.year;
    date.month = static_cast<uint8_t>(fields.month);
    date.day = static_cast<uint8_t>(fields.day);
    date.hour = static_cast<uint8_t>(fields.hour);
    date.minute = static_cast<uint8_t>(fields.minute);
    date.second = static_cast<uint8_t>(fields.second);
    return date;
}

intptr_t StopReplayRecordingMsg(CGameMode&, const ModeMsg&) {
    StopReplayRecording();
    // The file as named under the game folder; a line longer than its buffer is cut at the end.
    std::string line = ShownPath(GetReplayFileMgr()->m_name, g_mainWindowState.programFolder) +
                       GetMsgStr(msg_texts::kReplayRecordSavedText);
    // Leaves 259 bytes, so that the line and its closing zero fit in 260.
    if (line.size() >= kReplayStopLine) line.resize(kReplayStopLine - 1);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, line.c_str(), kReplayChatColour, 0, 0);
    return 0;
}

// Playing (paused flag 1) or holding (0) the playback.
template <int kPaused, int kReplayMode>
intptr_t SetPlayback(CGameMode& mode, const ModeMsg&) {
    SetReplayPaused(mode, kPaused);
    GetReplayMgr()->SetMode(kReplayMode);
    return 0;
}

// Stopping holds the playback and opens the login mode's replay window; the end lists the files.
template <int kLoginState, int kReplayMode>
intptr_t LeavePlayback(CGameMode&, const ModeMsg&) {
    // The login state is stored before the switch is asked for, so that it is already in place
    // when the login mode starts.
    g_startupState.firstLoginState = kLoginState;
    GetReplayMgr()->SetMode(kReplayMode);
    g_modeHost.Switch(0, "login.rsw");
    return 0;
}

// The step is a template argument, so speeding up and slowing down share this body and each gets a
// plain function for the message table.
template <void (CReplayMgr::*kStep)()>
intptr_t StepReplaySpeed(CGameMode&, const ModeMsg&) {
    (GetReplayMgr()->*kStep)();
    // The step changes the replay manager; the new speed then still has to be applied to the
    // running game mode, if there is one.
    if (CGameMode* game = CurrentGameMode()) ApplyReplaySpeed(*game);
    return 0;
}

}  // namespace

// Message 270: opens the next replay file and writes its chunks and start packets.
intptr_t StartReplayRecording(CGameMode& mode, const ModeMsg&) {
    CReplayMgr& replay = *GetReplayMgr();
    // Clears what an earlier recording left in the header before SetClientInfo fills it again.
    replay.ResetHeader();
    const ReplayDate date = LocalReplayDate();
    // Without a player the header gets the cell 0, 0.
    int32_t cellX = 0, cellY = 0;
    if (const CGameActor* player = mode.GetPlayer())
        mode.WorldToCell(player->m_pos.x, player->m_pos.z, &cellX, &cellY);
    g_windowMgr.ClearWndFlags();
    char name[kReplayNameBuffer] = {};
    // At most 63 bytes are copied into the zeroed buffer, so a longer name is cut and still ends
    // in a zero.
    std::strncpy(name, g_clientContext.PlayerName().GetPlayerName(), sizeof name - 1);
    // One byte longer than the source field: the whole field is copied, and the extra zero closes
    // the text even when the field is filled to its last byte.
    char mapName[sizeof g_clientContext.LoginValues().m_curMapName + 1] = {};
    std::memcpy(mapName, g_clientContext.LoginValues().m_curMapName, sizeof mapName - 1);
    const uint32_t mapType = static_cast<uint32_t>(g_clientContext.MapProperties().m_mapType);
    replay.SetClientInfo(date, name, mapName, mapType, static_cast<uint32_t>(cellX),
                         static_cast<uint32_t>(cellY),
                         static_cast<uint32_t>(g_clientContext.PlayerStatus().GetStartDir()),
                         static_cast<uint32_t>(g_serviceSettings.serviceType),
                         static_cast<uint32_t>(g_serviceSettings.serverType),
                         static_cast<uint32_t>(g_clientContext.PlayerName().GetSex()));
    CReplayFileMgr* files = GetReplayFileMgr();
    // The file manager is given the replay manager, with its client info already set, before the
    // file is opened.
    files->SetReplayMgr(&replay);
    const int opened = files->OpenReplay(CReplayFileMgr::kOpenForWriting);
    // Either failure puts the manager back to idle before a chunk is written. Only a taken name
    // brings up a message box, and the return value is 0 as on success, so callers cannot tell the
    // cases apart by it.
    if (opened == 0 || opened == CReplayFileMgr::kNameTaken) {
        replay.SetMode(CReplayMgr::kIdle);
        if (opened == CReplayFileMgr::kNameTaken)
            g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kReplayNameTakenText), 0, 1, 0, 0, "메시지", 280, 120);
        return 0;
    }
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kReplayRecordStartText),
                         kReplayChatColour, 0, 0);
    // Set only after the file has opened, and before the first chunk is written.
    replay.SetMode(CReplayMgr::kRecording);

    const auto chunk = [&replay](int id, const std::vector<uint8_t>& bytes) {
        replay.WriteChunkVector(id, bytes, CReplayMgr::kAppendChunk);
    };
    // Each writer gets a fresh, empty buffer, so no chunk carries bytes of the one before it.
    const auto modeChunk = [&mode, &chunk](int id, void (*writer)(CGameMode&, std::vector<uint8_t>&)) {
        std::vector<uint8_t> bytes;
        writer(mode, bytes);
        chunk(id, bytes);
    };
    std::vector<uint8_t> navigation;
    chunk(23, g_naviMgrObject.Object().WriteState(navigation));
    for (int id : kReplayContextChunkIds) chunk(id, WriteReplayStateChunk(id));
    modeChunk(21, &WriteReplayEmblems);
    modeChunk(17, &WriteReplayStateIcons);
    modeChunk(14, &WriteReplayActors);
    modeChunk(15, &WriteReplayItems);
    modeChunk(16, &WriteReplaySkillUnits);
    modeChunk(22, &WriteReplayModeFlags);
    chunk(19, g_windowMgr.GetReplayOptionBlock());
    chunk(18, g_windowMgr.GetReplayState());
    chunk(20, UIWindowMgr::GetEmptyReplayBlock());
    // The header is written once the state chunks are done, and then the packet chunk is begun for
    // the packets recorded below. State chunks added later belong above this line.
    replay.WriteHeader(CReplayMgr::kHeaderStart);
    replay.BeginPacketChunk();

    // One buffer serves all the start packets: each is recorded before the next one is made in it.
    std::vector<uint8_t> packet;
    MakeReplayMapPropertyPacket(packet);
    replay.RecordBuffer(packet, CReplayMgr::kNoStamp, 0);
    // A packet is recorded for each of the three lists.
    for (uint16_t id : kReplaySkillListPackets) {
        MakeReplaySkillListPacket(packet, id);
        replay.RecordBuffer(packet, CReplayMgr::kNoStamp, 0);
    }
    // Started last, so the time spent on writing the state does not count as part of the
    // recording. The start packets above are recorded with kNoStamp, as the clock is not running
    // for them yet.
    replay.StartClock();
    return 0;
}

// Ties the replay messages to the handlers above. Start and stop work on the file being recorded;
// the others steer playback through the replay manager's mode or speed. Play and hold are one
// template with different arguments, and so are stop and end: stop holds the playback and goes to
// login state 25, end sets the manager idle and goes to login state 26. A new message of either
// sort needs just another row with its own arguments.
ModeMsgRows ReplayControlModeMsgRows() {
    // Static storage keeps the rows alive after the function returns.
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kReplayRecordStart, &StartReplayRecording),
        MsgRow(mode_msgs::kReplayRecordStop, &StopReplayRecordingMsg),
        MsgRow(mode_msgs::kReplayPlay, &SetPlayback<1, CReplayMgr::kPlaybackRunning>),
        MsgRow(mode_msgs::kReplayHold, &SetPlayback<0, CReplayMgr::kPlaybackHeld>),
        MsgRow(mode_msgs::kReplayStop, &LeavePlayback<kReplayLoginStateOpen, CReplayMgr::kPlaybackHeld>),
        MsgRow(mode_msgs::kReplaySpeedUp, &StepReplaySpeed<&CReplayMgr::SpeedUp>),
        MsgRow(mode_msgs::kReplaySpeedDown, &StepReplaySpeed<&CReplayMgr::SpeedDown>),
        MsgRow(mode_msgs::kReplayEnd, &LeavePlayback<kReplayLoginStateList, CReplayMgr::kIdle>),
    };
    return kRows;
}
