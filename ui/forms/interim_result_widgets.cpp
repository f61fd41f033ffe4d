#include "ui/forms/interim_result_widgets.h"

#include "platform/widgets/application.h"
#include "ui/forms/form_base.h"
#include "ui/forms/screen_metrics.h"

namespace {

int column_pixels(std::int32_t column) { return column > 1000000 ? column - 1000000 : column * 12; }

void place_label(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible,
                 bool right)
{
    const int lh = f_LineHeight();
    if (TTextLabel* label = form != nullptr ? form->Labels.take() : nullptr) {
        label->SetCaption(text);
        label->Alignment = right ? vx::widgets::TAlignment::Right : vx::widgets::TAlignment::Left;
        const int w = vx::widgets::text_width(label->Font(), text);
        const int x = column_pixels(column);
        label->SetBounds(right ? x - w : x, y, w, lh);
        label->SetVisible(visible);
    }
    y += lh;
}

} // namespace

namespace vx {
TInterimGridCells& grid_cells(const TDGrid& grid) { return gInterimResultWidgets.Grids[&grid]; }
} // namespace vx
