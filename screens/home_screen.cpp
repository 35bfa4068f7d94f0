// What the home screen is built from, in order.
#include "screens/home_screen.h"

#include "core/controllers.h"
#include "screens/puzzle_screen.h"

namespace kv {

void obj_home_play::draw(Canvas& canvas) {
    drawSelf(canvas);
    TextStyle st = engine().textDefaults();
    st.font = "fntTitle";
    st.scale = scale;
    st.outline = 2;
    canvas.text(x, y, "Play", st);
}

void buildHomeScreen(Game& game) {
    game.create<controller_op_setscreen>(0, 0);
    game.create<controller_Map>(0, 0);
    game.create<obj_background>(0, 0);
    game.create<obj_home_play>(290, 700);
}

}  // namespace kv
