/*
 * Plays sounds from the asset store through a fixed table of voices, summing them as stereo floats
 * under one lock. Callers start and steer voices by handle while the audio side pulls blocks
 * through mix, which moves each voice's cursor. Game frames arrive through setFrame and move a
 * second position, the clock, which the reported times use. Without the frame clock, a cursor that
 * strays too far from its clock is pulled back to it; with it, the frames move the cursors too. A
 * table slot with handle 0 is free, and the private helpers expect the lock to be held already.
 */
#include "runtime/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

namespace {

int64_t samplesOf(double seconds, int rate) {
    return int64_t(std::llround(seconds * rate));
}

}  // namespace

Mixer::Mixer(const AssetStore& assets) : assets_(assets) {}

// Zero and negative handles must be refused before the search: free slots carry handle 0, and a
// failed play returns -4. Handles count upward, so that of an ended voice matches nothing, even
// once its slot is reused.
Mixer::Voice* Mixer::find(int handle) {
    if (handle <= 0) return nullptr;
    for (Voice& v : voices_)
        if (v.handle == handle) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(int handle) const {
    return const_cast<Mixer*>(this)->find(handle);
}

// A loop never runs out, so it counts as the longest and is the last to be given up among voices
// of equal priority.
int64_t Mixer::samplesLeft(const Voice& v) const {
    if (v.loop) return INT64_MAX;
    return int64_t(assets_.sound(v.sound)->frameCount()) - v.cursor;
}

// Takes a free slot first, else the voice with the lowest priority, and among equals the one
// nearest its end. The newcomer wins a tie: priority 5 displaces a 5, but 4 gets null and leaves
// the table as it was.
Mixer::Voice* Mixer::freeSlot(double priority) {
    Voice* victim = nullptr;
    for (Voice& v : voices_) {
        if (v.handle == 0) return &v;
        if (!victim || v.priority < victim->priority ||
            (v.priority == victim->priority && samplesLeft(v) < samplesLeft(*victim)))
            victim = &v;
    }
    return priority >= victim->priority ? victim : nullptr;
}

// Looks for a one-shot of the same sound that has barely begun, so that play can join it instead
// of doubling it. The window is at most half the sound, so a short effect can still be repeated.
// Age is read from the clock, which stands still between frames: two starts within one frame both
// see 0.
Mixer::Voice* Mixer::recentStart(SoundId sound, bool loop) {
    if (loop) return nullptr;
    const int64_t window = std::min<int64_t>(kRestartWindow, int64_t(assets_.sound(sound)->frameCount()) / 2);
    for (Voice& v : voices_)
        if (v.handle != 0 && v.sound == sound && !v.loop && !v.paused && v.clock < window) return &v;
    return nullptr;
}

int Mixer::play(SoundId id, double priority, bool loop, double gain) {
    const SoundData* sound = assets_.sound(id);
    if (!sound) return -4;
    std::unique_lock guard(lock_);
    // A joined start returns the running voice's handle, so two callers may hold the same one. It
    // still counts in the log and the totals.
    if (Voice* same = recentStart(id, loop)) {
        // The two starts are heard as one: at the louder gain.
        same->priority = std::max(same->priority, priority);
        if (gain > same->gainTarget) {
            same->gain = same->gainTarget = gain;
            same->fadeLeft = 0;
        }
        logStart(*sound, gain, loop);
        return same->handle;
    }
    Voice* slot = freeSlot(priority);
    if (!slot) return -4;
    *slot = Voice{};
    slot->handle = nextHandle_++;
    slot->sound = id;
    slot->priority = priority;
    slot->loop = loop;
    slot->gain = slot->gainTarget = gain;
    logStart(*sound, gain, loop);
    // sounding_ remembers which sounds have had a voice since they last fell silent, so the
    // samples are prefetched on the first start and not on each overlapping one.
    const size_t i = size_t(id.index);
    if (i >= sounding_.size()) sounding_.resize(i + 1, false);
    const bool first = !sounding_[i];
    sounding_[i] = true;
    const int handle = slot->handle;
    guard.unlock();
    // Outside the lock, as letting go is: the audio thread never waits on the pages.
    if (first && sound->data) sound->data->prefetch();
    return handle;
}

// Clears the mark of each sound no voice holds any more and returns its samples for the caller to
// release. A paused voice still holds its sound. The pointers are not owning: the store's sound
// data keeps the samples alive.
std::vector<const SoundSamples*> Mixer::fallenSilent() {
    std::vector<const SoundSamples*> silent;
    for (size_t i = 0; i < sounding_.size(); ++i) {
        if (!sounding_[i]) continue;
        const bool heard = std::any_of(voices_.begin(), voices_.end(), [i](const Voice& v) {
            return v.handle != 0 && size_t(v.sound.index) == i;
        });
        if (heard) continue;
        sounding_[i] = false;
        if (const SoundData* s = assets_.sound(SoundId{int(i)}); s && s->data)
            silent.push_back(s->data.get());
    }
    return silent;
}

void Mixer::logStart(const SoundData& sound, double gain, bool loop) {
    log_.push_back({frame_, sound.name, gain, loop});
    ++starts_[sound.name];
    ++allStarts_;
    trimLog();
}

void Mixer::trimLog() {
    while (!log_.empty() && (log_.size() > kLogEntries || log_.front().frame <= frame_ - kLogFrames))
        log_.pop_front();
}

int Mixer::play(const std::string& name, double priority, bool loop, double gain) {
    return play(assets_.soundId(name), priority, loop, gain);
}

void Mixer::setGain(int handle, double gain, double milliseconds) {
    std::lock_guard guard(lock_);
    Voice* v = find(handle);
    if (!v) return;
    v->gainTarget = gain;
    // The test below is on the rounded sample count, not on the milliseconds, so a fade shorter
    // than half a sample becomes an immediate change and never a division by zero.
    v->fadeLeft = milliseconds > 0 ? samplesOf(milliseconds / 1000, kSampleRate) : 0;
    if (v->fadeLeft == 0) {
        v->gain = gain;
        v->gainStep = 0;
    } else {
        v->gainStep = (gain - v->gain) / double(v->fadeLeft);
    }
}

double Mixer::gain(int handle) const {
    std::lock_guard guard(lock_);
    const Voice* v = find(handle);
    return v ? v->gain : 0;
}

void Mixer::setPosition(int handle, double seconds) {
    std::lock_guard guard(lock_);
    Voice* v = find(handle);
    if (!v) return;
    const SoundData* s = assets_.sound(v->sound);
    int64_t length = int64_t(s->frameCount());
    // Cursor and clock are set together, or the next frame would see a drift and undo the seek. In
    // a loop of 1000 samples, a target of 2500 lands on 500; a one-shot stops at 1000.
    int64_t target = std::max<int64_t>(0, samplesOf(seconds, s->sampleRate));
    // Past the end a loop wraps as if it had played there; a one-shot simply ends on the next mix.
    v->cursor = v->clock = v->loop && length > 0 ? target % length : std::min(target, length);
}

double Mixer::position(int handle) const {
    std::lock_guard guard(lock_);
    const Voice* v = find(handle);
    if (!v) return 0;
    return double(v->clock) / assets_.sound(v->sound)->sampleRate;
}

bool Mixer::isPlaying(int handle) const {
    std::lock_guard guard(lock_);
    return find(handle) != nullptr;
}

void Mixer::pause(int handle) {
    std::lock_guard guard(lock_);
    if (Voice* v = find(handle)) v->paused = true;
}

void Mixer::resume(int handle) {
    std::lock_guard guard(lock_);
    if (Voice* v = find(handle)) v->paused = false;
}

void Mixer::stop(int handle) {
    std::lock_guard guard(lock_);
    if (Voice* v = find(handle)) *v = Voice{};
}

void Mixer::stopAll() {
    std::lock_guard guard(lock_);
    voices_.fill(Voice{});
}

// Advances one voice by the given number of samples, adding it to out, or only moving its position
// and fade when out is null. A voice that ends is reset, which frees its slot.
void Mixer::step(Voice& v, const SoundData& s, float* out, int frames, double master) {
    const int64_t length = int64_t(s.frameCount());
    int done = 0;
    while (done < frames) {
        if (v.cursor >= length) {
            if (!v.loop || length == 0) {
                v = Voice{};
                return;
            }
            v.cursor = 0;  // sample-exact wrap: the next sample after the last is the first
        }
        // A run stops at the sound's end, so the inner loop needs no wrap check. With length 1000,
        // cursor 990 and 64 frames, a loop takes 10 samples, wraps, then takes 54.
        int run = int(std::min<int64_t>(frames - done, length - v.cursor));
        if (out) {
            const int16_t* src = s.samples().data() + v.cursor;
            float* dst = out + 2 * done;
            for (int i = 0; i < run; ++i) {
                if (v.fadeLeft > 0) {
                    // The last step takes the target itself, so rounding in the repeated additions
                    // leaves no residue.
                    v.gain = --v.fadeLeft == 0 ? v.gainTarget : v.gain + v.gainStep;
                }
                float x = float(src[i] * (v.gain * master / 32768.0));
                dst[2 * i] += x;
                dst[2 * i + 1] += x;
            }
        } else {
            // The same fade in one jump: with 100 samples left and a run of 30, the gain moves by
            // 30 steps and 70 remain.
            int64_t ramp = std::min<int64_t>(run, v.fadeLeft);
            v.fadeLeft -= ramp;
            v.gain = v.fadeLeft == 0 ? v.gainTarget : v.gain + v.gainStep * double(ramp);
        }
        v.cursor += run;
        done += run;
    }
    if (!v.loop && v.cursor >= length) v = Voice{};  // its last sample is out: done
}

void Mixer::render(float* out, int frames) {
    for (Voice& v : voices_) {
        if (v.handle == 0 || v.paused) continue;
        step(v, *assets_.sound(v.sound), out, frames, masterFor(v.sound));
    }
}

// The bus gain is looked up at each render and kept out of the voice's own gain, so changing it
// affects voices already playing. A sound never marked as music belongs to the effects.
double Mixer::masterFor(SoundId sound) const {
    const size_t i = size_t(sound.index);
    return i < music_.size() && music_[i] ? musicGain_ : effectsGain_;
}

void Mixer::setMusic(SoundId sound, bool music) {
    if (sound.index < 0) return;
    std::lock_guard guard(lock_);
    if (size_t(sound.index) >= music_.size()) music_.resize(size_t(sound.index) + 1, false);
    music_[size_t(sound.index)] = music;
}

void Mixer::setBusGain(Bus bus, double gain) {
    std::lock_guard guard(lock_);
    (bus == Bus::Music ? musicGain_ : effectsGain_) = std::clamp(gain, 0.0, 1.0);
}

double Mixer::busGain(Bus bus) const {
    std::lock_guard guard(lock_);
    return bus == Bus::Music ? musicGain_ : effectsGain_;
}

void Mixer::hold(bool on) {
    std::lock_guard guard(lock_);
    held_ = on;
}

bool Mixer::held() const {
    std::lock_guard guard(lock_);
    return held_;
}

// Held, the block is silent and the voices stay where they are. Muted, it is silent too, but they
// move on and end as usual.
void Mixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard guard(lock_);
    if (held_) return;
    render(muted_ ? nullptr : out, frames);
    if (!muted_) limit(out, frames);
}

// Keeps the summed voices under the ceiling. The gain drops at once when a peak would exceed it
// and recovers gradually, with a time constant of 0.1 seconds; it carries over between blocks.
// Both channels share it, so the stereo balance holds. A peak of twice the ceiling gives a gain of
// 0.5.
void Mixer::limit(float* out, int frames) {
    constexpr float release = 1.0f / (0.1f * kSampleRate);
    for (float* pair = out; pair < out + 2 * frames; pair += 2) {
        float peak = std::max(std::abs(pair[0]), std::abs(pair[1]));
        limitGain_ += (1 - limitGain_) * release;
        if (peak * limitGain_ > kCeiling) limitGain_ = kCeiling / peak;
        pair[0] *= limitGain_;
        pair[1] *= limitGain_;
    }
}

void Mixer::setMuted(bool m) {
    std::lock_guard guard(lock_);
    muted_ = m;
}

bool Mixer::muted() const {
    std::lock_guard guard(lock_);
    return muted_;
}

// Moves the clocks by the frames' time and leaves a cursor alone while it is within the limit,
// since audio blocks and frames do not advance in step.
void Mixer::followFrames(int64_t samples) {
    for (Voice& v : voices_) {
        if (v.handle == 0 || v.paused) continue;
        const int64_t length = int64_t(assets_.sound(v.sound)->frameCount());
        if (length == 0) continue;
        int64_t drift = v.cursor - v.clock - samples;
        v.clock = v.loop ? (v.clock + samples) % length : std::min(v.clock + samples, length);
        // Takes the shorter way round the loop. With length 1000, a cursor at 10 and a clock
        // arriving at 990 differ by -980, which becomes 20: the cursor is just ahead, not nearly a
        // whole loop behind.
        if (v.loop) drift = ((drift % length) + length + length / 2) % length - length / 2;
        if (std::abs(drift) > kDriftLimit) {
            v.cursor = v.clock;
            ++resyncs_;
        }
    }
}

void Mixer::setFrame(long frame) {
    std::vector<const SoundSamples*> silent;
    {
        std::lock_guard guard(lock_);
        advanceTo(frame);
        silent = fallenSilent();
    }
    // Outside the lock, so that the audio thread never waits on the pages being handed back.
    for (const SoundSamples* s : silent) s->letGo();
}

// A frame number that repeats or goes back moves no voice, but is still taken as the new base.
void Mixer::advanceTo(long frame) {
    // A minute at most, so a jump in the numbering cannot overflow.
    const int64_t samples = std::clamp(frame - frame_, 0L, 3600L) * kSamplesPerFrame;
    frame_ = frame;
    trimLog();
    if (samples == 0) return;
    if (!frameClock_) return followFrames(samples);
    // On the frame clock the frames themselves play the voices, without output, and the clocks
    // copy the cursors, so no drift can arise here.
    render(nullptr, int(samples));
    for (Voice& v : voices_) v.clock = v.cursor;
}

void Mixer::setFrameClock(bool on) {
    std::lock_guard guard(lock_);
    frameClock_ = on;
}

std::vector<SoundLogEntry> Mixer::log() const {
    std::lock_guard guard(lock_);
    return {log_.begin(), log_.end()};
}

// The count is an earlier result of allStarts. With 12 starts now and 9 then, the last 3 entries
// are returned, or fewer if the log has been trimmed since.
std::vector<SoundLogEntry> Mixer::startsSince(long count) const {
    std::lock_guard guard(lock_);
    const size_t fresh = std::min(log_.size(), size_t(std::max(0L, allStarts_ - count)));
    return {log_.end() - long(fresh), log_.end()};
}

long Mixer::starts(const std::string& name) const {
    std::lock_guard guard(lock_);
    auto it = starts_.find(name);
    return it == starts_.end() ? 0 : it->second;
}

long Mixer::allStarts() const {
    std::lock_guard guard(lock_);
    return allStarts_;
}

long Mixer::resyncs() const {
    std::lock_guard guard(lock_);
    return resyncs_;
}

std::vector<VoiceInfo> Mixer::voices() const {
    std::lock_guard guard(lock_);
    std::vector<VoiceInfo> list;
    for (const Voice& v : voices_) {
        if (v.handle == 0) continue;
        const SoundData* s = assets_.sound(v.sound);
        list.push_back({v.handle, s->name, double(v.clock) / s->sampleRate, v.gain, v.paused});
    }
    // Table slots are reused, so order by handle to list voices in the order they started.
    std::sort(list.begin(), list.end(),
              [](const VoiceInfo& a, const VoiceInfo& b) { return a.handle < b.handle; });
    return list;
}

}  // namespace qv
