#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"

namespace platform {

/// Where sound goes: the SDL mixer on a desktop, a recorder in headless runs.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts a voice and returns its id (0 when nothing could play).
    virtual int start(std::string_view owner, std::string_view clip, bool loop, float volume, bool muted) = 0;
    virtual void stop(int voice) = 0;
    virtual void setMuted(int voice, bool muted) = 0;
};

/// Headless output: every voice started is recorded, so tests can read what would have been heard.
class RecordingAudioOutput : public AudioOutput {
public:
    struct Played {
        std::string owner, clip;
        bool loop = false, muted = false;
    };
    int start(std::string_view owner, std::string_view clip, bool loop, float volume, bool muted) override;
    void stop(int voice) override;
    void setMuted(int voice, bool muted) override;
    const std::vector<Played>& played() const { return played_; }
    /// Plays that a listener would have heard: not muted.
    int audibleCount(std::string_view clip) const;
    /// Forgets what was played; voices started before keep their ids, and changes to them are ignored.
    void clear();

private:
    std::vector<Played> played_;
    int firstVoice_ = 1; // the id of played_[0]
};

/// A sound source on an object; `mute` silences it without stopping it.
class AudioSource : public Component {
public:
    // Until a looping voice plays, the source has nothing to follow frame by frame.
    AudioSource() { setUpdating(false); }
    explicit AudioSource(std::string defaultClip, bool looping = false) : AudioSource() {
        clip = std::move(defaultClip);
        loop = looping;
    }

    std::string clip;
    bool mute = false;
    bool loop = false;
    float volume = 1;
    /// Starts the clip each time the source is enabled, from its object's first wake on.
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(const std::string& oneShotClip);
    void Stop();
    bool isPlaying() const { return voice_ != 0; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    int voice_ = 0;
    bool voiceMuted_ = false;
};

} // namespace platform
