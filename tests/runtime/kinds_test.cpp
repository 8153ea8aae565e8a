// Looking instances up by kind: each, first and count keep creation order, include derived kinds,
// see instances created while they walk and skip destroyed ones, whenever the kind is first asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/game.hpp"

namespace {

struct Piece : qv::Instance {
    std::string tag;
    explicit Piece(std::string t) : tag(std::move(t)) {}
};
struct Bolt : Piece {
    using Piece::Piece;
    const char* objectName() const override { return "Bolt"; }
};
struct Spark : Piece {
    using Piece::Piece;
    const char* objectName() const override { return "Spark"; }
};
struct Lamp : qv::Object<Lamp> {
    static constexpr const char* kName = "Lamp";
};
// A kind beside Instance, as the overworld's walker hook is.
struct Tagged {
    virtual ~Tagged() = default;
};
struct TaggedLamp : qv::Object<TaggedLamp>, Tagged {
    static constexpr const char* kName = "TaggedLamp";
};

struct Kinds : testing::Test {
    qv::AssetStore assets;
    qv::HeadlessPlatform platform;
    qv::Game game{assets, platform, 1};

    template <class T>
    std::vector<std::string> Tags() {
        std::vector<std::string> out;
        game.each<T>([&](T& p) { out.push_back(p.tag); });
        return out;
    }
};

TEST_F(Kinds, ABaseKindListsItsDerivedKindsInCreationOrder) {
    game.create<Bolt>(0, 0, 0, "b1");
    game.create<Lamp>(0, 0, 0);
    game.create<Spark>(0, 0, 0, "s1");
    game.create<Bolt>(0, 0, 0, "b2");
    EXPECT_EQ(Tags<Piece>(), (std::vector<std::string>{"b1", "s1", "b2"}));
    EXPECT_EQ(Tags<Bolt>(), (std::vector<std::string>{"b1", "b2"}));
    // Asked for once, the lists take in later instances too.
    game.create<Spark>(0, 0, 0, "s2");
    game.create<Bolt>(0, 0, 0, "b3");
    EXPECT_EQ(Tags<Piece>(), (std::vector<std::string>{"b1", "s1", "b2", "s2", "b3"}));
    EXPECT_EQ(Tags<Spark>(), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(game.count<qv::Instance>(), 6);
    EXPECT_EQ(game.count<Lamp>(), 1);
    EXPECT_EQ(game.first<Spark>()->tag, "s1");
}

TEST_F(Kinds, AWalkSeesWhatItCreatesAndSkipsWhatItDestroys) {
    game.create<Bolt>(0, 0, 0, "a");
    Bolt* doomed = game.create<Bolt>(0, 0, 0, "doomed");
    std::vector<std::string> seen;
    game.each<Bolt>([&](Bolt& b) {
        seen.push_back(b.tag);
        if (b.tag == "a") {
            doomed->destroy();
            game.create<Bolt>(0, 0, 0, "born");
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "born"}));
    EXPECT_EQ(game.count<Bolt>(), 2);
    EXPECT_EQ(game.first<Bolt>()->tag, "a");
}

TEST_F(Kinds, TheDeadLeaveEveryListAtTheEndOfAPass) {
    game.addRoom({"Room_A", [](qv::Game& g) {
                      g.create<Bolt>(0, 0, 0, "a");
                      g.create<Spark>(0, 0, 0, "b");
                  }});
    game.startRoom(0);
    EXPECT_EQ(game.count<Piece>(), 2);
    game.first<Bolt>()->destroy();
    game.stepFrame();
    EXPECT_EQ(Tags<Piece>(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(game.first<Bolt>(), nullptr);
    // A room change empties them all; the new room fills them again.
    game.startRoom(0);
    EXPECT_EQ(Tags<Piece>(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(game.instances().size(), 2u);
}

TEST_F(Kinds, AKindBesideInstanceIsFoundToo) {
    game.create<Lamp>(0, 0, 0);
    auto* tagged = game.create<TaggedLamp>(0, 0, 0);
    EXPECT_EQ(game.count<Tagged>(), 1);
    EXPECT_EQ(game.first<Tagged>(), static_cast<Tagged*>(tagged));
}

}  // namespace
