#include "engine/audio/sound_clip.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "engine/audio/sound_decoder.h"

namespace engine {
namespace {

// A decoder that opens an Ogg Opus stream reads it through to its end to learn its length, which in a frame that
// starts a sound costs more than all else. The length is the last page's position less the samples that the first
// page's header skips, so those two pages tell it. Anything else is left to the decoder to measure or refuse.

constexpr size_t kPageHeader = 27;
constexpr long kLongestPage = kPageHeader + 255 + 255 * 255;
constexpr long kUsualPage = 8192;
/// The first page holds the header alone, in a few dozen bytes.
constexpr long kFirstPageReach = 512;
constexpr int kOpusFrequency = 48'000;
constexpr uint8_t kFirstPage = 0x02;
constexpr uint8_t kLastPage = 0x04;

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
  uint64_t value = 0;
  for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

constexpr size_t kNowhere = std::string_view::npos;

/// Where the last page mark "OggS" that ends by `end` begins. The search steps back as far as the letter at the start
/// of each place tried allows: past a "g" by one, an "S" by three, any other by four.
size_t CaptureBefore(std::string_view bytes, size_t end) {
  constexpr std::string_view kCapture = "OggS";
  if (end < kCapture.size()) return kNowhere;
  for (size_t at = end - kCapture.size();;) {
    const char letter = bytes[at];
    if (letter == 'O' && bytes.substr(at, kCapture.size()) == kCapture) return at;
    const size_t step = letter == 'g' ? 1 : letter == 'S' ? 3 : 4;
    if (at < step) return kNowhere;
    at -= step;
  }
}

/// The length of the page that begins there, header and all, when its segments end within the bytes.
std::optional<size_t> PageLength(std::string_view bytes, size_t at) {
  if (bytes.size() < at + kPageHeader || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0) return std::nullopt;
  const size_t segments = static_cast<uint8_t>(bytes[at + 26]);
  if (bytes.size() < at + kPageHeader + segments) return std::nullopt;
  size_t length = kPageHeader + segments;
  for (size_t i = 0; i < segments; ++i) length += static_cast<uint8_t>(bytes[at + kPageHeader + i]);
  return length;
}

/// Samples at 48 kHz, from the first bytes of the stream and its last page or more.
std::optional<int64_t> OpusSamples(std::string_view head, std::string_view tail) {
  // The first page holds the header alone: "OpusHead", version, channels, samples skipped, input rate, gain, mapping.
  constexpr size_t kHeader = 19;
  const std::optional<size_t> first = PageLength(head, 0);
  const size_t packet = kPageHeader + (first ? static_cast<uint8_t>(head[26]) : 0);
  if (!first || *first > head.size() || *first < packet + kHeader || !(head[5] & kFirstPage)) return std::nullopt;
  const std::string_view header = head.substr(packet, kHeader);
  const auto channels = static_cast<uint8_t>(header[9]);
  if (header.substr(0, 8) != "OpusHead" || header[8] != 1 || channels < 1 || channels > 2 || header[18] != 0 ||
      LittleEndian(header, 12, 4) != kOpusFrequency) {
    return std::nullopt;
  }
  const auto skipped = static_cast<int64_t>(LittleEndian(header, 10, 2));

  // The last page ends the stream, and the file, and belongs to the same stream as the first.
  for (size_t at = CaptureBefore(tail, tail.size()); at != kNowhere; at = CaptureBefore(tail, at + 3)) {
    if (PageLength(tail, at) != tail.size() - at) continue;
    if (!(tail[at + 5] & kLastPage) || tail.substr(at + 14, 4) != head.substr(14, 4)) return std::nullopt;
    const auto end = static_cast<int64_t>(LittleEndian(tail, at + 6, 8));
    return end > skipped ? std::optional(end - skipped) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<int64_t> OpusSamples(const std::filesystem::path& file) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  // Two short reads go straight to the file; the library's own buffer would only copy them again.
  if (!in || std::setvbuf(in.get(), nullptr, _IONBF, 0) != 0 || std::fseek(in.get(), 0, SEEK_END) != 0) {
    return std::nullopt;
  }
  const long size = std::ftell(in.get());
  const auto read = [&](long from, long count) {
    std::string bytes(std::max(0L, count), '\0');
    const bool whole = std::fseek(in.get(), from, SEEK_SET) == 0 &&
                       std::fread(bytes.data(), 1, bytes.size(), in.get()) == bytes.size();
    return whole ? bytes : std::string();
  };
  const std::string head = read(0, std::min(size, kFirstPageReach));
  // The last page is most often short; one that is not is looked for again in as much as a page may hold.
  for (const long reach : {kUsualPage, kLongestPage}) {
    const long tail = std::min(size, reach);
    if (const auto samples = OpusSamples(head, read(size - tail, tail))) return samples;
    if (tail == size) break;
  }
  return std::nullopt;
}

}  // namespace

Asset<SoundClip> SoundClip::Load(const ContentFile& file) {
  SoundClip clip;
  clip._name = file.name.substr(file.name.rfind('/') + 1);
  clip._file = file.path;
  return Measured(std::move(clip));
}

Asset<SoundClip> SoundClip::FromBytes(std::string name, std::string bytes) {
  SoundClip clip;
  clip._name = std::move(name);
  clip._bytes = std::move(bytes);
  return Measured(std::move(clip));
}

Asset<SoundClip> SoundClip::Measured(SoundClip clip) {
  const auto measured = std::make_shared<SoundClip>(std::move(clip));
  const std::string_view bytes = measured->_bytes;
  const std::optional<int64_t> quick =
      measured->_file.empty()
          ? OpusSamples(bytes, bytes.substr(bytes.size() - std::min<size_t>(bytes.size(), kLongestPage)))
          : OpusSamples(measured->_file);
  if (quick) {
    measured->_samples = *quick;
    measured->_frequency = kOpusFrequency;
    return measured;
  }
  const SoundDecoder decoder(measured);
  measured->_samples = decoder.Samples();
  measured->_frequency = decoder.Frequency();
  return measured;
}

}  // namespace engine
