/*
 * Puts a named picture on an image, or a flat tint when the name is empty or has no art.
 */
#include "rewards/Pictures.h"

#include "engine/Engine.h"

namespace rewards {

void showPicture(eng::Image* image, const std::string& picture, eng::Color standIn) {
    if (!image) return;
    // Read first because both branches overwrite the whole colour, alpha included.
    const float alpha = image->color.a;
    if (!picture.empty() && eng::engine().resources().pictureExists(picture)) {
        image->sprite = picture;
        image->color = eng::Color{};
    } else {
        image->sprite.clear();
        image->color = standIn;
    }
    image->color.a = alpha;
}

}  // namespace rewards
