#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/color.h"

namespace ember {

// Pixels in main memory: RGBA, a byte each, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    // Copies `other` with its top left corner at (x, y); what lies outside is dropped.
    void Paste(const Bitmap& other, int x, int y);
    // Creates missing folders. Logs an error and returns false when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace ember
