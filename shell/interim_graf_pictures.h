#pragma once
// Interim: the pictures of the graphics window as far as the context menu
// reads them (the picture's kind and the element it shows), until the
// graphics window lands here under the same names.
#include "platform/widgets/controls.h"

#include <cstdint>

// Picture kinds: 4 and 7 chimney sections, 9 and 10 connecting-piece
// sections, 8 and 11 nodes, 13 heat generators.
class TGrafPicture : public vx::widgets::TImage {
public:
    using TImage::TImage;
    std::uint8_t PictureKind = 0;
    std::int32_t Element = 0; // letter index of its section, node or heat generator
};
