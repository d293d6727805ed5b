/*
 * Plays clips through SDL_mixer, giving each started sound a voice number that stays apart from
 * the channel it plays on. Starting a sound finds or builds its chunk, picks an idle channel,
 * plays it and records the voice there. Stopping and muting go the other way, from voice to
 * channel, and do nothing once the channel has gone quiet or been given to a newer voice. If the
 * device did not open, `open_` stays false and starting returns 0, which is never a voice.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/media.hpp"
#include "platform/sdl/library_logs.hpp"
#include "platform/services/log.hpp"

namespace platform::sdl {

namespace {

constexpr int kChannels = 16;

// Appends the lowest `bytes` bytes of `value`, least significant first, as WAV wants: 0x1234 in
// two bytes gives 0x34, 0x12.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The clip as a WAV file in memory, so SDL_mixer converts it to the device's format itself.
std::vector<std::uint8_t> wavOf(const SoundClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF")) wav.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, hence 36. For
    // 1000 samples the data is 2000 bytes and this field holds 2036.
    putLE(wav, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
    putLE(wav, 16, 4); // format chunk size
    putLE(wav, 1, 2);  // PCM
    putLE(wav, 1, 2);  // mono
    putLE(wav, rate, 4);
    putLE(wav, rate * 2, 4); // bytes a second
    putLE(wav, 2, 2);        // bytes a frame
    putLE(wav, 16, 2);       // bits a sample
    for (char c : std::string_view("data")) wav.push_back(static_cast<std::uint8_t>(c));
    putLE(wav, dataBytes, 4);
    for (std::int16_t s : clip.samples) putLE(wav, static_cast<std::uint16_t>(s), 2);
    return wav;
}

} // namespace

MixerAudioOutput::MixerAudioOutput() {
    routeLibraryLogs(); // without a sound device ALSA would print its search for one on standard error
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("audio", std::string("no sound: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The audio subsystem stays up until SDL_Quit: ending it now waits for SDL's device-watching thread.
        logWarning("audio", std::string("no sound: ") + Mix_GetError());
        return;
    }
    open_ = true;
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
}

MixerAudioOutput::~MixerAudioOutput() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c != nullptr) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the clip's chunk, owned by `chunks_` until destruction, or null for an empty or
// unloadable clip. The null is cached too, so a bad clip is tried and logged just once.
Mix_Chunk* MixerAudioOutput::chunk(std::string_view clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    const SoundClip& sound = media().sound(clip);
    Mix_Chunk* made = nullptr;
    if (!sound.samples.empty()) {
        const std::vector<std::uint8_t> wav = wavOf(sound);
        // The closing 1 makes the mixer free the SDL_RWops. The chunk holds its own converted
        // samples, so `wav` may go out of scope.
        made = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (made == nullptr) logError("audio", "sound " + std::string(clip) + " did not load: " + Mix_GetError());
    }
    return chunks_.emplace(std::string(clip), made).first->second;
}

int MixerAudioOutput::freeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (Mix_Playing(static_cast<int>(i)) == 0) return static_cast<int>(i);
    // Every channel busy: grow rather than cut a sound off.
    const auto grown = channels_.size();
    // With all 16 channels busy this asks for 32 and returns 16, the first new one. If the mixer
    // adds none, the result is -1 and the sound is not started.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(grown * 2))));
    return channels_.size() > grown ? static_cast<int>(grown) : -1;
}

int MixerAudioOutput::start(std::string_view, std::string_view clip, bool loop, float volume, bool muted) {
    if (!open_) return 0;
    Mix_Chunk* c = chunk(clip);
    const int channel = c ? freeChannel() : -1;
    if (channel < 0) return 0;
    // The level is worked out even for a muted start, so `setMuted` can bring it back later: a
    // volume of 0.5 gives 64 of the mixer's 128.
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_Volume(channel, muted ? 0 : level);
    if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) return 0;
    const int id = nextVoice_++;
    channels_[static_cast<std::size_t>(channel)] = {id, level};
    return id;
}

// An entry keeps its voice after the sound ends, so the number alone is not enough: the channel
// must also still be playing. Voice 0 is ruled out first because unused entries hold it.
int MixerAudioOutput::channelOf(int voice) const {
    if (voice == 0) return -1;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].id == voice && Mix_Playing(static_cast<int>(i)) != 0) return static_cast<int>(i);
    return -1;
}

void MixerAudioOutput::stop(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioOutput::setMuted(int voice, bool muted) {
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, muted ? 0 : channels_[static_cast<std::size_t>(channel)].volume);
}

} // namespace platform::sdl
