// The "window opened" record (sub-kind 909) that a recording keeps, so that playback opens the
// same window.
#include "ui/replay_block.h"
#include "ui/ui_services.h"
#include "ui/window_mgr.h"

namespace {

constexpr uint16_t kRecordValueId = 2222, kRecordValueKind = 909, kRecordValueSize = 10;
constexpr int kRecordValueTiming = 42;  // stamped with the frames and milliseconds since recording began

}  // namespace

void UIWindowMgr::RecordUIValue(int value) {
    if (!g_uiServices.IsReplayRecording()) return;
    std::vector<uint8_t> record;
    AppendU16(record, kRecordValueId);
    AppendU16(record, kRecordValueKind);
    AppendU16(record, kRecordValueSize);
    AppendU32(record, uint32_t(value));
    g_uiServices.RecordPacket(record.data(), int(record.size()), kRecordValueTiming);
}
