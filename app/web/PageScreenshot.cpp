// In the page the driver has no renderer of its own to draw with: the browser takes pictures of
// the canvas instead (the page's tests do, through the browser's own screenshot).
#include "app/shared/Screenshot.h"

namespace app {

bool writeScreenshot(const eng::DrawList&, int, int, const std::string&, const std::string&,
                     std::string* error) {
    *error = "in the browser, take the picture of the page instead";
    return false;
}

}  // namespace app
