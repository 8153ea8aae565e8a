#include "blades.hpp"

namespace quorvane {

void Obj_Sword::Remove() {
    RemoveHandle(bullet);
    destroy();
}

}  // namespace quorvane
