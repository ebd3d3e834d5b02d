#pragma once

#include <chrono>
#include <fstream>
#include <string>

namespace ember {

class Driver;

// Counts what the running world holds, once in so many frames, as one JSON line a count: memory, the frame's cost and
// the live objects of every kind, so that what grows with the time played rather than with the play stands out.
class Census {
public:
    // Empty: counts nothing.
    Census(Driver& driver, const std::string& path, float everySeconds);
    ~Census();
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    // After a frame of play.
    void Frame();
    // The frame time of the one drawn picture since the last count.
    void Drawn(double milliseconds);

private:
    void Write();

    Driver& driver;
    std::ofstream file;
    int everyFrames;
    int frames = 0;
    double stepSeconds = 0;
    double worstStepSeconds = 0;
    double drawnMilliseconds = 0;
    int drawn = 0;
    int written = 0;
    // Every so many lines also name what is held most.
    static constexpr int kNamesEvery = 30;
    static constexpr size_t kNamesShown = 40;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}  // namespace ember
