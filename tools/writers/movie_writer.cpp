// Encodes solid-colour pictures and a tone into a small movie file.
#include "writers/movie_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <memory>

namespace {

// Owns the objects that one WriteMovie call creates, so that each early return releases them
// through the destructor. The single frame and packet are shared: WritePictures uses the frame
// first and WriteTone refills it, and Send passes each encoded packet of either stream through the
// same packet.
struct Output {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    bool fileOpen = false;

    ~Output() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        // fileOpen is set once avio_open has succeeded, so format is not null here. The file has
        // to be closed before the context is freed, because pb is a field of that context.
        if (fileOpen) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

// Creates the encoder and its stream in the container; setup fills in what differs between
// pictures and sound. On failure it returns null and frees the encoder itself, while a stream
// already added stays with out.format.
AVCodecContext* OpenEncoder(Output& out, AVCodecID id, AVStream*& stream,
                            void (*setup)(AVCodecContext*, const MovieClip&), const MovieClip& clip) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) return nullptr;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    if (!c) return nullptr;
    setup(c, clip);
    // Containers with global headers want the codec's setup data in the stream parameters instead
    // of in the packets. The flag counts only if set before avcodec_open2.
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    stream = avformat_new_stream(out.format, nullptr);
    // The parameters are copied after the encoder is opened, since opening is what fills in fields
    // such as the extradata.
    if (!stream || avcodec_open2(c, codec, nullptr) < 0 ||
        avcodec_parameters_from_context(stream->codecpar, c) < 0) {
        avcodec_free_context(&c);
        return nullptr;
    }
    // This is only a wish: avformat_write_header may choose another time base for the stream,
    // which is why Send rescales each packet.
    stream->time_base = c->time_base;
    return c;
}

void SetupVideo(AVCodecContext* c, const MovieClip& clip) {
    c->width = clip.width;
    c->height = clip.height;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so WritePictures can use the picture's index as its time stamp.
    c->time_base = AVRational{1, clip.framesPerSecond};
    c->framerate = AVRational{clip.framesPerSecond, 1};
    c->gop_size = 4;
    c->bit_rate = 400000;
}

void SetupAudio(AVCodecContext* c, const MovieClip& clip) {
    c->sample_fmt = AV_SAMPLE_FMT_S16;
    c->sample_rate = clip.soundRate;
    av_channel_layout_default(&c->ch_layout, 1);
    // One tick is one sample, so WriteTone can use the sample position as the time stamp.
    c->time_base = AVRational{1, clip.soundRate};
}

// Hands one frame to the encoder and writes the packets it has ready, which may be none or
// several. A null frame starts the flush: the encoder then gives up what it held back, and accepts
// no more frames.
bool Send(Output& out, AVCodecContext* c, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(c, frame) < 0) return false;
    while (avcodec_receive_packet(c, out.packet) == 0) {
        // Encoder ticks become stream ticks. With 25 pictures a second and a stream counting
        // milliseconds, picture 3 goes from 3 to 120.
        av_packet_rescale_ts(out.packet, c->time_base, stream->time_base);
        out.packet->stream_index = stream->index;
        if (av_interleaved_write_frame(out.format, out.packet) < 0) return false;
    }
    return true;
}

// A solid colour in YUV (BT.601, studio range).
void FillPicture(AVFrame* f, uint32_t rgb) {
    // Pure red, 0xFF0000, gives y = 82, u = 90 and v = 240; white gives y = 235 with u and v at
    // 128.
    const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    const int y = int(std::lround(16 + 0.257 * r + 0.504 * g + 0.098 * b));
    const int u = int(std::lround(128 - 0.148 * r - 0.291 * g + 0.439 * b));
    const int v = int(std::lround(128 + 0.439 * r - 0.368 * g - 0.071 * b));
    // Rows are linesize bytes apart, which may be more than the width because of padding.
    for (int j = 0; j < f->height; ++j)
        for (int i = 0; i < f->width; ++i) f->data[0][j * f->linesize[0] + i] = uint8_t(y);
    // In YUV420P one u and one v sample cover a block of 2 x 2 pixels, so a 64 x 48 picture has
    // chroma planes of 32 x 24.
    for (int j = 0; j < f->height / 2; ++j)
        for (int i = 0; i < f->width / 2; ++i) {
            f->data[1][j * f->linesize[1] + i] = uint8_t(u);
            f->data[2][j * f->linesize[2] + i] = uint8_t(v);
        }
}

bool WritePictures(Output& out, const MovieClip& clip) {
    AVFrame* f = out.frame;
    f->format = AV_PIX_FMT_YUV420P;
    f->width = clip.width;
    f->height = clip.height;
    if (av_frame_get_buffer(f, 0) < 0) return false;
    for (size_t n = 0; n < clip.frameColors.size(); ++n) {
        // The encoder may still hold a reference to the previous picture's buffer; this call makes
        // a copy in that case, so drawing doesn't change a picture that is yet to be encoded.
        if (av_frame_make_writable(f) < 0) return false;
        FillPicture(f, clip.frameColors[n]);
        f->pts = int64_t(n);
        if (!Send(out, out.video, out.videoStream, f)) return false;
    }
    // Clears the picture's buffer and fields, so that WriteTone can set the same frame up for
    // sound.
    av_frame_unref(f);
    return Send(out, out.video, out.videoStream, nullptr);
}

bool WriteTone(Output& out, const MovieClip& clip) {
    // The length is in samples: 10 pictures at 25 a second and 22050 Hz give 8820. The
    // multiplication comes first, in 64 bits, so the division loses less than one sample.
    // framesPerSecond must not be zero.
    const int64_t total = int64_t(clip.frameColors.size()) * clip.soundRate / clip.framesPerSecond;
    // PCM encoders report a frame size of 0, meaning that any length will do. With chunks of 1024,
    // 8820 samples make eight full chunks and a last one of 628.
    const int chunk = out.audio->frame_size > 0 ? out.audio->frame_size : 1024;
    AVFrame* f = out.frame;
    for (int64_t at = 0; at < total; at += chunk) {
        // The format fields are set again for each chunk because av_frame_unref below resets them
        // along with the buffer.
        f->format = AV_SAMPLE_FMT_S16;
        f->sample_rate = clip.soundRate;
        av_channel_layout_default(&f->ch_layout, 1);
        f->nb_samples = int(std::min<int64_t>(chunk, total - at));
        if (av_frame_get_buffer(f, 0) < 0) return false;
        auto* samples = reinterpret_cast<int16_t*>(f->data[0]);
        for (int i = 0; i < f->nb_samples; ++i)
            samples[i] = int16_t(8000 * std::sin(2 * M_PI * 440.0 * double(at + i) / clip.soundRate));
        // The sine above is also computed from at + i, so the wave runs on across chunk borders
        // without a click.
        f->pts = at;
        const bool sent = Send(out, out.audio, out.audioStream, f);
        av_frame_unref(f);
        if (!sent) return false;
    }
    return Send(out, out.audio, out.audioStream, nullptr);
}

}  // namespace

// Both streams must exist before the header is written, and the file must be open by then. A
// failure after avio_open leaves an incomplete file at path.
bool WriteMovie(const std::string& path, const MovieClip& clip) {
    Output out;
    if (!out.frame || !out.packet) return false;
    if (avformat_alloc_output_context2(&out.format, nullptr, "matroska", path.c_str()) < 0) return false;
    out.video = OpenEncoder(out, AV_CODEC_ID_MPEG4, out.videoStream, SetupVideo, clip);
    if (!out.video) return false;
    if (clip.soundRate > 0) {
        out.audio = OpenEncoder(out, AV_CODEC_ID_PCM_S16LE, out.audioStream, SetupAudio, clip);
        if (!out.audio) return false;
    }
    if (avio_open(&out.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    out.fileOpen = true;
    if (avformat_write_header(out.format, nullptr) < 0) return false;
    if (!WritePictures(out, clip)) return false;
    if (out.audio && !WriteTone(out, clip)) return false;
    // The trailer also writes out packets still queued for interleaving, so it comes before the
    // destructor closes the file.
    return av_write_trailer(out.format) == 0;
}
