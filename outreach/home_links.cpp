// The privacy-policy link.
#include "outreach/home_links.h"

#include "outreach/control_pub.h"

namespace kv {

// Shows the link in the frame numbered by the language and opens the advertising controller's
// privacy address, if that controller exists.
void oPrivPolicy::create() {
    StandardButton::create();
    frame = G().idioma;
}

void oPrivPolicy::action() {
    if (const obj_control_pub* pub = game().first<obj_control_pub>())
        game().device().openAddress(pub->privacyAddress());
}

}  // namespace kv
