#pragma once
// The component pictures of the graphics window. The drawing fills and
// places them; a picture knows what it shows: its kind, the letter of its
// element, and the page (with the element) that a click opens. Kinds the
// rules read: 1 the whole drawing, 7 a chimney section, 9 and 10 a
// connecting piece, 13 a heat generator, 14 an installation room (its
// element is the room number).
#include "platform/widgets/controls.h"

#include <cstdint>

// The panels of the graphics window: plain panels.
class TGrafPanel : public vx::widgets::TPanel {
public:
    using TPanel::TPanel;
};

class TGrafImage : public vx::widgets::TImage {
public:
    explicit TGrafImage(vx::widgets::TControl* parent, std::uint8_t kind = 0);
    std::uint8_t Kind = 0;
    std::int32_t LetterIndex = 0; // position of the element's letter in the digit alphabet
    std::int32_t Page = 0;        // the page a click opens
    std::int32_t Element = 0;     // the element handed to that page

    void Click() override;
    void DblClick() override;
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void DragOver(vx::widgets::TControl& source, vx::widgets::TDragState state, bool& accept) override;
    void DragDrop(vx::widgets::TControl& source, int x, int y) override;
};
