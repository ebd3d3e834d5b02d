#pragma once

namespace ember {

// How much of the picture's resolution the world is drawn at. A rasteriser that cannot keep up draws the world smaller
// and scales it up, while the interface stays sharp: a small step at a time, so that no one sees it switch, never below
// two thirds, and back to full once frames are quick again. It holds its scale while frames are near the budget, so
// that the world's sharpness does not breathe with every slow or quick frame.
class ResolutionScale {
public:
    static constexpr float kLowest = 2.0f / 3.0f;
    // Of a 60 Hz frame this leaves the rest to play.
    static constexpr float kBudgetMs = 12;

    // Takes the time the last frame took to draw, the copy to the window included when the world was drawn smaller.
    void Drew(float milliseconds);
    // What the copy of a world drawn smaller to the window costs a frame; a full picture does without it.
    void SetCopyCost(float milliseconds) { copy = milliseconds; }
    float Scale() const { return scale; }

private:
    // What the world of a frame that took `frame` at the present scale would take at full resolution.
    float FullWorld(float frame) const;
    // What such a frame would take with the world at `share`.
    float Predicted(float frame, float share) const;
    void StepTo(float share, bool far);

    // Frame times averaged over a long and a short while.
    float settled = 0;
    float recent = 0;
    float copy = 0;
    float scale = 1;
    int hold = 0;
};

}  // namespace ember
