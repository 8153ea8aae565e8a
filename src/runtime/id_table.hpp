#pragma once
// Things by id, where ids are handed out in rising order and never again (the game's instances):
// they sit in pages of consecutive ids, so a lookup is two loads where a hash map's node is a cache
// miss of its own. A page goes with the last of its ids, so a long run keeps only the pages of
// what is still there.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace qv {

template <class T>
class IdTable {
public:
    // id >= 0.
    void put(int id, T* item) {
        const size_t p = page(id);
        if (pages_.size() <= p) pages_.resize(p + 1);
        if (!pages_[p]) pages_[p] = std::make_unique<Page>();
        T*& at = pages_[p]->items[slot(id)];
        if (!at) ++pages_[p]->count;
        at = item;
    }
    // Null for an id never put, erased, or out of range (negative ones included).
    T* get(int id) const {
        const Page* p = pageOf(id);
        return p ? p->items[slot(id)] : nullptr;
    }
    void erase(int id) {
        Page* p = pageOf(id);
        if (!p || !p->items[slot(id)]) return;
        p->items[slot(id)] = nullptr;
        if (--p->count == 0) pages_[page(id)].reset();
    }

private:
    static constexpr int kBits = 10;
    struct Page {
        std::array<T*, size_t(1) << kBits> items{};
        int count = 0;  // items not null
    };
    static size_t page(int id) { return size_t(unsigned(id)) >> kBits; }
    static size_t slot(int id) { return size_t(unsigned(id)) & ((size_t(1) << kBits) - 1); }
    Page* pageOf(int id) const {
        const size_t p = page(id);
        return id >= 0 && p < pages_.size() ? pages_[p].get() : nullptr;
    }

    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace qv
