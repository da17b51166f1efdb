// The party-booking windows' requests: registering a booking, a search of the list, the recruit's
// cancel and the jobs it still seeks, one function per row.
#include <algorithm>
#include <span>

#include "core/mode_msgs.h"
#include "game/mode_msg_file_rows.h"
#include "game/plain_requests.h"
#include "game/request_sender.h"

namespace {

constexpr size_t kBookingRequestSlots = 6;
constexpr PlainRequest kBookingCancelRow{mode_msgs::kBookingCancelRecruit, 0x0806, 2};

// The jobs of a message, at most the packet's slots.
template <typename T>
std::span<const T> BookingJobs(intptr_t jobs, intptr_t count) {
    return {reinterpret_cast<const T*>(jobs), std::min(size_t(count), kBookingRequestSlots)};
}

intptr_t RegisterBooking(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x08A1, 6 + 2 * kBookingRequestSlots);
    packet.U16(2, uint16_t(m.a1));
    packet.U16(4, uint16_t(m.a2));
    const std::span<const int16_t> jobs = BookingJobs<int16_t>(m.a3, m.a4);
    for (size_t i = 0; i < jobs.size(); ++i) packet.U16(6 + 2 * i, uint16_t(jobs[i]));
    SendRequest(packet);
    return 0;
}

// A page of ten bookings after the given one.
intptr_t SearchBookings(CGameMode&, const ModeMsg& m) {
    constexpr uint16_t kResultsPerPage = 10;
    PacketBuilder packet(0x0804, 14);
    packet.U16(2, uint16_t(m.a1));
    packet.U16(4, uint16_t(m.a2));
    packet.U16(6, uint16_t(m.a3));
    packet.U32(8, uint32_t(m.a4));
    packet.U16(12, kResultsPerPage);
    SendRequest(packet);
    return 0;
}

intptr_t SendRecruitJobs(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x0808, 2 + 2 * kBookingRequestSlots);
    const std::span<const uint16_t> jobs = BookingJobs<uint16_t>(m.a1, m.a2);
    for (size_t i = 0; i < jobs.size(); ++i) packet.U16(2 + 2 * i, jobs[i]);
    SendRequest(packet);
    return 0;
}

}  // namespace

ModeMsgRows BookingRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kBookingRegister, &RegisterBooking),
        MsgRow(mode_msgs::kBookingSearch, &SearchBookings),
        MsgRow(mode_msgs::kBookingCancelRecruit, &SendPlainRowOp<kBookingCancelRow>),
        MsgRow(mode_msgs::kBookingRecruitJobs, &SendRecruitJobs),
    };
    return kRows;
}
