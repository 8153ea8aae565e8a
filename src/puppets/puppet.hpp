#pragma once
// The puppet record: one per boss character on an enemy object. Phase controllers write any field
// at any time; the owning enemy reads them when it draws and clamps alpha in its step. Which fields
// an object reads is listed with the object; a selector value it does not list draws nothing.
#include <functional>

namespace qv {
class FieldVisitor;
}

namespace quorvane {

struct Puppet {
    double x = 0, y = 0;  // the anchor: the ground point between the feet
    double alpha = 1;
    int HeadNum = 0;
    int BodyNum = 0;
    int ShakeMode = 0;

    // Extras, each used by some of the objects only.
    int CapeNum = 0;
    std::function<void(int)> ChangeHead;
    double temp0 = 0, temp1 = 0, temp2 = 0, temp3 = 0;
    bool temp4 = false;
    int IpadNum = 0;
    double Bonex = 0, Boneangle = 0, Bonealpha = 0;
    int LegNum = 0;
    int Hand1Num = 0, Hand2Num = 0;
    double Bone1 = 0, Bone2 = 0;
    int BoneNum = 0;
    int FireNum1 = 0, FireNum2 = 0;
    double Firealpha = 0;
    double OBalpha = 0;
    double Actalpha = 0;
    double Heal1alpha = 0, Heal2alpha = 0;

    void visitFields(qv::FieldVisitor& v) const;
};

// A record at an anchor with the common starting pose (head and body frame 0, mode 0).
inline Puppet PuppetAt(double x, double y, double alpha) {
    Puppet p;
    p.x = x;
    p.y = y;
    p.alpha = alpha;
    return p;
}

}  // namespace quorvane
