/*
 * Encodes painted frames as Theora video in an Ogg stream, all in memory. Film makes a FilmWriter,
 * whose constructor writes the stream headers, then adds the frames in order and returns the
 * gathered bytes. Each packet from the encoder passes through Write, which turns it into Ogg pages
 * at once.
 */
#include "support/film.h"

#include <theora/theoraenc.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace test {
namespace {

// The picture lies off-centre in a larger coded frame, as it may in any real film.
constexpr int kCodedWidth = 80;
// Theora codes whole blocks of 16 by 16 pixels, so both coded sizes are multiples of 16: 5 blocks
// across and 4 down.
constexpr int kCodedHeight = 64;
constexpr int kWidth = 60;
constexpr int kHeight = 44;
// The picture covers columns 16 to 75 and rows 18 to 61 of the coded frame, counted from the top
// left.
constexpr int kLeft = 16;
constexpr int kTop = 18;
constexpr int kFramesPerSecond = 10;
constexpr int kBestQuality = 63;

/// Luma, blue chroma or red chroma, by ITU-R BT.601.
unsigned char PlaneValue(int plane, engine::Color c) {
  const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  // Video range: black has luma 16 and white 16 + 219 = 235, both with chroma 128. Pure blue has
  // luma 0.114, so its blue chroma is 128 + 224 * 0.886 / 1.772 = 240.
  const std::array values = {16 + 219 * luma, 128 + 224 * (c.b - luma) / 1.772f, 128 + 224 * (c.r - luma) / 1.402f};
  return static_cast<unsigned char>(std::lround(values[plane]));
}

class FilmWriter {
 public:
  FilmWriter() {
    th_info info;
    th_info_init(&info);
    info.frame_width = kCodedWidth;
    info.frame_height = kCodedHeight;
    info.pic_width = kWidth;
    info.pic_height = kHeight;
    info.pic_x = kLeft;
    info.pic_y = kTop;
    info.fps_numerator = kFramesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = kBestQuality;
    _encoder.reset(th_encode_alloc(&info));
    ogg_stream_init(&_stream, 1);

    th_comment comment;
    th_comment_init(&comment);
    // The headers must come before any frame. The call hands out one packet at a time and returns
    // 0 when there are no more.
    for (ogg_packet packet; th_encode_flushheader(_encoder.get(), &comment, &packet) > 0;) Write(packet);
  }

  ~FilmWriter() { ogg_stream_clear(&_stream); }

  void AddFrame(const std::function<engine::Color(float, float)>& paint, bool last) {
    std::array<std::vector<unsigned char>, 3> values;
    th_ycbcr_buffer planes;
    for (int plane = 0; plane < 3; ++plane) {
      // In 4:2:0 the chroma planes have half the width and height, here 40 by 32, and take the
      // colour at the top left pixel of each 2 by 2 block.
      const int step = plane == 0 ? 1 : 2;
      for (int y = 0; y < kCodedHeight; y += step) {
        for (int x = 0; x < kCodedWidth; x += step) {
          // The margin is painted too, so `paint` also gets places outside 0 to 1: column 0 gives
          // -16 / 60, about -0.27, and row 0 gives 1 + 18 / 44, about 1.41.
          const float across = static_cast<float>(x - kLeft) / kWidth;
          const float up = 1 - static_cast<float>(y - kTop) / kHeight;
          values[plane].push_back(PlaneValue(plane, paint(across, up)));
        }
      }
      planes[plane] = {kCodedWidth / step, kCodedHeight / step, kCodedWidth / step, values[plane].data()};
    }
    th_encode_ycbcr_in(_encoder.get(), planes);
    // `last` marks the end of the stream in the final packet, so it must be true for the last
    // frame alone.
    for (ogg_packet packet; th_encode_packetout(_encoder.get(), last, &packet) > 0;) Write(packet);
  }

  std::string bytes;

 private:
  void Write(ogg_packet& packet) {
    ogg_stream_packetin(&_stream, &packet);
    // Flushing forces a page out after every packet, so nothing is left in the stream when `bytes`
    // is read.
    for (ogg_page page; ogg_stream_flush(&_stream, &page);) {
      bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> _encoder{nullptr, &th_encode_free};
  ogg_stream_state _stream;
};

}  // namespace

std::string Film(int frames, const std::function<engine::Color(int, float, float)>& paint) {
  FilmWriter writer;
  for (int frame = 0; frame < frames; ++frame) {
    writer.AddFrame([&](float x, float y) { return paint(frame, x, y); }, frame == frames - 1);
  }
  return writer.bytes;
}

}  // namespace test
