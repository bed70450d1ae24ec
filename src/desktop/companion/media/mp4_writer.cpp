/*
 * Encodes frames and muxes them into one MP4 file through the FFmpeg libraries. `Open` sets up the
 * encoder, the muxer, the output file and one reusable frame, `Add` converts an image into that
 * frame, and `Finish` drains the encoder and completes the file. `Add` and `Finish` both go
 * through `Send`, which moves ready packets from the encoder to the muxer. All library objects sit
 * in `State`, whose destructor frees them after a failed open as well as after a full run.
 */
#include "desktop/companion/media/mp4_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "engine/io/image.h"

namespace desktop::companion {
namespace {

// `Open` and `PreferredCodecName` both ask here, so the reported name matches the encoder that
// opens. Null means that the libraries have neither encoder.
const AVCodec* ChooseEncoder() {
  if (const AVCodec* h264 = avcodec_find_encoder(AV_CODEC_ID_H264)) return h264;
  return avcodec_find_encoder(AV_CODEC_ID_MPEG4);
}

engine::Error AvError(std::string_view what, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return engine::Error{"mp4: " + std::string(what) + ": " + text};
}

/// Bits a second for the MPEG-4 fallback, which has no quality setting of its own worth using.
constexpr double kMpeg4BitsPerPixel = 0.2;

}  // namespace

// `Open` fills this step by step and may return early, so the destructor has to cope with members
// that are still null.
struct Mp4Writer::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  // Timestamp of the next frame, counted in frames: at 30 fps, 45 stands for 1.5 seconds.
  int64_t next_pts = 0;
  bool finished = false;

  ~State() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    // The file is closed before the context that points to it is freed. After a complete `Finish`
    // the pointer is already null, so it is not closed twice.
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
  }
};

Mp4Writer::Mp4Writer(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here and not in the header, because destroying the `unique_ptr` needs the complete
// `State`.
Mp4Writer::~Mp4Writer() = default;

std::string Mp4Writer::PreferredCodecName() {
  const AVCodec* codec = ChooseEncoder();
  return codec ? codec->name : "";
}

std::string Mp4Writer::CodecName() const { return state_->codec->codec->name; }

engine::Result<std::unique_ptr<Mp4Writer>> Mp4Writer::Open(const std::filesystem::path& path, int width, int height,
                                                           int fps) {
  // YUV 4:2:0 stores colour at half size in both directions, so an odd edge is cut: 1081 becomes
  // 1080, and 1 becomes 0, which is refused below.
  width &= ~1;
  height &= ~1;
  if (width < 2 || height < 2 || fps <= 0) return engine::Error{"mp4: no frames of that size or rate"};
  // The libraries' own chatter stays out of the game's log; their failures come back as errors.
  av_log_set_level(AV_LOG_ERROR);
  const AVCodec* encoder = ChooseEncoder();
  if (!encoder) return engine::Error{"mp4: the libraries have neither an H.264 nor an MPEG-4 encoder"};

  auto state = std::make_unique<State>();
  // The format is named outright, so the file name need not end in ".mp4"; the video maker relies
  // on this for its ".part" names.
  if (int code = avformat_alloc_output_context2(&state->format, nullptr, "mp4", path.c_str()); code < 0) {
    return AvError("no MP4 muxer", code);
  }
  state->stream = avformat_new_stream(state->format, nullptr);
  state->codec = avcodec_alloc_context3(encoder);
  state->frame = av_frame_alloc();
  state->packet = av_packet_alloc();
  if (!state->stream || !state->codec || !state->frame || !state->packet) return engine::Error{"mp4: out of memory"};

  AVCodecContext* codec = state->codec;
  codec->width = width;
  codec->height = height;
  codec->time_base = AVRational{1, fps};
  codec->framerate = AVRational{fps, 1};
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // A keyframe at least once a second keeps seeking quick.
  codec->gop_size = fps;
  if (encoder->id == AV_CODEC_ID_H264) {
    av_opt_set(codec->priv_data, "preset", "veryfast", 0);
    av_opt_set(codec->priv_data, "crf", "23", 0);
  } else {
    // For example, 1280 x 720 at 30 fps gives 5,529,600 bits a second.
    codec->bit_rate = static_cast<int64_t>(kMpeg4BitsPerPixel * width * height * fps);
  }
  // MP4 keeps the codec's setup data in the file header, not in the stream. The flag counts only
  // if it is set before the encoder opens.
  if (state->format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (int code = avcodec_open2(codec, encoder, nullptr); code < 0) return AvError("the encoder did not open", code);
  if (int code = avcodec_parameters_from_context(state->stream->codecpar, codec); code < 0) {
    return AvError("stream parameters", code);
  }
  // Only a wish: writing the header may choose another time base, which is why `Send` rescales
  // each packet.
  state->stream->time_base = codec->time_base;

  if (int code = avio_open(&state->format->pb, path.c_str(), AVIO_FLAG_WRITE); code < 0) {
    return AvError("'" + path.string() + "' cannot be written", code);
  }
  AVDictionary* options = nullptr;
  // Moves the index to the front when the trailer is written, so playback can start before the
  // whole file is loaded.
  av_dict_set(&options, "movflags", "+faststart", 0);
  const int header = avformat_write_header(state->format, &options);
  av_dict_free(&options);
  if (header < 0) return AvError("header", header);

  state->frame->format = codec->pix_fmt;
  state->frame->width = width;
  state->frame->height = height;
  if (int code = av_frame_get_buffer(state->frame, 0); code < 0) return AvError("frame buffer", code);
  return std::unique_ptr<Mp4Writer>(new Mp4Writer(std::move(state)));
}

engine::Status Mp4Writer::Add(const engine::Image& image) {
  State& state = *state_;
  if (state.finished) return engine::Error{"mp4: frame after the end"};
  if (image.empty() || image.format != engine::PixelFormat::RGBA32) return engine::Error{"mp4: no RGBA frame"};
  // Reuses the scaler while the image size stays the same and replaces it when the size changes.
  state.scaler = sws_getCachedContext(state.scaler, image.width, image.height, AV_PIX_FMT_RGBA, state.codec->width,
                                      state.codec->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
  if (!state.scaler) return engine::Error{"mp4: no scaler for that frame"};
  // The encoder may still hold the previous picture's buffer; this gives the frame a buffer of its
  // own before it is overwritten.
  if (int code = av_frame_make_writable(state.frame); code < 0) return AvError("frame", code);
  // Images keep their bottom row first; a negative stride hands the rows over top first.
  const uint8_t* top = image.Row(image.height - 1);
  const uint8_t* source[] = {top};
  const int stride[] = {-image.stride()};
  sws_scale(state.scaler, source, stride, 0, image.height, state.frame->data, state.frame->linesize);
  state.frame->pts = state.next_pts++;
  return Send(false);
}

// One frame in may give no packet or several, so the loop runs until the encoder wants more input
// (EAGAIN) or is drained (EOF). A null frame starts the draining, after which the encoder takes no
// more frames.
engine::Status Mp4Writer::Send(bool flush) {
  State& state = *state_;
  if (int code = avcodec_send_frame(state.codec, flush ? nullptr : state.frame); code < 0) {
    return AvError("encoding", code);
  }
  while (true) {
    const int received = avcodec_receive_packet(state.codec, state.packet);
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return {};
    if (received < 0) return AvError("encoding", received);
    av_packet_rescale_ts(state.packet, state.codec->time_base, state.stream->time_base);
    state.packet->stream_index = state.stream->index;
    // Takes over the packet's data and leaves the packet blank, ready for the next round.
    if (int code = av_interleaved_write_frame(state.format, state.packet); code < 0) return AvError("writing", code);
  }
}

// The order is fixed: the last packets, then the trailer that indexes them, then the close. The
// mark is set first, so a repeated call does nothing.
engine::Status Mp4Writer::Finish() {
  State& state = *state_;
  if (state.finished) return {};
  state.finished = true;
  if (engine::Status flushed = Send(true); !flushed) return flushed;
  if (int code = av_write_trailer(state.format); code < 0) return AvError("trailer", code);
  if (int code = avio_closep(&state.format->pb); code < 0) return AvError("closing", code);
  return {};
}

}  // namespace desktop::companion
