// A window's edit texts in replays: the 902 record written while recording and taken back in playback.
#include <cstring>
#include <string>

#include "core/byte_reader.h"
#include "core/tagged_records.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_replay_port.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr uint16_t kUIRecordId = 2222, kEditTextsKind = 902;
constexpr size_t kRecordCapacity = 4096, kHeaderSize = 14, kLengthAt = 4, kCountAt = 10;
constexpr int kTimingImmediate = 41;
constexpr int kKindEdit = 2;
constexpr size_t kTextBufferSize = 260;

}  // namespace

int UIWindow::RecordEditTexts() {
    if (!g_uiReplay.IsReplayRecording() || !g_windowMgr.GetWndFlag(kFlagRecordEditTexts, m_id)) return 0;
    std::vector<uint8_t> record;
    record.reserve(kRecordCapacity);
    AppendU16(record, kUIRecordId);
    AppendU16(record, kEditTextsKind);
    AppendU16(record, 0);
    AppendU32(record, uint32_t(m_id));
    AppendU32(record, 0);
    uint32_t count = 0;
    for (UIWindow* child : m_children) {
        if (child->GetKind() != kKindEdit) continue;
        // The length of the text copied, not of the typed text: the two differ by the clamp.
        const std::string text = static_cast<UIEditCtrl*>(child)->GetText();
        const size_t length = text.size();
        // Texts that would not fit the record are left out, with every edit after them.
        if (record.size() + 4 + length > kRecordCapacity) break;
        AppendU32(record, uint32_t(length));
        record.insert(record.end(), text.begin(), text.end());
        ++count;
    }
    if (count == 0) return int(kHeaderSize);
    PutU16At(record.data() + kLengthAt, uint16_t(record.size()));
    PutU32At(record.data() + kCountAt, count);
    g_uiReplay.RecordPacket(record.data(), int(record.size()), kTimingImmediate);
    return int(record.size());
}

int UIWindow::RestoreEditTexts(const uint8_t* block, size_t size) {
    ByteReader reader(block, size);
    const int32_t count = reader.I32();
    if (!reader.Ok() || count <= 0) return 0;
    size_t consumed = 4;
    int32_t taken = 0;
    for (UIWindow* child : m_children) {
        if (taken == count) break;
        if (child->GetKind() != kKindEdit) continue;
        const uint32_t length = reader.U32();
        const uint8_t* text = reader.Take(length);
        // A damaged entry ends the walk; the texts before it stay taken.
        if (!reader.Ok() || length >= kTextBufferSize) break;
        char buffer[kTextBufferSize] = {};
        std::memcpy(buffer, text, length);
        static_cast<UIEditCtrl*>(child)->SetText(buffer);
        child->Invalidate();
        consumed += 4 + length;
        ++taken;
    }
    return int(consumed);
}
