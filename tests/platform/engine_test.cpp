// The frame contract: timers, the order of pointer events, visibility and
// activity, drawing order, kinds, screens and long-lived elements.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/headless/recording_canvas.h"

namespace kv {
namespace {

// Runs an Engine one frame at a time and checks the exact order in which elements hear events.
// Probe elements append "name.event" to this shared journal, so one comparison covers what
// happened, to whom and in what order. The fixture empties it before each test and starts the
// engine on screen "one", which holds probe a. Pointer and key calls reach the elements only when
// the next frame() runs, and some tests clear the journal between frames to look at a single
// frame.
std::vector<std::string> journal;

class Probe : public Element {
public:
    KV_KIND("Probe")
    explicit Probe(std::string n = "p") : name(std::move(n)) { sprite = "box"; }
    void timer(int n) override { journal.push_back(name + ".timer" + std::to_string(n)); }
    void press() override { journal.push_back(name + ".press"); }
    void release() override { journal.push_back(name + ".release"); }
    void pressAnywhere() override { journal.push_back(name + ".pressAnywhere"); }
    void releaseAnywhere() override { journal.push_back(name + ".releaseAnywhere"); }
    void leave() override { journal.push_back(name + ".leave"); }
    void held() override { journal.push_back(name + ".held"); }
    void keyReleased(int k) override { journal.push_back(name + ".key" + std::to_string(k)); }
    void step() override {
        // Steps are logged on request only; otherwise each frame would add entries and break the
        // tests that compare the whole journal.
        if (logSteps) journal.push_back(name + ".step");
    }
    std::string name;
    bool logSteps = false;
};

class SubProbe : public Probe {
public:
    KV_KIND("SubProbe")
    SubProbe() : Probe("sub") {}
};

// Starts another probe's timer with 1 from inside the timer phase.
class Starter : public Element {
public:
    KV_KIND("Starter")
    void timer(int) override { target->startTimer(0, 1); }
    // Must be set before the timer fires, since timer() dereferences it unchecked.
    Element* target = nullptr;
};

struct EngineFixture : ::testing::Test {
    EngineFixture() {
        journal.clear();
        SpriteInfo box;
        box.name = "box";
        box.width = box.height = 100;
        // The origin is the centre, so an unscaled probe at (100, 100) covers 50 up to 150 on both
        // axes.
        box.originX = box.originY = 50;
        box.frames = {"box.svg"};
        sprites.add(box);
        Services s;
        s.sprites = &sprites;
        engine = std::make_unique<Engine>(s);
        // Runs on each build of the screen, so a is set again when a game restart comes back here.
        engine->addScreen("one", [this] { a = engine->create<Probe>(100, 100, "a"); });
        engine->addScreen("two", [this] { engine->create<Probe>(300, 300, "b"); });
        engine->start();
    }
    // Takes two frames, one for the press and one for the release, so timers running during a tap
    // advance by two.
    void tap(double x, double y) {
        engine->pointerMove(x, y);
        engine->pointerPress(x, y);
        engine->frame();
        engine->pointerRelease(x, y);
        engine->frame();
    }
    // Declared before the engine, which holds a pointer to it, so that it is destroyed after the
    // engine.
    SpriteCatalog sprites;
    std::unique_ptr<Engine> engine;
    // Owned by the engine. Leaving screen "one" destroys the probe unless it is persistent, so
    // don't use this pointer after such a change.
    Probe* a = nullptr;
};

TEST_F(EngineFixture, TimerOfCountNFiresNFramesLaterAndRestartsWhenSetAgain) {
    a->startTimer(3, 2);
    engine->frame();
    EXPECT_TRUE(journal.empty());
    a->startTimer(3, 2);  // restarted: two more frames
    // Without the restart the first count of 2 would run out in this frame.
    engine->frame();
    EXPECT_TRUE(journal.empty());
    engine->frame();
    EXPECT_EQ(journal, std::vector<std::string>{"a.timer3"});
    engine->frame();
    EXPECT_EQ(journal.size(), 1u);  // one-shot
}

TEST_F(EngineFixture, TimerStartedDuringTheTimerPhaseWaitsForTheNextFrame) {
    auto* s = engine->create<Starter>(0, 0);
    auto* late = engine->create<Probe>(0, 0, "late");  // comes after the starter in creation order
    s->target = late;
    s->startTimer(0, 1);
    // The starter's timer fires here and sets the other to 1. If that new timer were counted in
    // the same phase, it would fire in this frame too.
    engine->frame();
    EXPECT_TRUE(journal.empty());
    engine->frame();
    EXPECT_EQ(journal, std::vector<std::string>{"late.timer0"});
}

TEST_F(EngineFixture, ALaterActionIsCountedAsATimerAndRunsBeforeTheElementsTimers) {
    a->startTimer(0, 2);
    engine->runLater(2, [] { journal.push_back("later"); });
    engine->messageBox("wait");  // the game stands still while it is open
    engine->frame();
    engine->pointerPress(10, 10);
    engine->pointerRelease(10, 10);
    // The click closes the box and is used up by it: a logs no pressAnywhere. Neither this frame
    // nor the one before counts, so both counts of 2 run out two frames later.
    engine->frame();
    EXPECT_FALSE(engine->messageBoxOpen());
    engine->frame();
    EXPECT_TRUE(journal.empty());
    engine->frame();
    // The action comes first although the timer was set before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"later", "a.timer0"}));
    engine->frame();
    EXPECT_EQ(journal.size(), 2u);  // one-shot
}

TEST_F(EngineFixture, ALaterActionAddedByOneWaitsForTheNextFrameAndAGameRestartDropsThem) {
    engine->runLater(1, [this] {
        journal.push_back("first");
        engine->runLater(1, [] { journal.push_back("second"); });
    });
    engine->frame();
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    engine->frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    engine->runLater(2, [] { journal.push_back("dropped"); });
    engine->restartGame();
    engine->frame();
    // The second frame is when the dropped action would have run.
    engine->frame();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(EngineFixture, PressGoesToTheElementBeforeAnywhereAndOnlyInsideIt) {
    auto* b = engine->create<Probe>(400, 400, "b");
    (void)b;
    // Inside a (50 to 150) but outside b (350 to 450), so b hears only the anywhere events.
    tap(120, 130);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.press", "a.pressAnywhere", "b.pressAnywhere", "a.held", "a.release",
                                                 "a.releaseAnywhere", "b.releaseAnywhere"}));
}

TEST_F(EngineFixture, HitBoxIsTheScaledImageAroundThePosition) {
    a->scale = 0.5;  // 50 x 50 around (100, 100)
    struct Case {
        double x, y;
        // At half scale the box runs from 75 up to but not including 125: 75 hits, 125 misses. The
        // point (100, 60) would hit the unscaled image.
        bool hit;
    } cases[] = {{75, 75, true}, {124.9, 124.9, true}, {125, 100, false}, {74.9, 100, false}, {100, 60, false}};
    for (const auto& c : cases) {
        journal.clear();
        engine->pointerPress(c.x, c.y);
        engine->frame();
        engine->pointerRelease(c.x, c.y);
        engine->frame();
        // Searches for the one entry because a press that misses still logs a.pressAnywhere.
        bool pressed = std::find(journal.begin(), journal.end(), "a.press") != journal.end();
        EXPECT_EQ(pressed, c.hit) << c.x << "," << c.y;
    }
}

TEST_F(EngineFixture, HiddenElementsHearOnlyAnywhereEventsInactiveOnesNothing) {
    a->visible = false;
    auto* off = engine->create<Probe>(100, 100, "off");
    off->active = false;
    // Would fire in the first frame of the tap if inactive elements' timers ran.
    off->startTimer(0, 1);
    tap(100, 100);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.pressAnywhere", "a.releaseAnywhere"}));
}

TEST_F(EngineFixture, TimersOfInactiveElementsStandStillUntilTheyAreActiveAgain) {
    a->startTimer(0, 2);
    a->active = false;
    for (int i = 0; i < 3; ++i) engine->frame();
    EXPECT_EQ(a->timerLeft(0), 2);
    a->active = true;
    engine->frame();
    EXPECT_TRUE(journal.empty());
    engine->frame();
    EXPECT_EQ(journal, std::vector<std::string>{"a.timer0"});
}

TEST_F(EngineFixture, LeaveAndHeldFollowThePointer) {
    engine->pointerMove(100, 100);
    engine->pointerPress(100, 100);
    engine->frame();
    journal.clear();
    engine->frame();
    EXPECT_EQ(journal, std::vector<std::string>{"a.held"});
    journal.clear();
    engine->pointerMove(300, 300);
    // The button is still down, but held stops once the pointer is off the element.
    engine->frame();
    EXPECT_EQ(journal, std::vector<std::string>{"a.leave"});
}

TEST_F(EngineFixture, AQuickClickIsHeldForOneFrameBeforeItsRelease) {
    engine->pointerMove(100, 100);
    engine->pointerPress(100, 100);
    engine->pointerRelease(100, 100);
    engine->pointerPress(100, 100);
    // The queued release ends this frame's input, and the second press waits behind it, so the
    // next frame handles both in order.
    engine->frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.press", "a.pressAnywhere", "a.held"}));
    journal.clear();
    engine->frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.release", "a.releaseAnywhere", "a.press", "a.pressAnywhere", "a.held"}));
}

TEST_F(EngineFixture, PointerInALetterboxBarIsOffTheCanvas) {
    engine->pointerPress(-3, 100);
    engine->pointerRelease(kCanvasWidth + 5, 100);
    engine->frame();
    // Even pressAnywhere, which a hears for any press on the canvas, is absent.
    EXPECT_TRUE(journal.empty());
}

TEST_F(EngineFixture, ElementsMadeDuringAPhaseJoinFromTheNextPhaseAndDestroyedOnesHearNoMore) {
    class Spawner : public Probe {
    public:
        void pressAnywhere() override {
            journal.push_back("spawn");
            child = engine().create<Probe>(100, 100, "child");
            child->logSteps = true;
            victim->destroy();
        }
        Probe* child = nullptr;
        Probe* victim = nullptr;
    };
    // Placed far from the pointer so that it gets no press or held of its own.
    auto* s = engine->create<Spawner>(900, 900);
    // Created after the spawner, so its turn for pressAnywhere comes once it is already destroyed;
    // it has heard press by then. The child misses the phase it was made in and starts with held.
    s->victim = engine->create<Probe>(100, 100, "victim");
    engine->pointerPress(100, 100);
    engine->frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.press", "victim.press", "a.pressAnywhere", "spawn", "a.held",
                                                 "child.held", "child.step"}));
}

TEST_F(EngineFixture, DrawingOrderHigherFirstEqualInCreationOrder) {
    auto* b = engine->create<Probe>(1, 1, "b");
    auto* c = engine->create<Probe>(2, 2, "c");
    a->depth = 5;
    b->depth = -1;
    c->depth = 5;
    RecordingCanvas canvas;
    engine->draw(canvas);
    ASSERT_EQ(canvas.calls().size(), 3u);
    // The x values identify the probes: a and c share depth 5 and keep creation order, then b at
    // -1.
    EXPECT_EQ(canvas.calls()[0].x, 100);
    EXPECT_EQ(canvas.calls()[1].x, 2);
    EXPECT_EQ(canvas.calls()[2].x, 1);
}

TEST_F(EngineFixture, OperationsOnAKindReachKindsBuiltOnIt) {
    engine->create<SubProbe>(0, 0);
    // Counts a and the SubProbe.
    EXPECT_EQ(engine->count<Probe>(), 2);
    EXPECT_EQ(engine->count<SubProbe>(), 1);
    engine->destroyAll<Probe>();
    engine->frame();
    EXPECT_EQ(engine->count<Probe>(), 0);
}

TEST_F(EngineFixture, ScreenChangesKeepLongLivedElementsUntilTheGameRestarts) {
    auto* keep = engine->create<Probe>(0, 0, "keep");
    keep->persistent = true;
    engine->gotoScreen("two");
    EXPECT_EQ(engine->screen(), "one");  // takes effect at the end of the frame
    engine->frame();
    EXPECT_EQ(engine->screen(), "two");
    auto names = [&] {
        std::vector<std::string> out;
        engine->each<Probe>([&](Probe& p) { out.push_back(p.name); });
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"keep", "b"}));
    engine->restartScreen();
    engine->frame();
    // A single b shows that the old one was destroyed before the screen was built again.
    EXPECT_EQ(names(), (std::vector<std::string>{"keep", "b"}));
    engine->restartGame();
    engine->frame();
    EXPECT_EQ(engine->screen(), "one");
    // A game restart removes persistent elements too.
    EXPECT_EQ(names(), (std::vector<std::string>{"a"}));
}

TEST_F(EngineFixture, AScreenChangeWaitsForEveryStepOfTheOldScreen) {
    a->logSteps = true;
    engine->gotoScreen("two");
    engine->frame();
    EXPECT_EQ(journal, std::vector<std::string>{"a.step"});
    EXPECT_EQ(engine->screen(), "two");
    // An unknown screen name is rejected at the call, without waiting for the end of a frame.
    EXPECT_THROW(engine->gotoScreen("three"), std::invalid_argument);
}

TEST_F(EngineFixture, BackKeyAndDumpOfElements) {
    engine->keyRelease(kKeyBack);
    engine->frame();
    EXPECT_EQ(journal, std::vector<std::string>{"a.key8"});
    std::ostringstream out;
    a->depth = -3;
    // Scale is changed from its default to show that the dump leaves it out.
    a->scale = 0.5;
    engine->dumpElements(out);
    EXPECT_EQ(out.str(), "Probe x=100 y=100 depth=-3\n");
}

}  // namespace
}  // namespace kv
