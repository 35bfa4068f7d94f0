// Script parsing and playback.
#include "platform/script.h"

#include <cmath>
#include <sstream>

#include "platform/engine.h"

namespace kv {

namespace {
// Turns a semicolon-separated script into steps and plays them into an engine, one feed() call per
// frame. parseScript checks each command and appends a step carrying the number of frames it
// lasts; feed sends the input of the current step and counts those frames before it moves on. The
// frame count is the link between the two: a tap is one step of two frames, and feed tells its
// press from its release by its progress.
std::string trim(const std::string& s) {
    auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

int keyNamed(const std::string& name) {
    if (name == "enter") return kKeyEnter;
    if (name == "delete") return kKeyDelete;
    if (name == "back") return kKeyBack;
    return 0;
}
}  // namespace

// Steps are appended, not replaced, and those read before a bad command stay: "tap 1 2; jump"
// returns false with the tap already in `steps`.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    std::stringstream all(text);
    std::string command;
    while (std::getline(all, command, ';')) {
        command = trim(command);
        // Lets a script end in ';' or hold blank commands.
        if (command.empty()) continue;
        std::istringstream in(command);
        std::string verb;
        in >> verb;
        ScriptStep s;
        bool ok = true;
        if (verb == "tap" || verb == "press" || verb == "move" || verb == "release") {
            s.type = verb == "tap"     ? ScriptStep::Tap
                     : verb == "press" ? ScriptStep::Press
                     : verb == "move"  ? ScriptStep::Move
                                       : ScriptStep::Release;
            ok = static_cast<bool>(in >> s.x >> s.y) && std::isfinite(s.x) && std::isfinite(s.y);
            s.frames = s.type == ScriptStep::Tap ? 2 : 1;
        } else if (verb == "wait") {
            s.type = ScriptStep::Wait;
            ok = static_cast<bool>(in >> s.frames) && s.frames >= 0 && s.frames <= 1000000;
        } else if (verb == "back") {
            s.type = ScriptStep::Back;
        } else if (verb == "type") {
            // The rest of the command, as typed; a ';' ends it.
            s.type = ScriptStep::Type;
            std::string rest;
            // Takes everything after the verb, inner spaces included, and leaves nothing for the
            // check on extra words below.
            std::getline(in, rest);
            s.text = trim(rest);
            ok = !s.text.empty();
        } else if (verb == "key") {
            s.type = ScriptStep::Key;
            std::string name;
            in >> name;
            s.key = keyNamed(name);
            // keyNamed gives 0 for a name it does not know.
            ok = s.key != 0;
        } else {
            ok = false;
        }
        std::string extra;
        // A leftover word is an error too, so "tap 1 2 3" and "back now" are refused.
        if (!ok || (in >> extra)) {
            error = "bad script command \"" + command + "\"";
            return false;
        }
        // "wait 0" is valid but adds no step; feed would spend a frame on it.
        if (s.frames > 0) steps.push_back(s);
    }
    return true;
}

bool ScriptPlayer::feed(Engine& engine) {
    // The call that plays the last frame still returns true; the one after it returns false.
    if (done()) return false;
    const ScriptStep& s = steps_[index_];
    switch (s.type) {
        case ScriptStep::Tap:
            if (progress_ == 0) {
                engine.pointerMove(s.x, s.y);
                engine.pointerPress(s.x, s.y);
            } else {
                engine.pointerRelease(s.x, s.y);
            }
            break;
        case ScriptStep::Press:
            engine.pointerMove(s.x, s.y);
            engine.pointerPress(s.x, s.y);
            break;
        case ScriptStep::Move:
            engine.pointerMove(s.x, s.y);
            break;
        case ScriptStep::Release:
            engine.pointerMove(s.x, s.y);
            engine.pointerRelease(s.x, s.y);
            break;
        case ScriptStep::Back:
            engine.keyPress(kKeyBack);
            engine.keyRelease(kKeyBack);
            break;
        case ScriptStep::Type:
            engine.textInput(s.text);
            break;
        case ScriptStep::Key:
            engine.keyPress(s.key);
            engine.keyRelease(s.key);
            break;
        case ScriptStep::Wait:
            break;
    }
    // A tap has frames = 2: the first call leaves progress_ at 1 and stays, the second reaches 2
    // and goes to the next step.
    if (++progress_ >= s.frames) {
        ++index_;
        progress_ = 0;
    }
    return true;
}

}  // namespace kv
