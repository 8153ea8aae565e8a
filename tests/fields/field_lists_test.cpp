// Every object lists all of its fields. A field missing from visitFields would escape the state
// dump and the replay checksum, and C++ cannot enumerate a class's members, so the check works on
// storage instead: the fields an object lists, the members it names as unlisted and the run time's
// standard properties must cover every byte of the object but its padding.
//
// Padding is told apart by what the allocator left in it: this program's operator new fills each
// block with a pattern before the constructor runs, and every member with an initialiser is
// written by the constructor (zero-initialisation may clear the lot first). A gap is padding when
// it is shorter than the next member's alignment and holds the pattern or zeros; a word that
// points into the object itself is a reference member (an alias of another field); any other gap
// is a member nobody listed. A member that slipped through as padding (a zero flag before a wider
// field) still shows when the game writes it: the bytes of every gap must keep their first value
// for the whole run. Every object kind the game creates in the runs below is checked, and so are
// the game's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "../core/fixture.hpp"
#include "app/content.hpp"
#include "core/dump.hpp"
#include "core/globals.hpp"
#include "runtime/game.hpp"
#include "waves/backdrop.hpp"

namespace {

constexpr unsigned char kFill = 0xA7;
constexpr uint64_t kMagic = 0x51564649454C4453ull;
constexpr size_t kHeader = 16;  // keeps the block 16-aligned: magic, then the size

void* Allocate(size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    std::memcpy(block, &kMagic, 8);
    std::memcpy(block + 8, &size, 8);
    std::memset(block + kHeader, kFill, size);
    return block + kHeader;
}

void Release(void* p) {
    if (p) std::free(static_cast<unsigned char*>(p) - kHeader);
}

// The size asked for the block that starts at p, or 0 when it did not come from Allocate.
size_t BlockSize(const void* p) {
    const auto* block = static_cast<const unsigned char*>(p) - kHeader;
    uint64_t magic;
    std::memcpy(&magic, block, 8);
    if (magic != kMagic) return 0;
    size_t size;
    std::memcpy(&size, block + 8, 8);
    return size;
}

}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}

namespace quorvane::testing {
namespace {

// The byte ranges of the object that its list reads, with the name of each.
class Coverage : public qv::FieldVisitor {
public:
    struct Span {
        size_t from, to;
        std::string name;
        bool opensRecord = false;  // the first field of a record
    };
    Coverage(const void* object, size_t size) : base_(static_cast<const char*>(object)), size_(size) {}
    std::vector<Span> spans;
    std::multiset<std::string> topNames;

    void storage(const char* name, const void* at, size_t size) override {
        const char* p = static_cast<const char*>(at);
        bool first = std::exchange(recordOpened_, false);
        if (p < base_ || p + size > base_ + size_) return;  // a list's elements, a computed value
        spans.push_back(
            {size_t(p - base_), size_t(p - base_) + size, name ? prefix_ + name : "(unlisted)", first});
    }
    void number(const char* name, double) override { top(name); }
    void integer(const char* name, long long) override { top(name); }
    void flag(const char* name, bool) override { top(name); }
    void text(const char* name, std::string_view) override { top(name); }
    void choice(const char* name, long long, std::string_view) override { top(name); }
    void none(const char* name) override { top(name); }
    void beginList(const char* name, size_t) override { open(name); }
    void beginRecord(const char* name) override {
        open(name);
        recordOpened_ = true;
    }
    void end() override {
        recordOpened_ = false;
        opened_.pop_back();
        prefix_ = opened_.empty() ? "" : opened_.back();
    }

private:
    void top(const char* name) {
        if (opened_.empty()) topNames.insert(name);
    }
    void open(const char* name) {
        top(name);
        opened_.push_back(prefix_ + name + ".");
        prefix_ = opened_.back();
    }
    const char* base_;
    size_t size_;
    std::vector<std::string> opened_;
    std::string prefix_;
    bool recordOpened_ = false;
};

// The alignment a member of this size takes: all of the game's field types align to the largest
// power of two that divides their size, up to 8.
size_t AlignOf(size_t size) {
    size_t a = 1;
    while (a < 8 && size % (a * 2) == 0) a *= 2;
    return a;
}

// One object kind's storage as its list sees it: the bytes no field covers.
struct Layout {
    struct Gap {
        size_t from, to;
    };
    std::vector<Gap> gaps;  // padding, or members no list names; never written after creation
    std::string faults;
};

// An object made through operator new, its field list, and where its virtual table pointer sits
// (nullptr: it has none).
Layout Examine(const void* object, const void* vtable, const std::function<void(qv::FieldVisitor&)>& list) {
    Layout out;
    size_t size = BlockSize(object);
    if (size == 0) return {{}, "not made through operator new"};
    Coverage c(object, size);
    list(c);
    for (const std::string& name : c.topNames)
        if (c.topNames.count(name) > 1 && out.faults.find("'" + name + "'") == std::string::npos)
            out.faults += " the name '" + name + "' is listed twice;";
    std::vector<const Coverage::Span*> owner(size, nullptr);
    for (const Coverage::Span& s : c.spans)
        for (size_t i = s.from; i < s.to; ++i) owner[i] = &s;
    Coverage::Span vptr{0, 0, "(the virtual table)"};
    if (vtable) {
        vptr.from = size_t(static_cast<const char*>(vtable) - static_cast<const char*>(object));
        vptr.to = vptr.from + sizeof(void*);
    }
    for (size_t i = vptr.from; i < vptr.to; ++i) owner[i] = &vptr;
    const auto* bytes = static_cast<const unsigned char*>(object);
    // A reference member is a pointer to another member: an alias of a listed field.
    const Coverage::Span alias{0, 0, "(a reference)"};
    for (size_t i = 0; i + sizeof(void*) <= size; i += alignof(void*)) {
        uintptr_t target;
        std::memcpy(&target, bytes + i, sizeof target);
        bool free = std::none_of(owner.begin() + long(i), owner.begin() + long(i + sizeof target),
                                 [](const Coverage::Span* o) { return o; });
        if (free && target >= uintptr_t(object) && target < uintptr_t(object) + size)
            std::fill(owner.begin() + long(i), owner.begin() + long(i + sizeof target), &alias);
    }
    for (size_t a = 0; a < size;) {
        if (owner[a]) {
            ++a;
            continue;
        }
        size_t b = a;
        while (b < size && !owner[b]) ++b;
        // Padding only fills up to the next member's alignment (a record's may be its widest
        // member's, up to 8), and holds what allocation and zero-initialisation left: the
        // pattern or zeros.
        size_t next = b < size && !owner[b]->opensRecord ? AlignOf(owner[b]->to - owner[b]->from) : 8;
        bool blank = std::all_of(bytes + a, bytes + b, [](unsigned char x) { return x == kFill || x == 0; });
        if (!blank || b - a >= next)
            out.faults += " bytes " + std::to_string(a) + ".." + std::to_string(b) + " of " +
                          std::to_string(size) + " (after " +
                          (a > 0 && owner[a - 1] ? owner[a - 1]->name : "the start") + ", before " +
                          (b < size ? owner[b]->name : "the end") + ") are in no list;";
        out.gaps.push_back({a, b});
        a = b;
    }
    return out;
}

Layout Examine(const qv::Instance& in) {
    return Examine(dynamic_cast<const void*>(&in), &in, [&](qv::FieldVisitor& v) { in.visitAll(v); });
}

// The game's records: one object, listed by visitGlobals.
Layout Examine(const GameRecords& rec) {
    return Examine(&rec, nullptr, [&](qv::FieldVisitor& v) { visitGlobals(v, rec); });
}

std::vector<unsigned char> GapBytes(const void* object, const Layout& layout) {
    const auto* bytes = static_cast<const unsigned char*>(object);
    std::vector<unsigned char> out;
    for (const Layout::Gap& g : layout.gaps) out.insert(out.end(), bytes + g.from, bytes + g.to);
    return out;
}

struct Scenario {
    const char* name;
    LaunchOptions launch;
    bool debug;  // the soul cannot die
    long frames;
    std::vector<std::pair<long, qv::Key>> presses;  // a key pressed at a frame
    void (*act)(long frame) = nullptr;              // what no key of the run brings about
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

struct FieldLists : ::testing::TestWithParam<Scenario> {};

TEST_P(FieldLists, EveryObjectKindListsEveryByteOfItsFields) {
    const Scenario& s = GetParam();
    qv::HeadlessPlatform platform;
    qv::Game game(BakedAssets(), platform, 7);
    std::string error;
    ASSERT_TRUE(installContent(game, s.launch, error)) << error;
    GameRecords& rec = Records(game);
    rec.Debug = s.debug;
    const Layout records = Examine(rec);
    EXPECT_EQ(records.faults, "") << "the game's records";
    const std::vector<unsigned char> recordGaps = GapBytes(&rec, records);
    bool recordsChanged = false;
    std::map<std::type_index, Layout> kinds;
    std::map<int, std::vector<unsigned char>> gapsOf;  // by instance id, as first seen
    std::set<std::type_index> changed;
    for (long f = 1; f <= s.frames; ++f) {
        std::vector<qv::Key> held;
        for (auto [at, key] : s.presses)
            if (at == f) held.push_back(key);
        for (qv::Key k : held) game.input().setKey(k, true);
        if (s.act) s.act(f);
        game.stepFrame();
        for (qv::Key k : held) game.input().setKey(k, false);
        for (const auto& in : game.instances()) {
            if (!in->alive()) continue;
            auto [kind, fresh] = kinds.try_emplace(typeid(*in));
            if (fresh) {
                kind->second = Examine(*in);
                EXPECT_EQ(kind->second.faults, "") << in->objectName() << " (seen at frame " << f << ")";
            }
            // A member no list names shows itself when the game writes it.
            const void* object = dynamic_cast<const void*>(in.get());
            auto [seen, first] = gapsOf.try_emplace(in->id(), GapBytes(object, kind->second));
            if (!first && seen->second != GapBytes(object, kind->second) &&
                changed.insert(kind->first).second)
                ADD_FAILURE() << in->objectName() << ": bytes in no list changed by frame " << f;
        }
        if (!recordsChanged && GapBytes(&rec, records) != recordGaps) {
            recordsChanged = true;
            ADD_FAILURE() << "the game's records: bytes in no list changed by frame " << f;
        }
    }
}

std::vector<std::pair<long, qv::Key>> Every(long step, long from, long to,
                                            std::initializer_list<qv::Key> keys) {
    std::vector<std::pair<long, qv::Key>> out;
    for (long f = from; f <= to; f += step)
        for (qv::Key k : keys) out.push_back({f, k});
    return out;
}

using K = qv::Key;
INSTANTIATE_TEST_SUITE_P(
    Runs, FieldLists,
    ::testing::Values(
        // The whole of phase 2, the player moving now and then.
        Scenario{
            "phase2", {.practice = "p2"}, true, 13200, Every(97, 100, 13000, {K::Left, K::Up, K::Right})},
        // The whole of phase 1.5 and its hand-over into phase 2.
        Scenario{"phase15", {.practice = "p15"}, true, 6900, {}},
        // A phase-2 player that stands still dies: game over, and the restart's title.
        Scenario{"gameover", {.practice = "p2"}, false, 6000, Every(60, 1000, 6000, {K::Z})},
        // The introduction, its hand-over and phase 1, skipped ahead to its ring's contraction.
        Scenario{"phases05and1", {.practice = "p05"}, true, 7200, {{5600, K::C}}},
        Scenario{"title", {}, false, 900, {{600, K::Down}, {610, K::Down}, {620, K::Z}}},
        Scenario{"menus", {.practice = "basics"}, false, 3000, Every(23, 60, 3000, {K::Z, K::Right})},
        // The practice volleys over a backdrop that also streams the other phases' streaks.
        Scenario{"volleys",
                 {.room = "Room_Practice"},
                 true,
                 900,
                 {},
                 [](long f) {
                     if (Obj_BG* bg = CurrentBackdrop(); bg && f == 20) bg->P05 = bg->P15 = true;
                 }},
        // The soul's modes, its shots, shield and platforms, and an extra soul.
        Scenario{"souls",
                 {.room = "Room_SoulPractice"},
                 true,
                 400,
                 {{10, K::Y},
                  {20, K::Z},
                  {21, K::Z},
                  {40, K::G},
                  {60, K::P},
                  {70, K::L},
                  {80, K::B},
                  {90, K::K},
                  {100, K::M},
                  {110, K::T}},
                 [](long f) {
                     if (f == 120) CurrentRecords().Player.MakeExtraSoul(320, 300);
                 }},
        Scenario{"puppets", {.room = "Room_PuppetViewer"}, false, 60, Every(10, 5, 50, {K::Right})},
        // The overworld: the menu's pages, a talk, the save point's text and panel, the green and
        // yellow blocks, then the battle block's encounter.
        Scenario{"overworld",
                 {.room = "Room_OverWorld"},
                 false,
                 400,
                 {{5, K::C},
                  {7, K::Z},
                  {9, K::X},
                  {11, K::Down},
                  {13, K::Z},
                  {15, K::X},
                  {17, K::C},
                  {30, K::Z},
                  {32, K::X},
                  {34, K::Z},
                  {60, K::Z},
                  {62, K::X},
                  {64, K::Z},
                  {66, K::Z},
                  {200, K::X},
                  {202, K::Z}},
                 [](long f) {
                     auto* w = qv::game().find<qv::Instance>(CurrentRecords().Player.Homo);
                     if (!w) return;
                     const std::pair<long, std::pair<double, double>> places[] = {{29, {128, 276}},
                                                                                  {59, {192, 272}},
                                                                                  {199, {448, 281}},
                                                                                  {230, {256, 281}},
                                                                                  {300, {384, 281}}};
                     for (const auto& [at, where] : places)
                         if (f == at) {
                             w->x = where.first;
                             w->y = where.second;
                         }
                 }}),
    [](const ::testing::TestParamInfo<Scenario>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quorvane::testing
