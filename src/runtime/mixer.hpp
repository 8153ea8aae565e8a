#pragma once
// The audio mixer: voices with handles, gains with timed fades, loops, pause, positions, priorities.
// The game thread calls the control functions; the audio side pulls samples with mix().
// Everything is behind one lock, so mix() may run on the SDL audio thread.
// Positions always follow the game's frame clock: every new frame number moves a voice 1/60 s.
// Without an audio device (headless, muted, none) that clock also plays the voices. With one, the
// device plays them through mix() in its own chunks; a voice whose sound drifts more than
// kDriftLimit from its frame position is put back there, so chunk jitter never shows in a
// position and a stalled game pulls its music back in step.
// When the voices run out, a new sound takes the place of the lowest priority; among equals, of the
// voice closest to its end (a loop never ends), so a long track is not cut for a short blip.
// A one-shot started again within kRestartWindow of its voice's start (a sound shorter than two
// windows: within its first half) goes on as that voice instead of stacking a copy: a beam hurts
// every frame or two, while a typed blip a few frames after the last is still heard. The log
// still lists every start.
// The log keeps only the starts of the last kLogFrames frames (and at most kLogEntries), so that a
// long run's memory stays flat; starts() counts every start since the mixer was made.
// The output passes a limiter, so however many voices sum, the mix stays below full scale.
// The player's volumes are two master gains, one for the sounds marked as music and one for the
// rest; they scale only what is heard, never a voice's gain or position, so the game (and its
// replays) cannot tell them from 1. hold() stops the whole mixer in place for a pause: nothing
// is heard and no voice moves until it is let go.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "assets.hpp"

namespace qv {

struct SoundLogEntry {
    long frame;
    std::string name;
    double gain;
    bool loop;
};

struct VoiceInfo {
    int handle;
    std::string name;
    double position;  // seconds
    double gain;
    bool paused;
};

class Mixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kMaxVoices = 32;
    static constexpr int kSamplesPerFrame = kSampleRate / 60;
    static constexpr int kDriftLimit = kSampleRate / 10;
    static constexpr int kRestartWindow = kSampleRate / 20;
    static constexpr float kCeiling = 0.89f;  // -1 dBFS: where the limiter holds the mix
    static constexpr long kLogFrames = 600;
    static constexpr size_t kLogEntries = 4096;

    explicit Mixer(const AssetStore& assets);

    // Starts a sound; returns its handle (> 0), or -4 when the sound is unknown or was dropped
    // for lower priority than every playing voice. A restart inside kRestartWindow returns the
    // handle of the voice it joined.
    int play(SoundId sound, double priority, bool loop, double gain = 1);
    int play(const std::string& name, double priority, bool loop, double gain = 1);
    void setGain(int handle, double gain, double milliseconds);
    double gain(int handle) const;
    void setPosition(int handle, double seconds);
    double position(int handle) const;  // 0 for unknown handles
    bool isPlaying(int handle) const;   // a paused voice is still playing
    void pause(int handle);
    void resume(int handle);
    void stop(int handle);
    void stopAll();

    // Output: interleaved stereo float, frames = sample pairs. Advances every voice.
    void mix(float* out, int frames);
    void setMuted(bool m);
    bool muted() const;

    enum class Bus { Music, Effects };
    // Which sounds the music gain applies to (every other sound is an effect).
    void setMusic(SoundId sound, bool music);
    void setBusGain(Bus bus, double gain);  // 0 .. 1
    double busGain(Bus bus) const;
    void hold(bool on);
    bool held() const;

    // Which frame the log stamps new entries with; moves the voices by the frames since the last call.
    // A sound no voice plays any more lets go of its samples' memory here (SoundSamples::letGo).
    void setFrame(long frame);
    // On by default; off once an audio device pulls the samples.
    void setFrameClock(bool on);
    // The recent starts, oldest first.
    std::vector<SoundLogEntry> log() const;
    // The starts after the first `count` of the whole run (allStarts), as many as the log still holds.
    std::vector<SoundLogEntry> startsSince(long count) const;
    // How often the sound of that name was started, over the whole run.
    long starts(const std::string& name) const;
    // Every start of the run, of any sound.
    long allStarts() const;
    std::vector<VoiceInfo> voices() const;
    // How often a device-played voice had drifted past kDriftLimit and was put back: a gap the
    // player hears. Stays 0 while the game keeps time with the device.
    long resyncs() const;

private:
    // A fixed table, so the audio callback never allocates; a free slot has handle 0.
    struct Voice {
        int handle = 0;
        SoundId sound;
        int64_t cursor = 0;  // next sample to play
        int64_t clock = 0;   // where the frames say the voice is: its reported position
        double priority = 0;
        bool loop = false;
        bool paused = false;
        double gain = 1;
        double gainTarget = 1;
        double gainStep = 0;   // per sample while the fade runs
        int64_t fadeLeft = 0;  // samples until gainTarget
    };

    Voice* find(int handle);
    const Voice* find(int handle) const;
    Voice* freeSlot(double priority);
    Voice* recentStart(SoundId sound, bool loop);
    int64_t samplesLeft(const Voice& v) const;
    // Device mode: moves the frame positions and pulls sounds that drifted back to them.
    void followFrames(int64_t samples);
    // Plays every voice for frames samples, adding into out (stereo) unless out is null.
    void render(float* out, int frames);
    static void step(Voice& v, const SoundData& s, float* out, int frames, double master);
    double masterFor(SoundId sound) const;
    // Turns the whole mix down at once where it would pass kCeiling, and back up over about a
    // tenth of a second: no clipped wave, so no crackle.
    void limit(float* out, int frames);
    void logStart(const SoundData& sound, double gain, bool loop);
    void advanceTo(long frame);
    // The samples of the sounds whose last voice ended since the last call.
    std::vector<const SoundSamples*> fallenSilent();
    void trimLog();

    const AssetStore& assets_;
    mutable std::mutex lock_;
    std::array<Voice, kMaxVoices> voices_{};
    std::deque<SoundLogEntry> log_;
    std::map<std::string, long> starts_;
    long allStarts_ = 0;
    int nextHandle_ = 1;  // handles only grow, so a smaller one is an older voice
    long frame_ = 0;
    bool frameClock_ = true;
    bool muted_ = false;
    bool held_ = false;
    std::vector<bool> music_;     // by sound index
    std::vector<bool> sounding_;  // by sound index: started, and not yet found silent by setFrame
    double musicGain_ = 1, effectsGain_ = 1;
    float limitGain_ = 1;
    long resyncs_ = 0;
};

}  // namespace qv
