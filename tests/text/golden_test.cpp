// A whole box as a picture: asterisks, colours, Chinese and Latin side by side, "!" and a new line.
#include "../render/helpers.hpp"
#include "text_box_fixture.hpp"

namespace quorvane::testing {
namespace {

using Golden = TextBoxFixture;

TEST_F(Golden, BattleBoxWithColoursAndChinese) {
    CreateText(
        20, 10, 200,
        {"[s]你摆了个非常酷的造型！[n][s]模型对你产生了[color:yellow]共鸣[color:white]! [color:aqua]OK"},
        Font_Dialogue, Snd_Voice, 5);
    Press(qv::Key::X);
    Steps(7);
    EXPECT_TRUE(qv::test::matchesGolden(qv::test::crop(Frame(), 0, 0, 300, 50), "text_box_battle"));
}

}  // namespace
}  // namespace quorvane::testing
