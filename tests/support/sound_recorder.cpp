/*
 * Makes test tones and measures what the app's mixer plays. As frames go by, Advance renders the
 * samples that are due onto the end of the recording, and the methods of Recording then work on
 * those samples alone. Level and Hertz listen to the left channel only, while Peak, and so
 * AudibleSeconds, takes both.
 */
#include "support/sound_recorder.h"

#include <sndfile.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

namespace test {

using namespace engine;

namespace {

constexpr int kFrequency = Mixer::kLoopbackFrequency;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kSilence = 0.005f;

}  // namespace

std::string ToneClip(float hertz, float seconds, float amplitude) {
  std::vector<float> samples(std::lround(seconds * kFrequency));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(kTurn * hertz * i / kFrequency);

  const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::tmpfile(), &std::fclose);
  SF_INFO format{.samplerate = kFrequency, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_OPUS};
  // SF_FALSE leaves the descriptor open after sf_close, because `file` owns it and the bytes are
  // still to be read back through it.
  SNDFILE* encoder = sf_open_fd(fileno(file.get()), SFM_WRITE, &format, SF_FALSE);
  if (!encoder) throw std::runtime_error(sf_strerror(nullptr));
  sf_write_float(encoder, samples.data(), std::ssize(samples));
  sf_close(encoder);
  return ReadWholeFile(fmt::format("/dev/fd/{}", fileno(file.get())));
}

float Recording::Seconds() const { return static_cast<float>(samples.size()) / kFrequency; }

Recording Recording::Between(float from, float to) const {
  const auto at = [this](float seconds) {
    // Moments outside the recording are moved to its nearest end, so the part may be shorter than
    // asked or empty. `from` must not be later than `to`.
    return samples.begin() + std::clamp<long>(std::lround(seconds * kFrequency), 0, std::ssize(samples));
  };
  return {{at(from), at(to)}};
}

float Recording::Level(float hertz) const {
  std::complex<double> sum;
  double weights = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double weight = 1 - std::cos(kTurn * i / samples.size());  // a Hann window keeps other pitches out
    sum += weight * samples[i].left * std::polar(1.0, kTurn * hertz * i / kFrequency);
    weights += weight;
  }
  // A real sine splits evenly between its positive and negative frequency, so a tone of amplitude
  // 0.25 averages 0.125 here and is doubled. An empty recording gives 0.
  return weights > 0 ? static_cast<float>(2 * std::abs(sum) / weights) : 0;
}

float Recording::Peak() const {
  float peak = 0;
  for (const StereoSample& sample : samples) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
  return peak;
}

float Recording::Hertz() const {
  std::vector<size_t> rises;
  bool low = false;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i].left < -kSilence) low = true;
    // A rise counts only once the wave has been below -kSilence since the last one, so jitter
    // around zero is not taken for extra periods.
    if (samples[i].left > kSilence && std::exchange(low, false)) rises.push_back(i);
  }
  // There is one period fewer than rises: 11 rises with 0.1 s from first to last make 10 / 0.1 =
  // 100 Hz.
  return rises.size() < 2 ? 0 : static_cast<float>(rises.size() - 1) * kFrequency / (rises.back() - rises.front());
}

float Recording::AudibleSeconds() const {
  constexpr float kSlice = 0.005f;
  int audible = 0;
  // Counts the slices of 5 ms that hold a sample above the threshold, so gaps are left out and 20
  // such slices make 0.1 s.
  for (int i = 0; i * kSlice < Seconds(); ++i) audible += Between(i * kSlice, (i + 1) * kSlice).Peak() > kSilence;
  return audible * kSlice;
}

void SoundRecorder::Advance(float seconds) {
  _samplesOwed += static_cast<double>(seconds) * kFrequency;
  // Only whole samples can be rendered, and the fraction is carried over so that the recording
  // does not fall behind. At 100.5 samples a frame, it would render 100, then 101.
  const auto count = static_cast<size_t>(_samplesOwed);
  _samplesOwed -= count;
  _recording.samples.resize(_recording.samples.size() + count);
  _mixer.Render(std::span(_recording.samples).last(count));
}

}  // namespace test
