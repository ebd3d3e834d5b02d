#pragma once

#include "platform/ui/widget.h"

namespace ember {

// Colours the text on its entity from `topColor` at its highest point to `bottomColor` at its lowest.
class TextFontGradient : public ui::MeshEffect {
public:
    void ModifyMesh(std::span<ui::Vertex> vertices) const override;

    Color topColor = kWhite;
    Color bottomColor = kBlack;
};

}  // namespace ember
