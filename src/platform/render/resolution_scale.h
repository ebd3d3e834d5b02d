#pragma once

namespace ember {

// How much of the picture's resolution the world is drawn at. A rasteriser that cannot keep up draws the world smaller
// and scales it up, while the interface stays sharp: a small step a frame, so that no one sees it switch, never below
// two thirds, and back to full once frames are quick again.
class ResolutionScale {
public:
    static constexpr float kLowest = 2.0f / 3.0f;
    // Of a 60 Hz frame this leaves the rest to play and to the copy to the screen.
    static constexpr float kBudgetMs = 12;

    // Takes the time the last frame took to draw.
    void Drew(float milliseconds);
    float Scale() const { return scale; }

private:
    float smoothed = 0;
    float scale = 1;
};

}  // namespace ember
