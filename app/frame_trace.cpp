// The frame-time trace.
#include "app/frame_trace.h"

#include <cerrno>
#include <cstring>

namespace kv {

namespace {
// Writes frame timings as rows of text: open puts down the header, add appends a row, and close
// reports whether the writing worked. A null file_ means no trace is kept and makes add and close
// do nothing, so the frame loop can call them unconditionally.
long long micros(FrameClock::time_point from, FrameClock::time_point to) {
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

// An hour of frames is about 9 MB of text: written out in pieces that cost
// a fraction of a millisecond each, between frames.
constexpr std::size_t kBuffer = 1 << 18;
}  // namespace

FrameTrace::~FrameTrace() { close(); }

std::string FrameTrace::open(const std::string& path) {
    close();
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return failure(errno);
    std::setvbuf(file_, nullptr, _IOFBF, kBuffer);
    noteFailure(std::fputs("frame screen logic_us draw_us present_us total_us\n", file_) < 0);
    return "";
}

// Whether a write fails in a frame or only when the buffer goes out at the
// close depends on how full the buffer was: the first failure's cause is
// kept so that one cause always reads the same.
void FrameTrace::noteFailure(bool failed) {
    if (failed && firstError_ == 0) firstError_ = errno;
}

std::string FrameTrace::failure(int error) const {
    return "cannot write the frame trace " + path_ + ": " + std::strerror(error);
}

void FrameTrace::add(std::uint64_t frame, const std::string& screen, const FrameMarks& m) {
    if (!file_) return;
    noteFailure(std::fprintf(file_, "%llu %s %lld %lld %lld %lld\n", static_cast<unsigned long long>(frame),
                             screen.empty() ? "-" : screen.c_str(), micros(m.input, m.logic), micros(m.logic, m.drawn),
                             micros(m.drawn, m.presented), micros(m.start, m.presented)) < 0);
}

std::string FrameTrace::close() {
    if (!file_) return "";
    noteFailure(std::fclose(file_) != 0);
    file_ = nullptr;
    const int error = firstError_;
    firstError_ = 0;
    return error == 0 ? "" : failure(error);
}

}  // namespace kv
