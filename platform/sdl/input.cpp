// Mouse, touch, key and text events to engine input.
#include "platform/sdl/input.h"

namespace kv::sdl {

int engineKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the phone's back button
            return kKeyBack;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return kKeyEnter;
        // A typing player deletes a letter with Backspace, as in every word
        // game, and must not be thrown out of the level for it.
        case SDLK_BACKSPACE:
        case SDLK_DELETE:
            return kKeyDelete;
        default:
            return 0;
    }
}

bool forwardInput(const SDL_Event& ev, Engine& engine) {
    // With a logical size set, SDL already gives mouse positions in canvas
    // units; a click in a letterbox bar lies off the canvas and the engine
    // ignores it.
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button != SDL_BUTTON_LEFT) return true;
            if (ev.type == SDL_MOUSEBUTTONDOWN)
                engine.pointerPress(ev.button.x, ev.button.y);
            else
                engine.pointerRelease(ev.button.x, ev.button.y);
            return true;
        case SDL_MOUSEMOTION:
            engine.pointerMove(ev.motion.x, ev.motion.y);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int key = engineKey(ev.key.keysym.sym);
            if (key == 0 || ev.key.repeat) return true;
            if (ev.type == SDL_KEYDOWN)
                engine.keyPress(key);
            else
                engine.keyRelease(key);
            return true;
        }
        case SDL_TEXTINPUT:
            // The layout's own letter ("Ü" on a German keyboard), never a key code.
            engine.textInput(ev.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace kv::sdl
