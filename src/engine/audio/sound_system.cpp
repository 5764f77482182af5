#include "engine/audio/sound_system.h"

#include <cmath>

#include "engine/app.h"
#include "engine/audio/sound_output.h"

namespace engine {

SoundSystem::SoundSystem() {
  Service<SoundOutput>();  // a device takes a moment to open, so it begins before the first sound needs it
  App::OnPause().Add({this, &SoundSystem::SendChanges});  // in the background there may be no next frame
}

void SoundSystem::Add(const std::shared_ptr<Voice>& voice) { _entries.push_back({voice}); }

void SoundSystem::Advance(float seconds) {
  SendChanges();
  Service<SoundOutput>().Advance(seconds);
  for (Entry& entry : _entries) {
    const auto voice = entry.voice.lock();
    voice->Advance(seconds);
    // A device runs a little behind the clock, so a sound that ends by itself is left to ring out. One that has looped
    // is not: the mixer may already have queued its next lap.
    if (voice->HasEnded() && !entry.hasLooped) entry.id = 0;
  }
}

void SoundSystem::SendChanges() {
  std::vector<MixOrder> orders;
  for (Entry& entry : _entries) {
    if (!Update(entry, orders)) entry.voice.reset();
  }
  std::erase_if(_entries, [](const Entry& entry) { return entry.voice.expired(); });
  if (!orders.empty()) Service<SoundOutput>().Follow(std::move(orders));
}

bool SoundSystem::Update(Entry& entry, std::vector<MixOrder>& orders) {
  using enum MixOrder::Kind;
  const auto voice = entry.voice.lock();
  const bool over = !voice || voice->HasEnded();
  if (entry.id != 0 && (over || voice->_jumped)) orders.push_back({Stop, entry.id});
  if (over) return false;

  const Mix mix = voice->PresentMix();
  if (std::exchange(voice->_jumped, false)) {
    entry.id = ++_lastId;
    orders.push_back({Start, entry.id, mix, voice->_clip, std::llround(voice->Position() * voice->_clip->Frequency())});
  } else if (mix != entry.mix) {
    orders.push_back({Change, entry.id, mix});
  }
  entry.mix = mix;
  entry.hasLooped |= mix.loop;
  return true;
}

}  // namespace engine
