// Every caption and dialog text drawn from the interface texts, measured with
// the game's real fonts as it is drawn (after the game's own shrink-to-fit),
// must stay inside its button or panel with a tenth of the art's width free
// on each side, in all seven languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/interface_texts.h"
#include "content/word_tables.h"
#include "options/options_panel.h"
#include "outreach/loading.h"
#include "outreach/review_prompt.h"
#include "platform/sdl/video.h"
#include "puzzle/category_panel.h"
#include "puzzle/chapter_card.h"
#include "puzzle/chapter_celebration.h"
#include "puzzle/clue_hint.h"
#include "puzzle/credits_dialog.h"
#include "puzzle/hint_balloon.h"
#include "puzzle/letter_hints.h"
#include "puzzle/level_pictures.h"
#include "puzzle/replay_button.h"
#include "puzzle/report_dialog.h"
#include "puzzle/win_panel.h"
#include "support/harness.h"
#include "support/lookups.h"
#include "support/shipped_video.h"
#include "widgets/background.h"

namespace kv {
namespace {

// Plays the game into a set of scenes in each language and checks the captions drawn there against
// the art they stand on. scenes() says how to reach a state from a save, and captions() names, by
// scene, the texts to look for and the functions that find their art. For each pairing the test
// starts a new game, enters the scene, draws it into a recording canvas that measures with real
// fonts, and compares the recorded text calls with the art. This array is indexed by the same
// language number the game uses, and its codes appear in failure messages.
const char* const kCodes[kLanguages] = {"en", "es", "pt", "de", "fr", "it", "nl"};

// Records what is drawn like the test canvas, but measures with the real
// fonts, so the game's shrink-to-fit sees the widths a player's screen has.
class RealFontCanvas : public RecordingCanvas {
public:
    // The real canvas is borrowed and must outlive this one. Drawing stays with the recording base
    // class; the override replaces the measuring alone.
    explicit RealFontCanvas(Canvas& real) : real_(real) {}
    TextSize measure(const std::string& s, const TextStyle& style) override { return real_.measure(s, style); }

private:
    Canvas& real_;
};

// Where a text call covers, outline included.
Rect drawnRect(Canvas& real, const DrawCall& c) {
    // The outline widens the box on both sides, scaled with the text. A measured 100 x 20 with
    // outline 2 at scale 0.5 has a pad of 1 and becomes 102 x 22; centred on x 360 it covers 309
    // to 411.
    const TextSize size = real.measure(c.text, c.style);
    const double pad = c.style.outline * c.style.scale;
    const double w = size.width + 2 * pad, h = size.height + 2 * pad;
    const double x1 = c.style.halign == HAlign::Left ? c.x : c.style.halign == HAlign::Right ? c.x - w : c.x - w / 2;
    const double y1 = c.style.valign == VAlign::Top ? c.y : c.style.valign == VAlign::Bottom ? c.y - h : c.y - h / 2;
    return Rect{x1, y1, x1 + w, y1 + h};
}

// The game in a language, on the home screen; Dutch is set as the options
// panel's language grid sets it.
void startIn(test::Harness& h, int lang) {
    // The first frames let the game start up, since the three text tables are used below without a
    // check. The last frames let the timers run, so that scenes open with their texts already in
    // the new language.
    h.frames(3);
    h.state().replay.playIn(lang);
    h.state().player.chooseLanguage(lang);
    h.find<InterfaceTextTable>()->startTimer(InterfaceTextTable::kApplyLanguage, 1);
    h.find<WordTable>()->startTimer(LevelTextTable::kApplyLanguage, 1);
    h.find<ClueTable>()->startTimer(LevelTextTable::kApplyLanguage, 1);
    h.frames(3);
}

void toPuzzle(test::Harness& h) {
    // Jumps straight to the screen instead of playing there from launch as Harness::toPuzzle does,
    // so the language chosen by startIn stays in force.
    h.game().gotoScreen(Screen::puzzle);
    h.frames(1 + 45);
}

void toWinPanel(test::Harness& h) {
    toPuzzle(h);
    h.solve();
    h.frames(1 + seconds(1.5) + 120);
}

// The longest picture credit of all levels, as the info button shows it.
std::string longestCredit(Game& g) {
    // Longest means most bytes, not widest on screen. Equal lengths keep the first one found, so
    // the scene that opens the box and the caption that looks for the text get the same string.
    std::string longest;
    for (int level = 0; level < g.content().levels(); ++level)
        for (int picture = 0; picture < 4; ++picture) {
            std::string text = attributionText(g, 0, picture, level);
            if (text.size() > longest.size()) longest = text;
        }
    return longest;
}

void toReportAnswer(test::Harness& h, bool online) {
    toWinPanel(h);
    // Must be set before the report is sent: it decides whether the box shows text28 (online) or
    // text27 (offline).
    h.device.online = online;
    h.tapAt(*h.find<ReportButton>());
    h.frames(10);
    h.tap(kCentreX, 360);
    h.frames(5);
}

// The name ties a scene to its captions and is compared as text, so both tables must spell it
// alike; a caption whose scene matches no name here is not measured. An empty save starts the game
// without a save file.
struct Scene {
    const char* name;
    std::string save;
    std::function<void(test::Harness&)> enter;  // from the home screen in the language
};

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"home", "", [](test::Harness&) {}},
        {"home, all solved", "[SAVE]\nCAT1=400\n", [](test::Harness&) {}},
        {"chapter screen", "[SAVE]\nCAT1=10\n",
         [](test::Harness& h) {
             // The chapter screen and the game's end open the same screen. The saved count decides
             // the title: 10 gives chapterComplete, 400 gives gameComplete.
             h.game().gotoScreen(Screen::chapterDone);
             h.frames(120);
         }},
        {"game's end", "[SAVE]\nCAT1=400\n",
         [](test::Harness& h) {
             h.game().gotoScreen(Screen::chapterDone);
             h.frames(120);
         }},
        {"options", "",
         [](test::Harness& h) {
             h.tapAt(*h.find<OptionsGear>());
             h.frames(10);
         }},
        {"language grid", "",
         [](test::Harness& h) {
             h.tapAt(*h.find<OptionsGear>());
             h.frames(10);
             h.tapAt(*h.find<LanguagesEntry>());
             h.frames(10);
         }},
        {"categories", "[SAVE]\nCAT1=399\nCAT2=49\nCAT3=50\nCAT4=50\n",
         [](test::Harness& h) {
             // The save covers both kinds of label: CAT1=399 and CAT2=49 show level numbers 400
             // and 50, while CAT3=50 shows text9.
             createCategoryPanel(h.game());
             h.frames(1);
         }},
        {"hint balloon", "",
         [](test::Harness& h) {
             toPuzzle(h);
             // The balloon appears by itself after a wait, so the scene lets frames pass instead
             // of tapping.
             h.frames(seconds(10) + 12);
         }},
        {"credits, none left", "",
         [](test::Harness& h) {
             toPuzzle(h);
             h.frames(seconds(10));
             h.tapAt(*h.find<PaidHintButton>());
             h.frames(12);
         }},
        {"credits, no video", "",
         [](test::Harness& h) {
             toPuzzle(h);
             h.frames(seconds(10));
             h.tapAt(*h.find<PaidHintButton>());
             h.frames(12);
             // This button belongs to the dialog opened by the tap before it, so the frames
             // between them are needed. Accepting replaces text21 with text22.
             h.tapAt(*h.find<CreditsYesButton>());
             h.frames(12);
         }},
        {"credits, total", "[GLOBALES]\ncredits=10\n",
         [](test::Harness& h) {
             toPuzzle(h);
             // Opened directly rather than by a tap. The total shown comes from credits=10 in the
             // save, and the caption expects that same 10 between text20a and text20b.
             openCreditsDialog(h.game(), CreditsQuestion::creditTotal);
             h.frames(12);
         }},
        {"clue", "",
         [](test::Harness& h) {
             toPuzzle(h);
             // The clue button is tapped after thirty seconds of frames, where the paid hint
             // scenes wait ten.
             h.frames(seconds(30));
             h.tapAt(*h.find<ClueButton>());
             h.frames(15);
         }},
        {"win panel", "", toWinPanel},
        {"report dialog", "",
         [](test::Harness& h) {
             toWinPanel(h);
             h.tapAt(*h.find<ReportButton>());
             h.frames(10);
         }},
        {"review prompt", "[GLOBALES]\nreview=10\n", toWinPanel},
        {"review, low rating", "[GLOBALES]\nreview=10\n",
         [](test::Harness& h) {
             toWinPanel(h);
             // One star leads to text41 and five stars to text42, so the two rating scenes differ
             // just in the star tapped.
             h.tapAt(*findRatingStar(h.game(), 1));
             h.frames(20);
         }},
        {"review, high rating", "[GLOBALES]\nreview=10\n",
         [](test::Harness& h) {
             toWinPanel(h);
             h.tapAt(*findRatingStar(h.game(), 5));
             h.frames(20);
         }},
        {"loading", "",
         [](test::Harness& h) {
             h.game().gotoScreen(Screen::moreGames);
             h.frames(3);
         }},
        {"box, report sent", "", [](test::Harness& h) { toReportAnswer(h, true); }},
        {"box, report offline", "", [](test::Harness& h) { toReportAnswer(h, false); }},
        {"box, replay", "",
         [](test::Harness& h) {
             toPuzzle(h);
             // Puts the text straight into a message box, so neither a replay nor its button is
             // needed to measure it.
             h.game().messageBox(interfaceText(h.game(), "text33"));
         }},
        {"box, longest credit", "",
         [](test::Harness& h) {
             toPuzzle(h);
             h.game().messageBox(longestCredit(h.game()));
         }},
    };
    return all;
}

// The art a text stands on: a button's or panel's sprite at its scale.
struct Art {
    // In canvas coordinates, the same as the recorded draw calls it is compared with.
    Rect box;
    std::string name;
};
using Find = std::function<std::optional<Art>(Game&)>;
// A missing element becomes an empty result, which the test reports as a failure naming the
// caption instead of crashing. The box and name are copies and do not depend on the element
// afterwards.
std::optional<Art> artOf(const Element* e) {
    if (!e) return std::nullopt;
    return Art{e->bounds(), e->sprite};
}
// Returns a search to run later, not an element: the caption table is built once, while each scene
// has a game of its own.
template <class T>
Find first() {
    return [](Game& g) { return artOf(g.first<T>()); };
}
Find categoryButton(int category) {
    return [category](Game& g) { return artOf(findCategoryButton(g, category)); };
}
Find reportReason(int number) {
    return [number](Game& g) { return artOf(findReportReason(g, number)); };
}
// A switch of the options panel, or the indicator beside it.
Find optionsSwitch(OptionsSwitch::Setting setting, bool indicator) {
    return [setting, indicator](Game& g) -> std::optional<Art> {
        OptionsSwitch* s = findOptionsSwitch(g, setting);
        // The && binds first, so a missing switch gives null whichever part was asked for. The
        // cast brings both arms to one pointer type.
        const Element* e = s && indicator ? static_cast<const Element*>(s->indicator()) : s;
        if (!e) return std::nullopt;
        return Art{e->bounds(), e->sprite};
    };
}
// The loading word stands on the bare page: the screen is its art.
std::optional<Art> screenArt(Game& g) {
    // The spinner proves that the loading page is up. Without this test the whole screen would
    // count as art on a wrong page too.
    if (!g.first<LoadingSpinner>()) return std::nullopt;
    return Art{Rect{0, 0, kCanvasWidth, kCanvasHeight}, "the screen"};
}

// The chapter screen's title stands on the bare page too.
std::optional<Art> celebrationArt(Game& g) {
    if (!g.first<ChapterCelebration>()) return std::nullopt;
    return Art{Rect{0, 0, kCanvasWidth, kCanvasHeight}, "the screen"};
}

// The message box's panel and its close sign, where the game's look puts them.
Find boxArt(bool sign) {
    return [sign](Game& g) -> std::optional<Art> {
        if (!g.messageBoxOpen()) return std::nullopt;
        const MessageBoxLook& look = g.messageBoxLook();
        const SpriteInfo* s = g.sprites().find(sign ? look.closeSign : look.panel);
        if (!s) return std::nullopt;
        // A sprite is placed by its origin, so its left edge is look.x less originX: at x 240 with
        // origin 200 and width 400 it spans 40 to 440. The panel and the sign share x and differ
        // in y.
        const double x = look.x - s->originX, y = (sign ? look.closeSignY : look.y) - s->originY;
        return Art{Rect{x, y, x + s->width, y + s->height}, s->name};
    };
}

// The art and the text are functions because both depend on the running game: the art on what is
// on screen, the text on the language in force. The text must equal the drawn string exactly.
struct Caption {
    const char* scene;
    const char* key;  // as the failure names it
    Find art;         // the button or panel the text must stay inside
    std::function<std::string(Game&)> text;
    Find clearOf = nullptr;  // art beside the caption that it must not touch
};

// Keeps the pointer, not a copy, so k must outlive the table; the string literals used below do.
std::function<std::string(Game&)> key(const char* k) {
    return [k](Game& g) { return interfaceText(g, k); };
}

// The counter is the number of levels solved and the label names the next one: 399 gives text8
// followed by 400.
std::string levelLabel(Game& g, int counter) { return interfaceText(g, "text8") + std::to_string(counter + 1); }

const std::vector<Caption>& captions() {
    // Several rows may share a scene, which is then entered once per language for all of them. A
    // fifth entry names art beside the caption; the switches use their indicators and the message
    // boxes their close sign.
    static const std::vector<Caption> all = {
        {"home", "text38", first<PlayButton>(), key("text38")},
        {"home, all solved", "text1", first<PlayButton>(), key("text1")},
        {"chapter screen", "text16", first<NextButton>(), key("text16")},
        {"chapter screen", "chapterComplete", celebrationArt, key("chapterComplete")},
        {"game's end", "gameComplete", celebrationArt, key("gameComplete")},
        {"options", "text5", first<OptionsPanelPlate>(), key("text5")},
        {"options", "text3", optionsSwitch(OptionsSwitch::kSound, false), key("text3"),
         optionsSwitch(OptionsSwitch::kSound, true)},
        {"options", "text19", optionsSwitch(OptionsSwitch::kMusic, false), key("text19"),
         optionsSwitch(OptionsSwitch::kMusic, true)},
        {"options", "text4", first<LanguagesEntry>(), key("text4")},
        {"options", "text35", first<ShareEntry>(), key("text35")},
        {"language grid", "text4", first<OptionsPanelPlate>(), key("text4")},
        {"categories", "text7", categoryButton(0), key("text7")},
        {"categories", "text10", categoryButton(1), key("text10")},
        {"categories", "text11", categoryButton(2), key("text11")},
        {"categories", "text12", categoryButton(3), key("text12")},
        {"categories", "text8", categoryButton(0), [](Game& g) { return levelLabel(g, 399); }},
        {"categories", "text8", categoryButton(1), [](Game& g) { return levelLabel(g, 49); }},
        {"categories", "text9", categoryButton(2), key("text9")},
        {"hint balloon", "hintBalloon", first<HintBalloon>(), key("hintBalloon")},
        {"credits, none left", "text21", first<CreditsDialogPanel>(), key("text21")},
        {"credits, no video", "text22", first<CreditsDialogPanel>(), key("text22")},
        {"credits, total", "text20", first<CreditsDialogPanel>(),
         [](Game& g) { return interfaceText(g, "text20a") + "10" + interfaceText(g, "text20b"); }},
        {"clue", "text30", first<CluePopup>(), key("text30")},
        {"win panel", "text31", first<ReplayButton>(), key("text31")},
        {"win panel", "text17", first<ReportButton>(), key("text17")},
        {"win panel", "text16", first<NextButton>(), key("text16")},
        {"report dialog", "text29", first<ReportDialogPanel>(), key("text29")},
        {"report dialog", "text24", reportReason(1), key("text24")},
        {"report dialog", "text25", reportReason(2), key("text25")},
        {"report dialog", "text26", reportReason(3), key("text26")},
        {"review prompt", "text39", first<ReviewPrompt>(), key("text39")},
        {"review prompt", "text40", first<ReviewPrompt>(), key("text40")},
        {"review, low rating", "text41", first<ReviewPrompt>(), key("text41")},
        {"review, high rating", "text42", first<ReviewPrompt>(), key("text42")},
        {"loading", "text6", screenArt, key("text6")},
        {"box, report sent", "text28", boxArt(false), key("text28"), boxArt(true)},
        {"box, report offline", "text27", boxArt(false), key("text27"), boxArt(true)},
        {"box, replay", "text33", boxArt(false), key("text33"), boxArt(true)},
        {"box, longest credit", "credit", boxArt(false), longestCredit, boxArt(true)},
    };
    return all;
}

// Shared edges do not count as overlap: a box ending at x 100 and one starting at x 100 are clear
// of each other.
bool overlaps(const Rect& a, const Rect& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

TEST(CaptionFit, EveryCaptionStaysInsideItsArtWithAMarginInEveryLanguage) {
    // Has to come before the video opens. The last argument 0 keeps a driver already chosen in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    sdl::Video video;
    // open() returns an error text, empty on success. Without real fonts no width below would mean
    // anything, so the test stops here.
    ASSERT_EQ(video.open(test::shippedVideoConfig()), "");
    Canvas& real = video.canvas();
    RealFontCanvas canvas(real);

    int measured = 0;
    for (int lang = 0; lang < kLanguages; ++lang)
        for (const Scene& scene : scenes()) {
            // A new game for each language and scene, so that no save, open dialog or language
            // carries over from the one before.
            test::Harness h(test::HarnessOptions().saved(scene.save));
            startIn(h, lang);
            scene.enter(h);
            canvas.clear(kBlack);
            // Draws into this canvas rather than through h.draw(), whose own canvas would not
            // measure with the real fonts.
            h.game().draw(canvas);
            for (const Caption& c : captions()) {
                if (std::string(c.scene) != scene.name) continue;
                const std::string where = std::string(c.key) + " in " + kCodes[lang] + " (" + scene.name + ")";
                const std::optional<Art> art = c.art(h.game());
                if (!art) {
                    ADD_FAILURE() << where << ": its button or panel is not on screen";
                    continue;
                }
                const std::string text = c.text(h.game());
                const Rect box = art->box;
                // Art 400 wide gives a margin of 40 on each side and leaves 320 for the text.
                const double margin = 0.1 * (box.x2 - box.x1);
                const std::optional<Art> beside = c.clearOf ? c.clearOf(h.game()) : std::nullopt;
                int drawn = 0;
                for (const DrawCall& call : canvas.calls()) {
                    // Only the copies drawn on this art (two buttons may show the same word).
                    const bool onArt = call.x >= box.x1 && call.x <= box.x2 && call.y >= box.y1 && call.y <= box.y2;
                    // The test uses the point the text is anchored at, not the area it covers, so
                    // a caption that spills over the edge is still picked up and measured.
                    if (call.type != DrawCall::Text || call.text != text || !onArt) continue;
                    ++drawn;
                    const Rect r = drawnRect(real, call);
                    std::ostringstream why;
                    why << where << ": \"" << text << "\" covers x " << r.x1 << ".." << r.x2 << ", y " << r.y1 << ".."
                        << r.y2 << " (" << (r.x2 - r.x1) << " wide at scale " << call.style.scale << "); its art "
                        << art->name << " spans x " << box.x1 << ".." << box.x2 << ", y " << box.y1 << ".." << box.y2
                        << ", leaving room for " << (box.x2 - box.x1 - 2 * margin);
                    EXPECT_TRUE(r.x1 >= box.x1 + margin && r.x2 <= box.x2 - margin) << why.str();
                    // A line's box holds the font's leading above and below the letters.
                    const double leading = 0.1 * (r.y2 - r.y1);
                    // The height check has no margin, and a tenth of the line's box may stand out
                    // at top and bottom: a box 30 high may pass each edge by 3.
                    EXPECT_TRUE(r.y1 + leading >= box.y1 && r.y2 - leading <= box.y2) << why.str() << " (height)";
                    if (beside) {
                        EXPECT_FALSE(overlaps(r, beside->box)) << why.str() << " touches " << beside->name;
                    }
                }
                // Without this, a caption that was reworded, split into lines or drawn elsewhere
                // would pass unmeasured.
                EXPECT_GT(drawn, 0) << where << ": \"" << text << "\" was not drawn";
                measured += drawn;
            }
        }
    // Guards against a run in which the loops found nothing to check.
    EXPECT_GT(measured, 0);
}

}  // namespace
}  // namespace kv
