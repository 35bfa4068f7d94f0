// Command-line parsing.
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "content/content_data.h"
#include "core/settings.h"
#include "platform/script.h"

namespace kv {

// Holds the help text and turns argv into a CommandLine in one pass from left to right. Each
// option either sets a field of a local copy or ends the parse with a message, and the caller's
// struct is written only after the last argument has passed. Scripts and settings get a trial run
// here, because runApp applies them later without looking at the result.
const char* const kUsage =
    "Usage: kelvaro [options]\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --lang xx            play in this language (en es pt de fr it) instead of the device's;\n"
    "                       Dutch is chosen in the game (a device language of nl plays English)\n"
    "  --save-dir DIR       keep save.ini in DIR instead of the per-user data folder\n"
    "  --seed N             fix the random numbers (a whole number 0 to 4294967295)\n"
    "  --script \"...\"       play input: tap X Y; press X Y; move X Y; release X Y; wait N; back;\n"
    "                       type TEXT; key enter|delete|back\n"
    "  --screenshot FILE    after the script, write the screen to FILE (PNG); needs no display\n"
    "  --dump-state         after the script, print the game state and the screen's elements\n"
    "  --realtime           run a headless script at 60 frames a second, so network replies\n"
    "                       arrive as they would for a player\n"
    "  --quit-after-frames N in a window, quit once N frames have been shown (for timing\n"
    "                       start-up)\n"
    "  --setting NAME=VALUE change an outward address, feed server, reported system type or\n"
    "                       advertising identifier (a wrong name lists them)\n";

bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    CommandLine o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i past the value, so the loop does not read it as an option. The numeric flag lets
        // a leading '-' through, so that --seed -5 gets the message about the range. An empty
        // value passes, and callers that cannot use one test for it.
        auto value = [&](std::string& into, bool numeric = false) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            into = argv[++i];
            // A forgotten value would take the next option as a file name or language.
            if (!numeric && !into.empty() && into[0] == '-') {
                error = "option " + arg + " needs a value, not the option \"" + into + "\"";
                return false;
            }
            return true;
        };
        std::string v;
        // The parse goes on after --help, so a bad option behind it still fails.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--lang") {
            if (!value(v)) return false;
            // The size test comes first and guards both index reads. A malformed code such as
            // "deu" stops here; a well-formed one missing from the table gets the list of known
            // codes below.
            if (v.size() != 2 || v[0] < 'a' || v[0] > 'z' || v[1] < 'a' || v[1] > 'z') {
                error = "--lang takes a two-letter language code such as de, not \"" + v + "\"";
                return false;
            }
            std::string known;
            bool isKnown = false;
            for (const char* code : kLanguageColumns) {
                known += std::string(known.empty() ? "" : " ") + code;
                isKnown = isKnown || v == code;
            }
            if (!isKnown) {
                error = "--lang knows " + known + ", not \"" + v + "\"";
                return false;
            }
            o.lang = v;
        } else if (arg == "--save-dir") {
            if (!value(v)) return false;
            // runApp reads an empty saveDir as no option given and would quietly use the default
            // folder.
            if (v.empty()) {
                error = "--save-dir needs a folder";
                return false;
            }
            o.saveDir = v;
        } else if (arg == "--seed") {
            if (!value(v, true)) return false;
            char* end = nullptr;
            // strtoull sets errno on overflow but does not clear it, so an old ERANGE would refuse
            // a good number.
            errno = 0;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps: with 64 bits, -18446744073709551615 would
            // come out as 1. The empty test is needed too, as "" converts to 0 with end at the
            // terminator.
            if (v.empty() || v[0] == '-' || *end != '\0' || errno == ERANGE || n > 0xFFFFFFFFull) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
                return false;
            }
            o.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--quit-after-frames") {
            if (!value(v, true)) return false;
            char* end = nullptr;
            errno = 0;
            long long n = std::strtoll(v.c_str(), &end, 10);
            // Asking for a digit first also refuses "+5" and leading spaces. Zero is refused
            // because the field uses it for never quitting, and the upper bound keeps the cast to
            // int exact.
            if (v.empty() || v[0] < '0' || v[0] > '9' || *end != '\0' || errno == ERANGE || n < 1 || n > 1000000000) {
                error = "--quit-after-frames takes a whole number from 1 to 1000000000, not \"" + v + "\"";
                return false;
            }
            o.quitAfterFrames = static_cast<int>(n);
        } else if (arg == "--script") {
            if (!value(v)) return false;
            // These steps are thrown away: only the text is kept, and runApp parses it again.
            std::vector<ScriptStep> steps;
            if (!parseScript(v, steps, error)) return false;
            o.script = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            // An empty name would leave headless() false and so open a window.
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            o.screenshot = v;
        } else if (arg == "--setting") {
            if (!value(v)) return false;
            auto eq = v.find('=');
            OutreachSettings probe;
            // The split is at the first '=', so a=b=c names a with the value b=c. The probe only
            // tests whether the pair is accepted.
            if (eq == std::string::npos || !probe.set(v.substr(0, eq), v.substr(eq + 1))) {
                error = "--setting takes NAME=VALUE with a known name, not \"" + v +
                        "\" (names: " + OutreachSettings::kNames + ")";
                return false;
            }
            // Repeated settings add up in order, while a repeat of another option with a value
            // replaces the earlier one.
            o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (arg == "--dump-state") {
            o.dumpState = true;
        } else if (arg == "--realtime") {
            o.realtime = true;
        } else {
            // Bare words without dashes end here too, as there are no positional arguments.
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    out = o;
    return true;
}

}  // namespace kv
