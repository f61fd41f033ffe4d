#pragma once
// Shows the first input page over the recording backend with one input row
// per given number record, so that routines which act only on a value bound
// to a row of the page shown find one. The rows take list `listId` (0: no
// list) within [low, high]. Build the project before; the destructor closes
// the forms again. Rows of other kinds are given as (record, kind letter);
// with an own backend of false the forms are made on the backend the test
// installed (the Qt tests).
#include "core/ids/page_ids.h"
#include "core/values/value_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "shell/start/startup.h"

#include <cstdint>
#include <vector>

namespace vx::test {

struct RowSpec {
    TValueRec Rec;
    char Kind = 'R';
};

class BoundRows {
public:
    explicit BoundRows(std::vector<TZahl*> records, std::int32_t listId = 0, double low = -1e9, double high = 1e9)
    {
        std::vector<RowSpec> rows;
        for (TZahl* z : records) rows.push_back({TValueRec(z), 'R'});
        open(std::move(rows), listId, low, high, true);
    }
    explicit BoundRows(std::vector<RowSpec> rows, bool ownBackend = true) { open(std::move(rows), 0, -1e9, 1e9, ownBackend); }
    ~BoundRows()
    {
        vx::reset_forms_state();
        if (own_) vx::widgets::reset_application_state();
        UiVisible = false;
    }
    BoundRows(const BoundRows&) = delete;
    BoundRows& operator=(const BoundRows&) = delete;

    // Row i (0-based) of the page; it becomes the active row.
    TMV& activate(int i)
    {
        TMV& row = CurrentForm->Rows[i + 1];
        P_ActivateElement(CurrentForm, &row);
        return row;
    }

private:
    void open(std::vector<RowSpec> rows, std::int32_t listId, double low, double high, bool ownBackend)
    {
        own_ = ownBackend;
        spec() = {std::move(rows), listId, low, high};
        if (own_) {
            vx::widgets::reset_application_state();
            vx::widgets::set_backend(&backend_);
        }
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        for (int p = 1; p <= 179; ++p) P_RegisterPageBuilder(static_cast<std::uint8_t>(p), build);
        P_FillPageTable(true);
        UiVisible = true;
        P_GotoPage(page_id::Site, false, true);
    }

    struct Spec {
        std::vector<RowSpec> Rows;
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
        if (form.PageNo != page_id::Site) return;
        for (const RowSpec& r : spec().Rows) {
            TMV* row = form.Rows.take();
            row->P_SetKind(r.Kind);
            row->RowKind = r.Kind;
            row->P_BindValue(r.Rec);
            row->ListIds[1] = spec().ListId;
            row->MinValue = row->RangeLow = spec().Low;
            row->MaxValue = row->RangeHigh = spec().High;
            row->RowVisible = row->NameShown = 1;
        }
    }
    vx::widgets::TRecordingBackend backend_;
    bool own_ = true;
};

} // namespace vx::test
