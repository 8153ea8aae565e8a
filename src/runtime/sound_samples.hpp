#pragma once
// Where a sound's samples live. A baked sound's stay in its file, mapped read-only: the system reads
// a page in when the mixer first plays it, and letGo() hands the pages back once the sound is silent,
// so a long music track takes memory only while it plays (the sounds are 59 MB, nearly all of it
// music, of which a window plays one track at a time). A sound made in memory (tests, generated
// content) holds its own.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qv {

class SoundSamples {
public:
    explicit SoundSamples(std::vector<int16_t> samples) : made_(std::move(samples)), view_(made_) {}
    // The count samples (16-bit little-endian) at byte offset of the file at path; null, with the
    // reason in error, when the file cannot be mapped. The file is replaced, never rewritten in place,
    // by the asset builder: a mapped file cut short under a running game would take its pages away.
    static std::shared_ptr<const SoundSamples> map(const std::string& path, uint64_t offset, size_t count,
                                                   std::string& error);
    ~SoundSamples();
    SoundSamples(const SoundSamples&) = delete;
    SoundSamples& operator=(const SoundSamples&) = delete;

    std::span<const int16_t> view() const { return view_; }
    // A mapped sound is about to play: the system starts reading it in now, so that the audio thread
    // does not wait on the disk for its first pages.
    void prefetch() const;
    // A mapped sound fell silent: its pages leave the game's memory until it is played again.
    void letGo() const;

private:
    SoundSamples(void* mapping, size_t bytes, std::span<const int16_t> view)
        : mapping_(mapping), mappedBytes_(bytes), view_(view) {}

    std::vector<int16_t> made_;
    void* mapping_ = nullptr;
    size_t mappedBytes_ = 0;
    std::span<const int16_t> view_;
};

}  // namespace qv
