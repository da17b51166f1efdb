// The video library's functions, reached through dlopen: the client starts without loading FFmpeg
// and the codec libraries behind it, and loads them the first time a movie opens.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform::movie {

// clang-format off
#define QN_MOVIE_FUNCTIONS(X)                                                                          \
    X(avutil, av_channel_layout_default) X(avutil, av_frame_alloc) X(avutil, av_frame_free)              \
    X(avutil, av_log_set_level) X(avutil, av_rescale_q)                                                \
    X(avcodec, av_packet_alloc) X(avcodec, av_packet_free) X(avcodec, av_packet_unref)                 \
    X(avcodec, avcodec_alloc_context3) X(avcodec, avcodec_flush_buffers) X(avcodec, avcodec_free_context) \
    X(avcodec, avcodec_open2) X(avcodec, avcodec_parameters_to_context)                                \
    X(avcodec, avcodec_receive_frame) X(avcodec, avcodec_send_packet)                                  \
    X(avformat, av_find_best_stream) X(avformat, av_read_frame) X(avformat, av_seek_frame)             \
    X(avformat, avformat_close_input) X(avformat, avformat_find_stream_info)                           \
    X(avformat, avformat_open_input)                                                                   \
    X(swscale, sws_freeContext) X(swscale, sws_getContext) X(swscale, sws_scale)                       \
    X(swresample, swr_alloc_set_opts2) X(swresample, swr_convert) X(swresample, swr_free)              \
    X(swresample, swr_get_out_samples) X(swresample, swr_init)
// clang-format on

struct MovieLibrary {
#define QN_MOVIE_FUNCTION_POINTER(library, name) decltype(&::name) name = nullptr;
    QN_MOVIE_FUNCTIONS(QN_MOVIE_FUNCTION_POINTER)
#undef QN_MOVIE_FUNCTION_POINTER
};

// The library, loaded on the first call; null when a library or one of its functions is missing,
// which plays no movie, as a missing file does.
const MovieLibrary* LoadMovieLibrary();

}  // namespace platform::movie
