/*
 * Maps a whole sound file read-only and exposes a checked range of it as 16-bit samples. The
 * object owns the mapping and unmaps it when destroyed, so a view must not outlive it. The paging
 * hints do nothing for samples held in a vector.
 */
#include "runtime/sound_samples.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

namespace qv {

std::shared_ptr<const SoundSamples> SoundSamples::map(const std::string& path, uint64_t offset, size_t count,
                                                      std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return nullptr;
    }
    struct stat st {};
    const bool sized = fstat(fd, &st) == 0;
    const uint64_t bytes = sized ? uint64_t(st.st_size) : 0;
    // Testing offset first keeps the subtraction from wrapping, and halving the remainder avoids
    // overflow in count * 2: 10 bytes at offset 4 hold 3 samples. An even offset keeps the int16_t
    // pointer aligned.
    if (!sized || offset % 2 != 0 || offset > bytes || count > (bytes - offset) / 2) {
        ::close(fd);
        error = "is shorter than its samples";
        return nullptr;
    }
    void* mapping = mmap(nullptr, size_t(bytes), PROT_READ, MAP_PRIVATE, fd, 0);
    // Saved before close, which may overwrite errno.
    const int mapError = errno;
    ::close(fd);  // the mapping keeps the file
    if (mapping == MAP_FAILED) {
        error = std::string("cannot be mapped (") + std::strerror(mapError) + ")";
        return nullptr;
    }
    const auto* first = reinterpret_cast<const int16_t*>(static_cast<const char*>(mapping) + offset);
    // The swapped samples are a copy, so the mapping can go at once.
    if constexpr (std::endian::native == std::endian::big) {
        std::vector<int16_t> swapped(first, first + count);
        for (int16_t& v : swapped) v = int16_t(uint16_t(v) >> 8 | uint16_t(v) << 8);
        munmap(mapping, size_t(bytes));
        return std::make_shared<const SoundSamples>(std::move(swapped));
    }
    return std::shared_ptr<const SoundSamples>(
        new SoundSamples(mapping, size_t(bytes), std::span<const int16_t>(first, count)));
}

SoundSamples::~SoundSamples() {
    if (mapping_) munmap(mapping_, mappedBytes_);
}

void SoundSamples::prefetch() const {
    if (mapping_) madvise(mapping_, mappedBytes_, MADV_WILLNEED);
}

void SoundSamples::letGo() const {
    // The address range stays mapped, so view() remains valid and later reads fault the pages in
    // again.
    if (mapping_) madvise(mapping_, mappedBytes_, MADV_DONTNEED);
}

}  // namespace qv
