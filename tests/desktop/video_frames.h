#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <filesystem>
#include <functional>
#include <numeric>
#include <vector>

#include "engine/io/image.h"

namespace desktop_test {

/// Decodes the one stream of a video in order: `stream` hears its parameters once the file opens as one stream,
/// `visit` each decoded frame. False when the file does not open as one stream, its decoder does not open or it
/// refuses a packet.
inline bool ForEachFrame(const std::filesystem::path& file, const std::function<void(const AVCodecParameters&)>& stream,
                         const std::function<void(const AVFrame&)>& visit) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return false;
  bool read = avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams == 1;
  AVCodecContext* codec = nullptr;
  if (read) {
    const AVCodecParameters* parameters = format->streams[0]->codecpar;
    if (stream) stream(*parameters);
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    codec = avcodec_alloc_context3(decoder);
    read =
        decoder && avcodec_parameters_to_context(codec, parameters) >= 0 && avcodec_open2(codec, decoder, nullptr) >= 0;
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  const auto drain = [&] {
    while (avcodec_receive_frame(codec, frame) == 0) visit(*frame);
  };
  while (read && av_read_frame(format, packet) >= 0) {
    read = avcodec_send_packet(codec, packet) >= 0;
    av_packet_unref(packet);
    drain();
  }
  if (read) {
    avcodec_send_packet(codec, nullptr);
    drain();
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&codec);
  avformat_close_input(&format);
  return read;
}

/// Decodes a video's frames in order and hands each one's luma plane to `visit` as a grey image, the right way up.
inline void ForEachLumaFrame(const std::filesystem::path& file,
                             const std::function<void(const engine::Image&)>& visit) {
  ForEachFrame(file, {}, [&](const AVFrame& frame) {
    engine::Image luma = engine::Image::Blank(frame.width, frame.height, engine::PixelFormat::Alpha8);
    for (int y = 0; y < frame.height; ++y) {
      const uint8_t* row = frame.data[0] + static_cast<ptrdiff_t>(y) * frame.linesize[0];
      std::copy(row, row + frame.width, luma.Row(frame.height - 1 - y));  // Row 0 is the bottom one.
    }
    visit(luma);
  });
}

/// The mean brightness of each decoded frame, 0 to 255.
inline std::vector<double> FrameBrightness(const std::filesystem::path& file) {
  std::vector<double> brightness;
  ForEachLumaFrame(file, [&](const engine::Image& luma) {
    brightness.push_back(std::accumulate(luma.pixels.begin(), luma.pixels.end(), 0.0) /
                         (static_cast<double>(luma.width) * luma.height));
  });
  return brightness;
}

}  // namespace desktop_test
