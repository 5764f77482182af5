/*
 * Loads a film by copying its Theora packets out of the Ogg container, then asks a decoder for its
 * rate and size. `PacketReader` walks the pages, settles on the first Theora stream and joins its
 * pages into packets. The packets must be in the clip before the `VideoDecoder` is made, since it
 * reads the headers from them.
 */
#include "engine/render/video/video_clip.h"

#include <ogg/ogg.h>

#include <optional>

#include "engine/render/video/video_decoder.h"

namespace engine {
namespace {

/// Takes the packets of the Theora stream out of an Ogg file.
class PacketReader {
 public:
  explicit PacketReader(std::string_view bytes) {
    ogg_sync_init(&_pages);
    ogg_stream_init(&_stream, 0);
    char* buffer = ogg_sync_buffer(&_pages, std::ssize(bytes));
    if (buffer) ogg_sync_wrote(&_pages, static_cast<long>(bytes.copy(buffer, bytes.size())));
  }

  ~PacketReader() {
    ogg_stream_clear(&_stream);
    ogg_sync_clear(&_pages);
  }

  std::vector<std::string> ReadAll(const std::string& file) {
    std::vector<std::string> packets;
    for (ogg_page page; ogg_sync_pageout(&_pages, &page) > 0;) {
      if (!BelongsToFilm(page)) continue;
      ogg_stream_pagein(&_stream, &page);
      ogg_packet packet;
      // A negative answer means a gap in the stream, and zero that the next packet needs another
      // page.
      while (const int found = ogg_stream_packetout(&_stream, &packet)) {
        if (found < 0) throw ContentError(file, "a part of the film is missing");
        // Copied, because the packet points into memory that libogg reuses for later pages.
        packets.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
      }
      if (ogg_page_eos(&page)) return packets;
    }
    throw ContentError(file, _serial ? "the film is damaged before its end" : "it is not a Theora film");
  }

 private:
  bool BelongsToFilm(const ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    if (!_serial && ogg_page_bos(&page) && body.starts_with("\x80theora")) {
      _serial = ogg_page_serialno(&page);
      // The stream was set up with serial 0 and refuses pages of another serial, so this must come
      // before the first `ogg_stream_pagein`.
      ogg_stream_reset_serialno(&_stream, *_serial);
    }
    // While no stream is chosen, the empty optional equals no serial, and the page is skipped.
    return _serial == ogg_page_serialno(&page);
  }

  ogg_sync_state _pages;
  ogg_stream_state _stream;
  std::optional<int> _serial;
};

}  // namespace

Asset<VideoClip> VideoClip::Load(const ContentFile& file) {
  const auto clip = std::make_shared<VideoClip>();
  clip->_file = file.path.string();
  clip->_packets = PacketReader(ReadWholeFile(file.path)).ReadAll(clip->_file);
  if (clip->FrameCount() <= 0) throw ContentError(clip->_file, "the film has no frames");
  const VideoDecoder decoder(clip);
  clip->_framesPerSecond = decoder.FramesPerSecond();
  clip->_size = decoder.Size();
  return clip;
}

}  // namespace engine
