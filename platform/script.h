// Scripted input for tools and tests: "tap X Y; wait N; press X Y;
// move X Y; release X Y; back; type TEXT; key NAME". A tap presses in one
// frame and releases in the next; wait N lets N frames pass; the others take
// one frame each. `type` types its text as a keyboard would (UTF-8, "type Ü");
// `key` presses and releases enter, delete or back.
#pragma once
#include <string>
#include <vector>

namespace kv {

class Engine;

struct ScriptStep {
    enum Type { Tap, Wait, Press, Move, Release, Back, Type, Key } type = Wait;
    double x = 0, y = 0;
    int frames = 1;
    std::string text;  // what `type` types
    int key = 0;       // the engine key code `key` presses
};

// Parses a script; on a bad command returns false and sets error to a message
// naming the command.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

// Feeds a parsed script to an engine one frame at a time.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}
    // Queues this frame's input; false once the script is over.
    bool feed(Engine& engine);
    bool done() const { return index_ >= steps_.size(); }

private:
    std::vector<ScriptStep> steps_;
    std::size_t index_ = 0;
    int progress_ = 0;  // frames spent on the current step
};

}  // namespace kv
