#pragma once
// Shows the first input page over the recording backend with one input row
// per given number record, so that routines which act only on a value bound
// to a row of the page shown find one. The rows take list `listId` (0: no
// list) within [low, high]. Build the project before; the destructor closes
// the forms again.
#include "core/values/value_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "shell/startup.h"

#include <cstdint>
#include <vector>

namespace vx::test {

class BoundRows {
public:
    explicit BoundRows(std::vector<TZahl*> records, std::int32_t listId = 0, double low = -1e9, double high = 1e9)
    {
        spec() = {std::move(records), listId, low, high};
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend_);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        for (int p = 1; p <= 179; ++p) P_RegisterPageBuilder(static_cast<std::uint8_t>(p), build);
        P_FillPageTable(true);
        UiVisible = true;
        P_GotoPage(31, false, true);
    }
    ~BoundRows()
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        UiVisible = false;
    }
    BoundRows(const BoundRows&) = delete;
    BoundRows& operator=(const BoundRows&) = delete;

private:
    struct Spec {
        std::vector<TZahl*> Records;
        std::int32_t ListId = 0;
        double Low = 0, High = 0;
    };
    static Spec& spec()
    {
        static Spec s;
        return s;
    }
    static void build(TvxForm& form)
    {
        if (form.PageNo != 31) return;
        for (TZahl* z : spec().Records) {
            TMV* row = form.Rows.take();
            row->P_SetKind('R');
            row->RowKind = 'R';
            row->P_BindValue(TValueRec(z));
            row->ListIds[1] = spec().ListId;
            row->MinValue = row->RangeLow = spec().Low;
            row->MaxValue = row->RangeHigh = spec().High;
            row->RowVisible = row->NameShown = 1;
        }
    }
    vx::widgets::TRecordingBackend backend_;
};

} // namespace vx::test
