// The opening movie's video library on FFmpeg: pictures to 32-bit pixels, sound to a wave file.
#include "platform/movie.h"

#include <algorithm>

#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "platform/movie_library.h"

namespace platform::movie {
namespace {

// Loaded by Movie::Open before anything else here runs.
const MovieLibrary& Av() { return *LoadMovieLibrary(); }

// These deleters let unique_ptr own FFmpeg's objects. The calls that take a pointer's address set
// it to null, which here changes only the deleter's own copy.
struct FormatCloser {
    void operator()(AVFormatContext* p) const { Av().avformat_close_input(&p); }
};
struct CodecFreer {
    void operator()(AVCodecContext* p) const { Av().avcodec_free_context(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* p) const { Av().av_frame_free(&p); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { Av().av_packet_free(&p); }
};
struct ScalerFreer {
    void operator()(SwsContext* p) const { Av().sws_freeContext(p); }
};
struct ResamplerFreer {
    void operator()(SwrContext* p) const { Av().swr_free(&p); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

constexpr int kWaveChannels = 2;

// One demuxer with the decoder of one of its streams.
struct Decoder {
    FormatPtr format;
    CodecPtr codec;
    int stream = -1;
    // Allocated through Av() on construction, so the library must be loaded before a Decoder is
    // made; a failed allocation shows up as Open returning false.
    FramePtr frame{Av().av_frame_alloc()};
    PacketPtr packet{Av().av_packet_alloc()};
    // Set once the decoder has been told that no more packets come; cleared only by a successful
    // seek.
    bool drained = false;

    bool Open(const std::string& fileName, AVMediaType type) {
        // The player sees no library chatter: a bad movie is simply skipped.
        Av().av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* raw = nullptr;
        if (Av().avformat_open_input(&raw, fileName.c_str(), nullptr, nullptr) < 0) return false;
        // Owned only from here on: avformat_open_input frees the context itself when it fails.
        format.reset(raw);
        if (Av().avformat_find_stream_info(raw, nullptr) < 0) return false;
        const AVCodec* found = nullptr;
        stream = Av().av_find_best_stream(raw, type, -1, -1, &found, 0);
        if (stream < 0 || !found) return false;
        codec.reset(Av().avcodec_alloc_context3(found));
        if (!codec || Av().avcodec_parameters_to_context(codec.get(), raw->streams[stream]->codecpar) < 0)
            return false;
        return Av().avcodec_open2(codec.get(), found, nullptr) >= 0 && frame && packet;
    }

    // The next decoded frame of the stream into `frame`; false at the end.
    bool Next() {
        for (;;) {
            const int got = Av().avcodec_receive_frame(codec.get(), frame.get());
            if (got == 0) return true;
            // EAGAIN means the decoder wants more input. Any other code, the end or an error,
            // stops the stream, and so does EAGAIN after draining, so the loop cannot spin.
            if (got != AVERROR(EAGAIN) || drained) return false;
            Feed();
        }
    }

    // Reads on until one packet of our stream has gone to the decoder, passing over those of other
    // streams. One packet need not yield a frame, which is why Next calls this in a loop.
    void Feed() {
        while (Av().av_read_frame(format.get(), packet.get()) >= 0) {
            const bool ours = packet->stream_index == stream;
            // A damaged packet is dropped; the decoder goes on with the next one.
            if (ours) Av().avcodec_send_packet(codec.get(), packet.get());
            // Each read hands over a new reference to the packet's data, so it is released whether
            // or not the packet was ours.
            Av().av_packet_unref(packet.get());
            if (ours) return;
        }
        // A null packet starts draining: the decoder then gives out the frames it was still
        // holding back.
        Av().avcodec_send_packet(codec.get(), nullptr);
        drained = true;
    }

    AVStream* Stream() const { return format->streams[stream]; }

    // Milliseconds from the stream's start. With a time base of 1/90000, a timestamp of 93600 and
    // a start of 3600 give 1000. A frame without a timestamp is placed by its index: 50 at 25
    // frames a second gives 2000. Times before the start become 0, as a negative value would wrap
    // in the unsigned result.
    uint32_t FrameTimeMs(int64_t fallbackIndex, double rate) const {
        const int64_t pts = frame->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) return static_cast<uint32_t>(fallbackIndex * 1000 / rate);
        const int64_t start = Stream()->start_time == AV_NOPTS_VALUE ? 0 : Stream()->start_time;
        const int64_t ms = Av().av_rescale_q(pts - start, Stream()->time_base, AVRational{1, 1000});
        return static_cast<uint32_t>(std::max<int64_t>(ms, 0));
    }
};

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// count is in single samples, both channels together. One second at 44100 Hz is 88200 samples or
// 176400 bytes, and the RIFF size is 176436: the data plus the 36 header bytes that follow that
// field.
std::vector<uint8_t> MakeWave(const int16_t* samples, size_t count, int rate) {
    const uint32_t bytes = static_cast<uint32_t>(count * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + bytes);
    PutTag(out, "RIFF");
    AppendU32(out, 36 + bytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    AppendU32(out, 16);
    AppendU16(out, 1);  // PCM
    AppendU16(out, kWaveChannels);
    AppendU32(out, static_cast<uint32_t>(rate));
    AppendU32(out, static_cast<uint32_t>(rate * kWaveChannels * 2));
    AppendU16(out, kWaveChannels * 2);
    AppendU16(out, 16);
    PutTag(out, "data");
    AppendU32(out, bytes);
    for (size_t i = 0; i < count; ++i) AppendU16(out, static_cast<uint16_t>(samples[i]));
    return out;
}

}  // namespace

struct MovieState {
    std::string fileName;
    Decoder video;
    std::unique_ptr<SwsContext, ScalerFreer> scaler;
    double rate = 25;
    int64_t decoded = 0;
    // NextFrame drops pictures earlier than this; SeekFrame sets it.
    uint32_t skipUntilMs = 0;
    bool soundDecoded = false;
    int soundRate = 0;
    std::vector<int16_t> sound;  // interleaved stereo

    void DecodeSound();
};

// Opens the file a second time with its own demuxer, so reading all the sound does not move the
// video's position. The flag is set first so that a movie without usable sound is tried only once;
// its sound stays empty.
void MovieState::DecodeSound() {
    soundDecoded = true;
    Decoder audio;
    if (!audio.Open(fileName, AVMEDIA_TYPE_AUDIO)) return;
    AVCodecContext* c = audio.codec.get();
    AVChannelLayout stereo;
    Av().av_channel_layout_default(&stereo, kWaveChannels);
    SwrContext* raw = nullptr;
    if (Av().swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, c->sample_rate, &c->ch_layout,
                                 c->sample_fmt, c->sample_rate, 0, nullptr) < 0)
        return;
    std::unique_ptr<SwrContext, ResamplerFreer> resampler(raw);
    if (Av().swr_init(raw) < 0) return;
    soundRate = c->sample_rate;
    auto convert = [&](const uint8_t** in, int inCount) {
        // An upper bound in samples per channel, so the buffer grows by that much and is then cut
        // to what was made: room for 1100 with 1024 made adds 2200 values and keeps 2048.
        const int room = Av().swr_get_out_samples(raw, inCount);
        if (room <= 0) return;
        const size_t at = sound.size();
        sound.resize(at + size_t(room) * kWaveChannels);
        uint8_t* out = reinterpret_cast<uint8_t*>(sound.data() + at);
        const int made = Av().swr_convert(raw, &out, room, in, inCount);
        sound.resize(at + size_t(std::max(made, 0)) * kWaveChannels);
    };
    while (audio.Next())
        convert(const_cast<const uint8_t**>(audio.frame->extended_data), audio.frame->nb_samples);
    // Null input flushes the samples the resampler still holds.
    convert(nullptr, 0);
}

Movie::Movie(std::unique_ptr<MovieState> state) : m_state(std::move(state)) {}
Movie::~Movie() = default;

std::unique_ptr<Movie> Movie::Open(const std::string& fileName) {
    // Without a file the libraries are not worth loading.
    if (!fs::Exists(fileName) || !LoadMovieLibrary()) return nullptr;
    auto state = std::make_unique<MovieState>();
    state->fileName = fileName;
    if (!state->video.Open(fileName, AVMEDIA_TYPE_VIDEO)) return nullptr;
    const AVCodecContext* c = state->video.codec.get();
    if (c->width <= 0 || c->height <= 0 || c->pix_fmt == AV_PIX_FMT_NONE) return nullptr;
    state->scaler.reset(Av().sws_getContext(c->width, c->height, c->pix_fmt, c->width, c->height,
                                            AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!state->scaler) return nullptr;
    const AVRational r = state->video.Stream()->avg_frame_rate;
    // Without a usable average the rate stays 25, so the divisions by it never meet zero.
    if (r.num > 0 && r.den > 0) state->rate = av_q2d(r);
    return std::unique_ptr<Movie>(new Movie(std::move(state)));
}

int Movie::Width() const { return m_state->video.codec->width; }
int Movie::Height() const { return m_state->video.codec->height; }
double Movie::FrameRate() const { return m_state->rate; }

bool Movie::NextFrame(std::vector<uint32_t>& pixels, uint32_t& timeMs) {
    MovieState& s = *m_state;
    for (;;) {
        if (!s.video.Next()) return false;
        timeMs = s.video.FrameTimeMs(s.decoded++, s.rate);
        if (timeMs >= s.skipUntilMs) break;
    }
    const AVFrame* f = s.video.frame.get();
    // A stream whose picture size changes midway is shown at its first size: convert only what fits.
    if (f->width != Width() || f->height != Height() || f->format != s.video.codec->pix_fmt) return false;
    pixels.assign(size_t(Width()) * Height(), 0);
    uint8_t* out[4] = {reinterpret_cast<uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
    // Four bytes a pixel with no padding between rows, matching the size given to pixels above.
    int pitch[4] = {Width() * 4, 0, 0, 0};
    Av().sws_scale(s.scaler.get(), f->data, f->linesize, 0, Height(), out, pitch);
    return true;
}

bool Movie::SeekFrame(int frame) {
    MovieState& s = *m_state;
    // Frame 50 at 25 frames a second becomes 2000 ms. The seek lands on a key frame at or before
    // that time, and NextFrame decodes and drops the pictures up to it.
    s.skipUntilMs = static_cast<uint32_t>(frame * 1000.0 / s.rate);
    const int64_t target = Av().av_rescale_q(s.skipUntilMs, AVRational{1, 1000}, s.video.Stream()->time_base);
    const int64_t start = s.video.Stream()->start_time == AV_NOPTS_VALUE ? 0 : s.video.Stream()->start_time;
    // Without a seekable index the pictures in between are decoded and dropped instead.
    if (Av().av_seek_frame(s.video.format.get(), s.video.stream, start + target, AVSEEK_FLAG_BACKWARD) >= 0) {
        // The decoder still holds frames from the old position and may be draining; the flush
        // discards them and lets it take packets again, so drained must be reset with it.
        Av().avcodec_flush_buffers(s.video.codec.get());
        s.video.drained = false;
    }
    // The container's duration is in microseconds, hence the division. False means the frame lies
    // at or past the end; an unknown duration counts as success.
    return s.skipUntilMs < static_cast<uint32_t>(std::max<int64_t>(0, s.video.format->duration / 1000)) ||
           s.video.format->duration == AV_NOPTS_VALUE;
}

std::vector<uint8_t> Movie::SoundTrackWave(uint32_t fromMs) {
    MovieState& s = *m_state;
    if (!s.soundDecoded) s.DecodeSound();
    // Multiplying by the channels last keeps the start on a left sample: 1500 ms at 44100 Hz is
    // pair 66150, index 132300. The 64-bit product cannot overflow.
    const size_t first = size_t(uint64_t(fromMs) * s.soundRate / 1000) * kWaveChannels;
    // Also covers a movie without sound, where both sides are 0.
    if (first >= s.sound.size()) return {};
    return MakeWave(s.sound.data() + first, s.sound.size() - first, s.soundRate);
}

}  // namespace platform::movie
