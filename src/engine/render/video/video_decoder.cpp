/*
 * Decodes Theora packets in order and converts the latest frame from YCbCr to RGBA. The
 * constructor feeds the header packets to libtheora and allocates the context from what they say.
 * `Decode` then feeds frame packets up to the one asked for and copies out its visible part. The
 * codec's state moves with each packet, so calls on one decoder must not overlap.
 */
#include "engine/render/video/video_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace engine {
namespace {

constexpr unsigned kLongestSide = 4096;

// The packet borrows the string's bytes, so the clip's packets must stay unchanged while it is in
// use.
ogg_packet PacketOf(const std::vector<std::string>& packets, int number) {
  const std::string& bytes = packets.at(number);
  // The library only reads the bytes.
  return {.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())),
          .bytes = std::ssize(bytes),
          .b_o_s = number == 0,
          .granulepos = -1,
          .packetno = number};
}

/// Writes one pixel's red, green and blue from its luma and chroma, by ITU-R BT.601 in 256ths.
void WriteColor(int luma, int blueChroma, int redChroma, uint8_t* pixel) {
  // The 128 rounds to the nearest 256th. Luma 235 with neutral chroma gives 298 * 219 + 128 =
  // 65390, which shifts down to 255; luma 16 gives 0.
  const int light = 298 * (luma - 16) + 128;
  const int blue = blueChroma - 128;
  const int red = redChroma - 128;
  // Strong chroma can push a channel below 0 or above 255, so it is clamped before it is narrowed
  // to a byte.
  const auto byte = [](int scaled) { return static_cast<uint8_t>(std::clamp(scaled >> 8, 0, 255)); };
  pixel[0] = byte(light + 409 * red);
  pixel[1] = byte(light - 100 * blue - 208 * red);
  pixel[2] = byte(light + 516 * blue);
}

Pixels ToPixels(const th_info& info, const th_ycbcr_buffer& planes, Pixels pixels) {
  // Chroma is halved across in 4:2:2, and both ways in 4:2:0, where the pixel at (5, 3) takes the
  // chroma sample at (2, 1).
  const int shiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
  const int shiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
  const auto row = [&](int plane, int y) { return planes[plane].data + ptrdiff_t{y} * planes[plane].stride; };

  pixels.width = static_cast<int>(info.pic_width);
  pixels.height = static_cast<int>(info.pic_height);
  // `WriteColor` sets three bytes of a pixel, so the alpha keeps this 255. `assign` reuses the
  // memory that came in when its capacity suffices.
  pixels.rgba.assign(size_t{info.pic_width} * info.pic_height * Pixels::kChannels, 255);
  uint8_t* pixel = pixels.rgba.data();
  // The picture is a window in a larger coded frame. Counting in the frame's own coordinates keeps
  // luma and chroma aligned when the window has an odd offset.
  const int left = static_cast<int>(info.pic_x);
  const int top = static_cast<int>(info.pic_y);
  for (int y = top; y < top + pixels.height; ++y) {
    const uint8_t* luma = row(0, y);
    const uint8_t* blue = row(1, y >> shiftY);
    const uint8_t* red = row(2, y >> shiftY);
    for (int x = left; x < left + pixels.width; ++x, pixel += Pixels::kChannels) {
      WriteColor(luma[x], blue[x >> shiftX], red[x >> shiftX], pixel);
    }
  }
  return pixels;
}

}  // namespace

// Owns all that libtheora allocates. As a member it is already built when the decoder's
// constructor throws, so it is freed then too.
struct VideoDecoder::Codec {
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* context = nullptr;

  Codec() {
    th_info_init(&info);
    th_comment_init(&comment);
  }

  ~Codec() {
    th_decode_free(context);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }
};

VideoDecoder::VideoDecoder(Asset<VideoClip> clip) : _clip(std::move(clip)), _codec(std::make_unique<Codec>()) {
  bool good = true;
  for (int number = 0; good && number < VideoClip::kHeaderPackets; ++number) {
    ogg_packet packet = PacketOf(_clip->_packets, number);
    // Positive means that a header was taken. Zero, for a frame where a header should be, counts
    // as a failure as well.
    good = th_decode_headerin(&_codec->info, &_codec->comment, &_codec->setup, &packet) > 0;
  }
  const th_info& info = _codec->info;
  // Checked before `th_decode_alloc`, whose memory grows with the frame's size.
  if (std::max(info.frame_width, info.frame_height) > kLongestSide) {
    throw ContentError(_clip->_file, fmt::format("the film is more than {} pixels across", kLongestSide));
  }
  if (good && info.pic_width > 0 && info.pic_height > 0) _codec->context = th_decode_alloc(&info, _codec->setup);
  if (!_codec->context) throw ContentError(_clip->_file, "the film's headers are malformed");
}

// Defined here because `Codec` is complete only in this file, and the `unique_ptr` needs that to
// delete it.
VideoDecoder::~VideoDecoder() = default;

float VideoDecoder::FramesPerSecond() const {
  return static_cast<float>(_codec->info.fps_numerator) / static_cast<float>(_codec->info.fps_denominator);
}

Vec2 VideoDecoder::Size() const { return Vec2(_codec->info.pic_width, _codec->info.pic_height); }

Pixels VideoDecoder::Decode(int frame, Pixels reused) {
  // Frames build on those before them, so none is skipped. With 5 decoded, asking for frame 7
  // feeds 5, 6 and 7; asking for 3 afterwards feeds nothing and gives 7 again. A number past the
  // end means the last frame.
  for (; _decoded <= std::clamp(frame, 0, _clip->FrameCount() - 1); ++_decoded) {
    const ogg_packet packet = PacketOf(_clip->_packets, VideoClip::kHeaderPackets + _decoded);
    if (th_decode_packetin(_codec->context, &packet, nullptr) < 0) {
      throw ContentError(_clip->_file, fmt::format("frame {} is malformed", _decoded));
    }
  }
  // The planes point into the decoder's own memory and hold only until the next packet, so they
  // are converted at once.
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(_codec->context, planes);
  return ToPixels(_codec->info, planes, std::move(reused));
}

}  // namespace engine
