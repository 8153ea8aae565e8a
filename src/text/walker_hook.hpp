#pragma once
// What a [Room:Name] tag needs of the overworld walker: its CanMove switch. The walker object derives
// from this next to its object base, so a text box reaches it through Player.Homo by a cross cast.
namespace quorvane {

// No virtual members: the cast starts from the instance, and the walker's field list covers its bytes.
class WalkerControl {
public:
    bool CanMove = true;
};

}  // namespace quorvane
