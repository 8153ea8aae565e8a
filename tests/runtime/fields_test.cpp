// Field lists: what each kind of field becomes in the state dump and on the debug pages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/field_json.hpp"
#include "runtime/field_text.hpp"
#include "runtime/game.hpp"

namespace sample {

// Mood has an enumName overload beside it and Plain has none. That is why Mood::Angry is expected
// as "Angry" and Plain::C as 2.
enum class Mood { Calm, Angry };
std::string_view enumName(Mood m) {
    return m == Mood::Calm ? "Calm" : "Angry";
}
enum class Plain { A, B, C };

struct Pair {
    double x = 0, y = 0;
    void visitFields(qv::FieldVisitor& v) const {
        v.field("x", x);
        v.field("y", y);
    }
};

// The defaults double as expected values in the tests below, so a change here has to be made there
// too.
struct Sample : qv::Object<Sample> {
    static constexpr const char* kName = "Sample";
    double timer = 2.5;
    int Count = 3;
    bool on = true;
    std::string tag = "Yellow";
    qv::Color color = 0xFF00FF;
    Mood mood = Mood::Angry;
    Plain plain = Plain::C;
    std::vector<int> ids{7, 8};
    int pair[2] = {1, 2};
    std::vector<Pair> points{{1, 2}};
    Pair Effects{3, 4};

    // The names are typed by hand and become the keys of the dump, so renaming a member alone
    // leaves the dump as it was. A member left out of this list is not visited.
    void visitFields(qv::FieldVisitor& v) const override {
        v.field("timer", timer);
        v.field("Count", Count);
        v.field("on", on);
        v.field("tag", tag);
        v.field("color", color);
        v.field("mood", mood);
        v.field("plain", plain);
        v.field("ids", ids);
        v.field("pair", pair);
        v.field("points", points);
        v.field("Effects", Effects);
    }
};

}  // namespace sample

namespace {

struct Fields : testing::Test {
    qv::AssetStore assets;
    qv::HeadlessPlatform platform;
    qv::Game game{assets, platform, 1};
    // Members initialise in declaration order. The game takes assets and platform, and s comes
    // from the game, so s has to stay last.
    sample::Sample* s = game.create<sample::Sample>(10, 20, 5);
};

TEST_F(Fields, TheDumpShowsEachFieldUnderItsNameBesideTheStandardProperties) {
    nlohmann::json j = qv::instanceJson(*s);
    EXPECT_EQ(j["object"], "Sample");
    EXPECT_EQ(j["id"], s->id());
    EXPECT_EQ(j["x"], 10);
    EXPECT_EQ(j["depth"], 5);
    EXPECT_TRUE(j["sprite"].is_null());  // no sprite
    EXPECT_EQ(j["blend"], 0xFFFFFF);
    EXPECT_EQ(j["timer"], 2.5);
    // Comparing with 3 would not be enough: nlohmann::json holds 3 and 3.0 equal, and an int has
    // to stay an integer in the dump.
    EXPECT_TRUE(j["Count"].is_number_integer());
    EXPECT_EQ(j["on"], true);
    EXPECT_EQ(j["tag"], "Yellow");
    EXPECT_EQ(j["color"], 0xFF00FF);
    EXPECT_EQ(j["mood"], "Angry");  // by name
    EXPECT_EQ(j["plain"], 2);       // no names: by number
    EXPECT_EQ(j["ids"], nlohmann::json::array({7, 8}));
    EXPECT_EQ(j["pair"], nlohmann::json::array({1, 2}));
    EXPECT_EQ(j["points"][0]["y"], 2);
    EXPECT_EQ(j["Effects"]["x"], 3);
}

TEST_F(Fields, TheDebugPagesShowNumbersFlagsTextsAndNames) {
    s->x = 12.3;
    struct Case {
        const char* name;
        const char* text;
    };
    // A whole number prints without decimals and others with two, so 20 gives "20" and 12.3 gives
    // "12.30". Effects is a record with no single text and gives the same empty string as a name
    // that isn't listed.
    for (Case c : {Case{"x", "12.30"}, Case{"y", "20"}, Case{"timer", "2.50"}, Case{"Count", "3"},
                   Case{"on", "true"}, Case{"tag", "Yellow"}, Case{"mood", "Angry"}, Case{"plain", "2"},
                   Case{"Effects", ""}, Case{"missing", ""}})
        EXPECT_EQ(qv::fieldText(*s, c.name), c.text) << c.name;
}

// Every field the list names reports where it is stored: the layout check relies on it.
TEST_F(Fields, EachListedFieldReportsItsStorage) {
    struct Spans : qv::FieldVisitor {
        std::vector<const void*> at;
        void number(const char*, double) override {}
        void integer(const char*, long long) override {}
        void flag(const char*, bool) override {}
        void text(const char*, std::string_view) override {}
        void choice(const char*, long long, std::string_view) override {}
        void none(const char*) override {}
        void beginList(const char*, size_t) override {}
        void beginRecord(const char*) override {}
        void end() override {}
        void storage(const char*, const void* p, size_t) override { at.push_back(p); }
    } spans;
    s->visitFields(spans);
    // The addresses are only compared, never read through. &Effects.x is also the address of
    // Effects itself, and &pair[0] that of the array, so Effects.y and pair[1] are what show that
    // inner members and elements report one by one.
    for (const void* member : std::initializer_list<const void*>{
             &s->timer, &s->Count, &s->on, &s->tag, &s->color, &s->mood, &s->plain, &s->ids, &s->pair[0],
             &s->pair[1], &s->Effects.x, &s->Effects.y})
        EXPECT_NE(std::find(spans.at.begin(), spans.at.end(), member), spans.at.end());
}

}  // namespace
