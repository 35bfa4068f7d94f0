// The engine: the ordered screens, the live elements and the frame loop.
// One call of frame() advances the game by one frame; nothing here blocks.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/element.h"
#include "platform/http.h"
#include "platform/ini_store.h"
#include "platform/message_box.h"
#include "platform/null_services.h"
#include "platform/random.h"
#include "platform/sprites.h"

namespace kv {

// Key codes the game sees. The back key arrives as code 8 whether it came
// from Escape or the phone's back button; Backspace and Delete both arrive as
// Delete, which takes back the last placed letter. Letters come as typed
// text instead (Engine::textInput), so that the keyboard layout decides them.
enum Key : int {
    kKeyBack = 8,
    kKeyEnter = 13,
    kKeyDelete = 127,
};

// What the engine works with. A service left out is stood in for by one that
// does nothing (no sound, no network, no file, no sprites).
struct Services {
    Audio* audio = nullptr;
    Device* device = nullptr;
    Http* http = nullptr;
    AdService* ads = nullptr;
    IniStore* save = nullptr;
    const SpriteCatalog* sprites = nullptr;
};

struct ScreenDef {
    std::string name;
    std::function<void()> build;  // creates the screen's elements in order
};

class Engine {
public:
    explicit Engine(Services services);
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- screens ---
    void addScreen(std::string name, std::function<void()> build);
    // Begins at the first screen; call once after the screens are added.
    void start();
    // Screen changes take effect at the end of the current frame's steps. An
    // unknown name is a fault in the caller: it throws std::invalid_argument.
    void gotoScreen(const std::string& name);
    void gotoNextScreen();
    void restartScreen();
    // Drops every element, long-lived ones too, and begins again at the first screen.
    void restartGame();
    const std::string& screen() const { return screenName_; }
    std::uint64_t frameCount() const { return frameNo_; }

    // --- elements ---
    template <class T, class... Args>
    T* create(double x, double y, Args&&... args) {
        auto e = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = e.get();
        adopt(std::move(e), x, y, nullptr);
        return raw;
    }
    // Creates with a drawing order set before the element's creation event.
    template <class T, class... Args>
    T* createAt(double x, double y, int depth, Args&&... args) {
        auto e = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = e.get();
        adopt(std::move(e), x, y, &depth);
        return raw;
    }
    template <class T>
    T* first() {
        for (auto& e : elements_)
            if (e->alive_)
                if (auto* t = dynamic_cast<T*>(e.get())) return t;
        return nullptr;
    }
    template <class T>
    const T* first() const {
        return const_cast<Engine*>(this)->first<T>();
    }
    // The first live element of kind T that `holds` accepts, in creation order.
    template <class T, class Pred>
    T* first(Pred holds) {
        for (auto& e : elements_)
            if (e->alive_)
                if (auto* t = dynamic_cast<T*>(e.get()); t && holds(*t)) return t;
        return nullptr;
    }
    template <class T>
    int count() const {
        int n = 0;
        each<T>([&](const T&) { ++n; });
        return n;
    }
    // Calls fn for every live element of kind T (kinds built on it included),
    // in creation order, over the elements that exist when the call begins.
    template <class T, class Fn>
    void each(Fn fn) {
        std::vector<T*> found;
        for (auto& e : elements_)
            if (e->alive_)
                if (auto* t = dynamic_cast<T*>(e.get())) found.push_back(t);
        for (T* t : found)
            if (t->alive_) fn(*t);
    }
    template <class T, class Fn>
    void each(Fn fn) const {
        const_cast<Engine*>(this)->each<T>([&](const T& t) { fn(t); });
    }
    template <class T>
    void destroyAll() {
        each<T>([](T& t) { t.destroy(); });
    }

    // --- actions of the game's own, outlasting any element ---
    // Runs `action` `frames` frames from now (1: in the next frame), counted
    // as timers are and at the start of the timer phase, before any element's
    // timer; frames <= 0 runs nothing. A game restart drops those waiting.
    void runLater(int frames, std::function<void()> action);

    // --- input, queued by the backend, handled in the next frame ---
    void pointerPress(double x, double y);
    void pointerRelease(double x, double y);
    void pointerMove(double x, double y);
    void keyPress(int key);
    void keyRelease(int key);
    // Text typed at a keyboard, UTF-8, as the keyboard layout made it; handed
    // out in the key phase, in order with the keys.
    void textInput(std::string text);
    double pointerX() const { return px_; }
    double pointerY() const { return py_; }

    // --- the frame ---
    void frame();
    // Draws the live, visible elements by drawing order, after handing the
    // canvas the pictures asked to be decoded ahead.
    void draw(Canvas& canvas);
    // Asks for a picture to be decoded before it is first drawn.
    void prefetch(const std::string& sprite, int frame, double scale) { prefetch_.push_back({sprite, frame, scale}); }

    // --- message boxes ---
    // A message the player must dismiss, drawn over the game; "#" breaks
    // lines. While a box is open the game stands still: no replies, timers,
    // keys, pointer events or steps reach it, and a tap, Enter or the back key
    // goes to the box and closes it. Boxes asked for while one is open, or
    // several in one frame, follow one after the other.
    void messageBox(std::string text);
    bool messageBoxOpen() const { return !boxes_.empty(); }
    // The open box first, then those waiting.
    const std::deque<std::string>& messageBoxes() const { return boxes_; }
    MessageBoxLook& messageBoxLook() { return boxLook_; }

    // --- services ---
    Audio& audio() { return *services_.audio; }
    Device& device() { return *services_.device; }
    Http& http() { return *services_.http; }
    AdService& ads() { return *services_.ads; }
    IniStore& save() { return *services_.save; }
    const SpriteCatalog& sprites() const { return *services_.sprites; }
    Random& random() { return random_; }
    // The text drawing defaults that elements start from.
    TextStyle& textDefaults() { return textDefaults_; }
    const TextStyle& textDefaults() const { return textDefaults_; }

    // One line per live element: "kind x=... y=... depth=... field=value ...".
    void dumpElements(std::ostream& out) const;

protected:
    // Called at start() and at every game restart, before the first screen is built.
    virtual void onGameStart() {}

private:
    struct InputEvent {
        enum Type { Press, Release, Move, KeyDown, KeyUp, Text } type;
        double x = 0, y = 0;
        int key = 0;
        std::string text;
        bool keyPhase() const { return type == KeyDown || type == KeyUp || type == Text; }
    };

    void adopt(std::unique_ptr<Element> e, double x, double y, const int* depth);
    void buildScreen(std::size_t index);
    std::vector<Element*> snapshot() const;
    bool receives(const Element* e) const { return e->alive_ && e->active; }
    bool over(const Element* e, double x, double y) const;
    void purge();
    // The phases of a frame, in order.
    void deliverReplies();
    void runTimers();
    void runLaterActions();
    void deliverKeys(const std::deque<InputEvent>& events);
    void deliverPointer(const std::deque<InputEvent>& events);
    void deliverLeaveAndHeld();
    void runSteps();
    void applyScreenChange();
    // A frame while a message box is open: only the box hears the input.
    void answerMessageBox();
    void step();  // one frame of the game, with no message box open

    // Stand-ins for services left out.
    NullAudio nullAudio_;
    NullDevice nullDevice_;
    NullHttp nullHttp_;
    NullAds nullAds_;
    IniStore nullSave_;
    SpriteCatalog noSprites_;
    Services services_;
    std::vector<ScreenDef> screens_;
    std::size_t screenIndex_ = 0;
    std::string screenName_;
    std::vector<std::unique_ptr<Element>> elements_;
    std::deque<InputEvent> input_;
    struct LaterAction {
        int frames;
        std::function<void()> action;
    };
    std::vector<LaterAction> later_;
    enum class Change { None, Goto, Restart, RestartGame } change_ = Change::None;
    std::size_t changeTo_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t frameNo_ = 0;
    double px_ = -1, py_ = -1;
    bool down_ = false;
    Random random_;
    TextStyle textDefaults_;
    struct Prefetch {
        std::string sprite;
        int frame;
        double scale;
    };
    std::vector<Prefetch> prefetch_;
    std::deque<std::string> boxes_;
    bool boxPressed_ = false;  // a press began while the open box was showing
    MessageBoxLook boxLook_;
};

}  // namespace kv
