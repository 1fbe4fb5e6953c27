/*
 * Strips one trailing "_L1" or "_L2": "Bun_L1" gives "Bun", while a bare "_L1" is returned whole.
 */
#include "kitchen/CatalogueSprite.h"

std::string itemNameOfPicture(const std::string& picture) {
    for (const char* suffix : {"_L1", "_L2"}) {
        std::string s(suffix);
        if (picture.size() > s.size() &&
            picture.compare(picture.size() - s.size(), s.size(), s) == 0)
            return picture.substr(0, picture.size() - s.size());
    }
    return picture;
}
