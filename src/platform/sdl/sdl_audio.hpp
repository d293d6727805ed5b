#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/services/audio.hpp"

namespace platform::sdl {

/// Sound through SDL_mixer: every voice is a mixer channel; a clip from the installed media becomes a mixer
/// chunk the first time it plays and stays. Without an audio device it stays silent: voices then
/// start as 0, and nothing else changes for the game.
class MixerAudioOutput : public AudioOutput {
public:
    MixerAudioOutput();
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    bool open() const { return open_; }

    int start(std::string_view owner, std::string_view clip, bool loop, float volume, bool muted) override;
    void stop(int voice) override;
    void setMuted(int voice, bool muted) override;

    /// The mixer channel playing `voice`, or -1 once it has ended or been stopped.
    int channelOf(int voice) const;

private:
    struct Voice {
        int id = 0;
        int volume = 0; // mixer volume when not muted
    };

    Mix_Chunk* chunk(std::string_view clip);
    int freeChannel();

    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::vector<Voice> channels_; // the voice each channel last started
    int nextVoice_ = 1;
};

} // namespace platform::sdl
