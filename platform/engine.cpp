// The frame loop. One frame, in order: replies, timers, keys and typed text, pointer,
// steps, the pending screen change; drawing is a separate call.
#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kv {

namespace {
bool onCanvas(double x, double y) { return x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight; }

class LineWriter : public FieldWriter {
public:
    explicit LineWriter(std::ostream& out) : out_(out) {}
    using FieldWriter::field;
    void field(const char* name, const std::string& value) override {
        out_ << ' ' << name << '=';
        bool quote = value.empty() || value.find_first_of(" \t\"") != std::string::npos;
        if (!quote) {
            out_ << value;
            return;
        }
        out_ << '"';
        for (char c : value) {
            if (c == '"' || c == '\\') out_ << '\\';
            out_ << c;
        }
        out_ << '"';
    }

private:
    std::ostream& out_;
};
}  // namespace

Engine::Engine(Services services) : services_(services) {
    if (!services_.audio) services_.audio = &nullAudio_;
    if (!services_.device) services_.device = &nullDevice_;
    if (!services_.http) services_.http = &nullHttp_;
    if (!services_.ads) services_.ads = &nullAds_;
    if (!services_.save) services_.save = &nullSave_;
    if (!services_.sprites) services_.sprites = &noSprites_;
}

Engine::~Engine() = default;

void Engine::addScreen(std::string name, std::function<void()> build) {
    screens_.push_back(ScreenDef{std::move(name), std::move(build)});
}

void Engine::start() {
    onGameStart();
    buildScreen(0);
}

void Engine::gotoScreen(const std::string& name) {
    for (std::size_t i = 0; i < screens_.size(); ++i)
        if (screens_[i].name == name) {
            change_ = Change::Goto;
            changeTo_ = i;
            return;
        }
    throw std::invalid_argument("no screen named \"" + name + "\"");
}

void Engine::gotoNextScreen() {
    if (screenIndex_ + 1 < screens_.size()) {
        change_ = Change::Goto;
        changeTo_ = screenIndex_ + 1;
    }
}

void Engine::restartScreen() {
    if (change_ == Change::None) {
        change_ = Change::Restart;
        changeTo_ = screenIndex_;
    }
}

void Engine::restartGame() { change_ = Change::RestartGame; }

void Engine::adopt(std::unique_ptr<Element> e, double x, double y, const int* depth) {
    e->engine_ = this;
    e->serial_ = nextSerial_++;
    e->x = x;
    e->y = y;
    if (depth) e->depth = *depth;
    Element* raw = e.get();
    elements_.push_back(std::move(e));
    raw->create();
}

void Engine::buildScreen(std::size_t index) {
    screenIndex_ = index;
    screenName_ = screens_.at(index).name;
    screens_[index].build();
}

std::vector<Element*> Engine::snapshot() const {
    std::vector<Element*> out;
    out.reserve(elements_.size());
    for (auto& e : elements_)
        if (e->alive_) out.push_back(e.get());
    return out;
}

bool Engine::over(const Element* e, double x, double y) const {
    return e->visible && onCanvas(x, y) && e->bounds().contains(x, y);
}

void Engine::purge() {
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(), [](auto& e) { return !e->alive_; }),
                    elements_.end());
}

void Engine::pointerPress(double x, double y) { input_.push_back({InputEvent::Press, x, y, 0, {}}); }
void Engine::pointerRelease(double x, double y) { input_.push_back({InputEvent::Release, x, y, 0, {}}); }
void Engine::pointerMove(double x, double y) { input_.push_back({InputEvent::Move, x, y, 0, {}}); }
void Engine::keyPress(int key) { input_.push_back({InputEvent::KeyDown, 0, 0, key, {}}); }
void Engine::keyRelease(int key) { input_.push_back({InputEvent::KeyUp, 0, 0, key, {}}); }
void Engine::textInput(std::string text) {
    if (!text.empty()) input_.push_back({InputEvent::Text, 0, 0, 0, std::move(text)});
}

void Engine::frame() {
    if (!boxes_.empty()) {
        answerMessageBox();
    } else {
        step();
    }
    // The frame's saves leave as one replacement of the file.
    services_.save->commit();
}

void Engine::step() {
    ++frameNo_;
    deliverReplies();
    runTimers();
    std::deque<InputEvent> events;
    events.swap(input_);
    deliverKeys(events);
    deliverPointer(events);
    deliverLeaveAndHeld();
    runSteps();
    // Only now, after every element has stepped on the old screen.
    applyScreenChange();
}

void Engine::messageBox(std::string text) {
    if (boxes_.empty()) boxPressed_ = false;
    boxes_.push_back(std::move(text));
}

void Engine::answerMessageBox() {
    // Everything that arrived is the box's; none of it is kept for the game.
    // A box closes on a release, never on a press, so that the release of
    // the tap or key that closed it cannot reach the game afterwards; a
    // pointer release counts only for a press made while this box showed,
    // so a finger still down from before the box opened does not close it.
    std::deque<InputEvent> events;
    events.swap(input_);
    for (const InputEvent& ev : events) {
        if (boxes_.empty()) break;
        bool closes = false;
        if (ev.type == InputEvent::Press && onCanvas(ev.x, ev.y)) boxPressed_ = true;
        if (ev.type == InputEvent::Release) {
            down_ = false;
            closes = boxPressed_;
        }
        if (ev.type == InputEvent::KeyUp) closes = ev.key == kKeyEnter || ev.key == kKeyBack;
        if (!closes) continue;
        boxes_.pop_front();
        boxPressed_ = false;
        // One close per frame: the next box shows for at least a frame
        // before anything can close it.
        break;
    }
}

void Engine::deliverReplies() {
    for (const HttpReply& r : services_.http->poll())
        for (Element* e : snapshot())
            if (receives(e)) e->httpReply(r);
    for (const AdEvent& a : services_.ads->poll())
        for (Element* e : snapshot())
            if (receives(e)) e->adEvent(a);
    purge();
}

void Engine::runLater(int frames, std::function<void()> action) {
    if (frames > 0) later_.push_back({frames, std::move(action)});
}

// Those that come due are taken out first, so one added while they run waits
// for the next frame, as a timer started during the timer phase does.
void Engine::runLaterActions() {
    std::vector<std::function<void()>> due;
    for (auto it = later_.begin(); it != later_.end();) {
        if (--it->frames == 0) {
            due.push_back(std::move(it->action));
            it = later_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) action();
}

void Engine::runTimers() {
    runLaterActions();
    // Count every running timer down first, then fire those that reached
    // zero, so a timer started during this phase never fires in it.
    std::vector<Element*> elems = snapshot();
    for (Element* e : elems) {
        if (!e->active) continue;
        for (int n = 0; n < Element::kTimers; ++n)
            if (e->timers_[n] > 0 && --e->timers_[n] == 0) e->due_ |= 1u << n;
    }
    for (Element* e : elems)
        for (int n = 0; n < Element::kTimers; ++n)
            if ((e->due_ & (1u << n)) && receives(e)) {
                e->due_ &= ~(1u << n);
                e->timer(n);
            }
    for (Element* e : elems) e->due_ = 0;
    purge();
}

void Engine::deliverKeys(const std::deque<InputEvent>& events) {
    for (const InputEvent& ev : events) {
        if (!ev.keyPhase()) continue;
        for (Element* e : snapshot())
            if (receives(e)) {
                if (ev.type == InputEvent::KeyDown)
                    e->keyPressed(ev.key);
                else if (ev.type == InputEvent::KeyUp)
                    e->keyReleased(ev.key);
                else
                    e->textTyped(ev.text);
            }
    }
    purge();
}

void Engine::deliverPointer(const std::deque<InputEvent>& events) {
    // A press and its release never share a frame. A quick click delivers
    // both between two frames; handled together, the button under it would
    // never see a frame held down, and buttons that act on being held (the
    // next-screen button) would miss the click. So the release and whatever
    // came after it wait for the next frame.
    bool pressed = false;
    for (auto it = events.begin(); it != events.end(); ++it) {
        const InputEvent& ev = *it;
        if (ev.keyPhase()) continue;
        if (ev.type == InputEvent::Release && pressed) {
            for (auto rest = events.rbegin(); rest.base() != std::next(it); ++rest)
                if (!rest->keyPhase()) input_.push_front(*rest);
            input_.push_front(ev);
            break;
        }
        if (onCanvas(ev.x, ev.y)) {
            px_ = ev.x;
            py_ = ev.y;
        } else {
            px_ = py_ = -1;  // a letterbox bar is no place on the canvas
        }
        if (ev.type == InputEvent::Move) continue;
        bool isPress = ev.type == InputEvent::Press;
        if (!isPress) down_ = false;
        if (px_ < 0) continue;
        if (isPress) down_ = pressed = true;
        std::vector<Element*> now = snapshot();
        for (Element* e : now)
            if (receives(e) && over(e, px_, py_)) isPress ? e->press() : e->release();
        for (Element* e : now)
            if (receives(e)) isPress ? e->pressAnywhere() : e->releaseAnywhere();
        purge();
    }
}

void Engine::deliverLeaveAndHeld() {
    for (Element* e : snapshot()) {
        if (!receives(e)) continue;
        bool nowOver = over(e, px_, py_);
        if (e->hovered_ && !nowOver) e->leave();
        e->hovered_ = nowOver;
    }
    purge();
    if (!down_) return;
    std::vector<Element*> now = snapshot();
    for (Element* e : now)
        if (receives(e) && over(e, px_, py_)) e->held();
    for (Element* e : now)
        if (receives(e)) e->heldAnywhere();
    purge();
}

void Engine::runSteps() {
    for (Element* e : snapshot())
        if (receives(e)) e->step();
    purge();
}

void Engine::applyScreenChange() {
    Change change = change_;
    change_ = Change::None;
    switch (change) {
        case Change::None:
            return;
        case Change::Goto:
        case Change::Restart:
            for (auto& e : elements_)
                if (!e->persistent) e->alive_ = false;
            purge();
            for (auto& e : elements_) e->hovered_ = false;
            buildScreen(changeTo_);
            return;
        case Change::RestartGame:
            for (auto& e : elements_) e->alive_ = false;
            purge();
            later_.clear();
            down_ = false;
            onGameStart();
            buildScreen(0);
            return;
    }
}

void Engine::draw(Canvas& canvas) {
    for (const Prefetch& p : prefetch_) canvas.prefetch(p.sprite, p.frame, p.scale);
    prefetch_.clear();
    std::vector<Element*> order;
    for (auto& e : elements_)
        if (e->alive_ && e->active && e->visible) order.push_back(e.get());
    std::stable_sort(order.begin(), order.end(), [](Element* a, Element* b) { return a->depth > b->depth; });
    for (Element* e : order) e->draw(canvas);
    if (!boxes_.empty()) drawMessageBox(canvas, boxes_.front(), boxLook_);
}

void Engine::dumpElements(std::ostream& out) const {
    LineWriter w(out);
    for (auto& e : elements_) {
        if (!e->alive_) continue;
        out << e->kind() << " x=" << formatNumber(e->x) << " y=" << formatNumber(e->y) << " depth=" << e->depth;
        if (!e->visible) out << " visible=0";
        if (!e->active) out << " active=0";
        e->describe(w);
        out << '\n';
    }
    for (const std::string& text : boxes_) {
        out << "message_box";
        w.field("text", text);
        out << '\n';
    }
}

}  // namespace kv
