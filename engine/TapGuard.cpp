#include "engine/TapGuard.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace eng {

void TapGuard::OnEnable() {
    shownAt_ = engine().clock().realTime;
}

bool TapGuard::holding() const {
    return isActiveAndEnabled() && engine().clock().realTime - shownAt_ < seconds;
}

bool TapGuard::holdsOff(const GameObject* hit) {
    for (const GameObject* o = hit; o; o = o->parent())
        for (const auto& c : o->components())
            if (const auto* guard = dynamic_cast<const TapGuard*>(c.get());
                guard && guard->holding())
                return true;
    return false;
}

}  // namespace eng
