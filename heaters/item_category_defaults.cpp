#include "heaters/item_category_defaults.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "texts/lists/selection_lists.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace {

bool valid_category_item(int a) { return vx::flue_items::in_table(a); }

void set_code_with_list_text(TAuswahl& v, int code, std::int32_t listId)
{
    v.Code = code;
    TAuswahl probe;
    probe.Code = code;
    v.Text = f_AuswahlText(probe, TAwlIds{listId});
}

// A fan of the flue system chosen from the catalogue pushes the flue gas as
// a positive-pressure appliance does.
bool pressure_from_appliances() { return f_AnyHeaterPositivePressure() || f_VEVChosen(); }

struct Wall {
    int part;
    int code;
    double thickness; // m
    int inner;
};

// Category codes padded with 0, walls with part 0.
struct CategoryRow {
    int categories[4];
    Wall walls[2];
    bool fuExtra;  // FU and FUPellets 1
    bool nphExtra; // NPH 10
};

// Default shells by category when some heat generator burns solid fuel.
const CategoryRow kSolidFuel[] = {
    {{30001}, {{1, 100, 0.001, 200}}, false, false},
    {{30002}, {{1, 122, 0.03, 200}}, false, false},
    {{31001, 31100}, {{1, 100, 0.001, 200}, {2, 100, 0.001, 210}}, false, false},
    {{31002, 32100}, {{1, 122, 0.03, 200}, {2, 100, 0.001, 210}}, false, false},
    {{36000}, {{2, 112, 0.115, 721}}, true, false},
    {{36001, 37001}, {{1, 100, 0.001, 200}, {2, 112, 0.115, 721}}, false, false},
    {{36002, 37002}, {{1, 122, 0.03, 200}, {2, 112, 0.115, 721}}, false, false},
    {{36100, 37100}, {{1, 112, 0.115, 640}, {2, 112, 0.05, 640}}, false, false},
    {{38000}, {{2, 165, 0.1, 300}}, false, false},
    {{38100}, {{1, 165, 0.1, 300}, {2, 112, 0.05, 640}}, false, false},
    {{39000}, {{2, 112, 0.115, 721}}, true, false},
};

// ... and when none does.
const CategoryRow kOtherFuel[] = {
    {{30001}, {{1, 100, 0.001, 200}}, false, false},
    {{30002}, {{1, 122, 0.03, 200}}, false, false},
    {{31001, 31100}, {{1, 100, 0.001, 200}, {2, 100, 0.001, 210}}, false, false},
    {{31002, 32100}, {{1, 122, 0.03, 200}, {2, 100, 0.001, 210}}, false, false},
    {{36000}, {{2, 112, 0.115, 721}}, true, true},
    {{36001, 37001}, {{1, 100, 0.001, 200}, {2, 112, 0.115, 640}}, false, false},
    {{36002, 36200, 37002, 37200}, {{1, 100, 0.001, 200}, {2, 112, 0.115, 640}}, false, false},
    {{36100, 37100}, {{1, 112, 0.115, 640}, {2, 112, 0.115, 640}}, false, false},
    {{38000}, {{2, 165, 0.1, 300}}, false, false},
    {{38100}, {{1, 165, 0.1, 300}, {2, 112, 0.115, 640}}, false, false},
};

void set0(TAuswahl& v, int code)
{
    v.Code = code;
    v.State = 0;
}

} // namespace

void P_AKManSetDefaultWall(int a, int part, int wallKind, int code, double thickness, int innerMaterial)
{
    if (!valid_category_item(a) || part < 1 || part > 2) return;
    TAKManE& E = EDaten.AKManE[a];
    const bool applyThickness = f_RealGT(thickness, -1.0);
    if (wallKind >= 0) E.MArt[part].Code = wallKind;
    if (wallKind == 1) {
        TSchichtE& s = E.Schicht(part, 1);
        if (code >= 0) set_code_with_list_text(s.Mat, code, 8512);
        if (applyThickness) s.Dicke.Value = thickness;
        s.Wlz.State = 3;
    } else if (wallKind == 2) {
        TMantelE& m = E.Mantel[part];
        if (code >= 0) set_code_with_list_text(m.Bez, code, f_TextId8510ByRule(f_AKItemKind(a)));
        if (applyThickness) m.Dicke.Value = thickness;
        m.Wdw.State = 3;
    }
    if (innerMaterial >= 0) set_code_with_list_text(E.Schicht(part, 1).Mat, innerMaterial, 8512);
    E.IWRauh[part].State = 3;

    E.Tmax.Value = 673.0;
    if (f_AnyWerzSolidFuel()) {
        E.FU.Code = 1;
        E.Korr.Code = 3;
        E.RussB.Code = 3;
    } else {
        E.FU.Code = 2;
        E.Korr.Code = 2;
        E.RussB.Code = 1;
    }
    if (pressure_from_appliances() && f_PositivePressureOperation()) {
        E.Tmax.Value = 473.0;
        E.NPH.Code = 20;
    } else {
        E.NPH.Code = 10;
    }
    for (TAuswahl* v : {&E.XC, &E.XL, &E.XV, &E.XLMat, &E.XLDicke}) v->Code = -1;
    for (TAuswahl* v : {&E.XOrt, &E.XBrand, &E.XAussen}) v->Text.clear();
}

void P_AKManDefaultsByKategorie(int a, bool resetType)
{
    if (!valid_category_item(a)) return;
    TAKManE& E = EDaten.AKManE[a];
    if (resetType) {
        E.Typ.Code = 0;
        E.Typ.Text.clear();
        E.Typ.State = 0;
    }
    const bool solid = f_AnyWerzSolidFuel();
    if (solid) {
        E.Tmax.Value = 673.0;
        E.Tmax.State = 0;
        set0(E.NPH, 10);
        set0(E.FU, 1);
        set0(E.FUPellets, 1);
        set0(E.RussB, 3);
        set0(E.Korr, 3);
        E.RiSpaMatE.State = 0;
    } else {
        const bool pressure = pressure_from_appliances();
        E.Tmax.Value = pressure ? 473.0 : 673.0;
        E.Tmax.State = 0;
        set0(E.NPH, pressure ? 20 : 10);
        set0(E.FU, 2);
        set0(E.RussB, 1);
        set0(E.Korr, 2);
        set0(E.FUPellets, 1);
        set0(E.RiSpaMatE, f_AirGapMaterialDefault(a));
    }
    const int category = E.Kategorie.Code;
    for (const CategoryRow& row : solid ? std::span<const CategoryRow>(kSolidFuel) : std::span<const CategoryRow>(kOtherFuel)) {
        bool match = false;
        for (int c : row.categories) match = match || (c != 0 && c == category);
        if (!match) continue;
        for (const Wall& w : row.walls)
            if (w.part > 0) P_AKManSetDefaultWall(a, w.part, 2, w.code, w.thickness, w.inner);
        if (row.fuExtra) {
            set0(E.FU, 1);
            set0(E.FUPellets, 1);
        }
        if (row.nphExtra) set0(E.NPH, 10);
        break;
    }
    for (int i = 1; i <= 2; ++i) {
        TQuerschnittE& q = E.QS[i];
        q.QForm.State = 0;
        q.QX.State = 0;
        q.QY.State = 0;
        q.NWBez.Text.clear();
        q.BestellNummer.Text.clear();
    }
}

namespace {

struct FuelClasses {
    std::int32_t FU, Korr, RussB;
};
// The classes P_AKManDefaultsByKategorie gives with and without solid fuel.
constexpr FuelClasses kSolidFuelClasses{1, 3, 3};
constexpr FuelClasses kOtherFuelClasses{2, 2, 1};

bool has_classes(const TAKManE& E, const FuelClasses& c)
{
    return E.FU.Code == c.FU && E.Korr.Code == c.Korr && E.RussB.Code == c.RussB;
}

// The pressure class the category defaults give with and without an
// appliance that pushes its flue gas out under positive pressure.
constexpr std::int32_t kNegativePressureClass = 10; // N1
constexpr std::int32_t kPositivePressureClass = 20; // P1

bool follow_pressure(TAKManE& E, bool positive)
{
    const std::int32_t from = positive ? kNegativePressureClass : kPositivePressureClass;
    if (E.NPH.Code != from) return false;
    E.NPH.Code = positive ? kPositivePressureClass : kNegativePressureClass;
    return true;
}

bool follow_item(int a, bool solid, bool positive)
{
    if (f_AKManHasMakerType(a)) return false;
    TAKManE& E = EDaten.AKManE[a];
    const bool pressure = follow_pressure(E, positive);
    const FuelClasses& from = solid ? kOtherFuelClasses : kSolidFuelClasses;
    const FuelClasses& to = solid ? kSolidFuelClasses : kOtherFuelClasses;
    if (!has_classes(E, from)) return pressure;
    E.FU.Code = to.FU;
    E.Korr.Code = to.Korr;
    E.RussB.Code = to.RussB;
    if (solid) E.FUPellets.Code = 1;
    // The further class stays inside the range corrosion and condensate allow.
    const std::int32_t lo = f_MapTypeKindA(to.Korr, to.FU);
    const std::int32_t hi = f_MapTypeKindB(to.Korr, to.FU);
    if (E.XV.Code >= 0 && E.XV.Code < lo) E.XV.Code = lo;
    else if (E.XV.Code > hi) E.XV.Code = hi;
    return true;
}

} // namespace

int vx::follow_installation_defaults()
{
    const bool solid = f_AnyWerzSolidFuel();
    const bool positive = pressure_from_appliances();
    int changed = 0;
    Arr<std::int32_t, 0, 33> sets{};
    P_ListSManSets(sets);
    for (int i = 0; i <= 33; ++i)
        if (vx::flue_items::chimney(sets[i]) && follow_item(sets[i], solid, positive)) ++changed;
    for (int v = 1; v <= std::clamp<std::int32_t>(EDaten.E2B.VManEN, 0, 62); ++v)
        if (follow_item(v + 33, solid, positive)) ++changed;
    return changed;
}
