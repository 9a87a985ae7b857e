/*
 * Simulates playback by arithmetic on the clock: each voice has an end time, and whether it is
 * active is worked out when asked. Pausing and changes of speed move that end. Entries stay after
 * they have ended, so an index, and with it a voice's number, is never reused.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <limits>

namespace quillon {
namespace {

constexpr Seconds Forever{std::numeric_limits<double>::infinity()};

std::size_t IndexOf(Voice voice) {
    // `Voice::None` is 0 and wraps round to the largest index, which the bounds check in
    // `IsActive` turns down.
    return static_cast<std::size_t>(voice) - 1;
}

}  // namespace

Voice SilentAudioDevice::Play(AudioClipPtr clip, float volume, bool loop) {
    entries_.push_back({{clip->Name(), volume, loop}, loop ? Forever : clock_->Monotonic() + clip->Length()});
    return Voice{entries_.size()};
}

void SilentAudioDevice::Stop(Voice voice) {
    if (auto* entry = FindActive(voice)) entry->end = -Forever;
}

void SilentAudioDevice::SetPaused(Voice voice, bool paused) {
    auto* entry = FindActive(voice);
    if (!entry || paused == entry->pausedAt.has_value()) return;
    if (paused) {
        entry->pausedAt = clock_->Monotonic();
    } else {
        // A pause from 0.6 to 2.6 moves an end of 1 to 3.
        entry->end += clock_->Monotonic() - *entry->pausedAt;
        entry->pausedAt.reset();
    }
}

void SilentAudioDevice::SetVolume(Voice voice, float volume) {
    if (auto* entry = FindActive(voice)) entry->sound.volume = volume;
}

void SilentAudioDevice::SetPitch(Voice voice, Pitch pitch) {
    auto* entry = FindActive(voice);
    if (!entry || pitch == entry->sound.pitch) return;
    const Seconds now = entry->pausedAt.value_or(clock_->Monotonic());
    // What is left is rescaled: 1 s at speed 1 becomes 0.5 s at speed 2. A loop's endless rest
    // stays endless.
    entry->end = now + (entry->end - now) * entry->sound.pitch.speed / pitch.speed;
    entry->sound.pitch = pitch;
}

bool SilentAudioDevice::IsActive(Voice voice) const {
    return IndexOf(voice) < entries_.size() && IsActive(entries_[IndexOf(voice)]);
}

std::vector<SilentAudioDevice::Sound> SilentAudioDevice::Playing() const {
    std::vector<Sound> sounds;
    for (const Entry& entry : entries_) {
        if (IsActive(entry) && !entry.pausedAt) sounds.push_back(entry.sound);
    }
    return sounds;
}

std::vector<SilentAudioDevice::Sound> SilentAudioDevice::Played() const {
    std::vector<Sound> sounds;
    for (const Entry& entry : entries_) sounds.push_back(entry.sound);
    return sounds;
}

bool SilentAudioDevice::IsActive(const Entry& entry) const {
    // A paused voice is judged at the moment of its pause, so it can't run out meanwhile.
    return entry.pausedAt.value_or(clock_->Monotonic()) < entry.end;
}

SilentAudioDevice::Entry* SilentAudioDevice::FindActive(Voice voice) {
    return IsActive(voice) ? &entries_[IndexOf(voice)] : nullptr;
}

}  // namespace quillon
