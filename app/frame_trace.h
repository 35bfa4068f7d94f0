// The frame-time trace: one line per frame with the time its logic, drawing
// and presenting took, written through a large stdio buffer so that keeping
// it costs a frame next to nothing.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace kv {

using FrameClock = std::chrono::steady_clock;

// The instants that divide one frame: its start, the end of reading the
// window's input, of its logic, of its drawing and of its presenting.
struct FrameMarks {
    FrameClock::time_point start, input, logic, drawn, presented;
};

class FrameTrace {
public:
    FrameTrace() = default;
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    // "" when the file is open for writing, else a message naming it.
    std::string open(const std::string& path);
    bool on() const { return file_ != nullptr; }
    // One line: the frame's number, the screen it ended on, and microseconds
    // of logic (the script's input and the game's frame), drawing, presenting
    // and the whole frame (input from the window included).
    void add(std::uint64_t frame, const std::string& screen, const FrameMarks& marks);
    // Writes out what is buffered and closes the file; "" or, if any write
    // failed since open(), the message open() gives for its cause.
    std::string close();

private:
    void noteFailure(bool failed);
    std::string failure(int error) const;

    std::FILE* file_ = nullptr;
    std::string path_;
    int firstError_ = 0;  // errno of the first write that failed since open()
};

}  // namespace kv
