/*
 * Decodes a clip through libsndfile, from a file or from bytes in memory, into stereo samples.
 * `Open` builds a fresh `Stream` at the clip's start, `Read` goes on from there, and `Seek` either
 * moves within the stream or opens it anew. `_position` is the decoder's place in samples, from
 * which `Read` tells how many are left.
 */
#include "engine/audio/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// The library keeps the outcome of opening in global variables, so threads take turns at it.
constinit std::mutex openingMutex;

/// Bytes in memory, read like a file.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;

  static MemoryFile& At(void* self) { return *static_cast<MemoryFile*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(At(self).bytes); }
  static sf_count_t Tell(void* self) { return At(self).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_END ? Length(self) : whence == SEEK_CUR ? Tell(self) : 0;
    // From the end of 100 bytes, -10 gives 90 and 10 gives 100. `Read` relies on the clamp, as
    // `copy` throws when it begins past the end.
    return At(self).position = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
  }

  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    const size_t given = At(self).bytes.copy(static_cast<char*>(into), count, Tell(self));
    At(self).position += static_cast<sf_count_t>(given);
    return static_cast<sf_count_t>(given);
  }
};

}  // namespace

// Kept on the heap because libsndfile holds the address of `memory`; `file` is declared after it,
// so that it closes while `memory` still exists.
struct SoundDecoder::Stream {
  MemoryFile memory;
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, &sf_close};
  std::vector<float> interleaved;
};

SoundDecoder::SoundDecoder(Asset<SoundClip> clip) : _clip(std::move(clip)) { Open(); }

SoundDecoder::~SoundDecoder() = default;

int64_t SoundDecoder::Samples() const { return _stream->info.frames; }

int SoundDecoder::Frequency() const { return _stream->info.samplerate; }

size_t SoundDecoder::Read(std::span<StereoSample> samples) {
  const int channels = _stream->info.channels;
  const int64_t count = std::min<int64_t>(std::ssize(samples), Samples() - _position);
  std::vector<float>& interleaved = _stream->interleaved;
  interleaved.resize(count * channels);
  if (sf_readf_float(_stream->file.get(), interleaved.data(), count) != count) Fail("it is damaged before its end");
  // The last channel is the right side: sample 3 takes values 3 and 3 in mono, 6 and 7 in stereo.
  for (int64_t i = 0; i < count; ++i) samples[i] = {interleaved[i * channels], interleaved[(i + 1) * channels - 1]};
  _position += count;
  return count;
}

void SoundDecoder::Seek(int64_t sample) {
  sample = std::clamp<int64_t>(sample, 0, Samples());
  if (sample == _position) return;
  if (sample == 0) {
    Open();  // a seek only comes close to the samples of a fresh start, and the seam of a loop needs them exactly
  } else if (sample < Samples() && sf_seek(_stream->file.get(), sample, SEEK_SET) < 0) {
    Fail("it is damaged before its end");
  }
  // A seek to the very end moves only this; the next `Read` then finds nothing left and gives 0.
  _position = sample;
}

void SoundDecoder::Open() {
  _stream = std::make_unique<Stream>();
  _stream->memory.bytes = _clip->_bytes;
  SF_VIRTUAL_IO access{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
  SF_INFO& info = _stream->info;

  const std::scoped_lock lock(openingMutex);
  _stream->file.reset(_clip->_file.empty() ? sf_open_virtual(&access, SFM_READ, &info, &_stream->memory)
                                           : sf_open(_clip->_file.c_str(), SFM_READ, &info));
  // The reason comes from the library's global state, so it is read under the same lock as the
  // opening.
  if (!_stream->file) Fail(fmt::format("it is not a sound ({})", sf_strerror(nullptr)));
  if (info.channels > 2) Fail("it is neither mono nor stereo");
  // `Read` and `Seek` reckon with this length, so it has to be known.
  if (info.frames < 0 || info.frames == SF_COUNT_MAX) Fail("its end is missing");
}

void SoundDecoder::Fail(std::string_view problem) const {
  throw ContentError(_clip->_file.empty() ? _clip->_name : _clip->_file.string(), problem);
}

}  // namespace engine
