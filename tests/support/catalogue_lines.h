#pragma once
// Test support: catalogue lines of the bundled data sources, the
// distribution of a chosen line's fields over the governed value records
// through the selection row's own routine, and a heat generator's type
// chosen from the catalogue as its page chooses it.
#include "core/numbers/number_text.h"
#include "core/text/text_helpers.h"
#include "core/records/working_records.h"
#include "chimney/product_upkeep.h"
#include "heaters/heater_takeover.h"
#include "heaters/item_product_takeover.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/value_takeover.h"
#include "shell/project/current_items.h"
#include "support/project_builder.h"
#include "texts/lists/element_lists.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vx::test {

// The line of data/catalogues/<file> in block #<block> whose first field is `row`.
inline std::string catalogue_line(const std::string& file, const std::string& block, int row)
{
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/data/catalogues/" + file, std::ios::binary);
    std::string line;
    bool inBlock = false;
    const std::string head = std::to_string(row) + ";";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '#') inBlock = line.rfind("#" + block, 0) == 0;
        else if (inBlock && line.rfind(head, 0) == 0) return line;
    }
    throw std::runtime_error("no catalogue row " + block + "/" + std::to_string(row));
}

// Fields from `first` (1-based) on go to the slots of the table in order,
// through the routine with which a selection row spreads the line it was
// given (state 21 for a product list, else 5).
inline void apply_catalogue_line(const std::string& line, int first, const AKFieldTable& fields, bool productList)
{
    std::string rest = line;
    for (int i = 1; i < first; ++i) f_CutToken(rest, ";");
    P_SpreadCatalogueLine(fields, rest, productList);
}

// Heat generator w (a data set) with line `row` of the catalogue's heat
// generator list `block` chosen as its type on the heat-generator page: the
// maker's list gives the type, its row writes the line into the catalogue
// copy WerzH[w], and the page's choice routine takes the copy over into the
// heat generator and derives what follows from it.
inline void choose_heater_type(int w, const std::string& block, int row)
{
    const std::string line = catalogue_line("vbx_WRZ.TXT", block, row);
    // The heat generator lists hold the catalogue's fields from the 11th on.
    constexpr int kFirstCatalogueField = 11;
    AKFieldTable fields;
    P_WerzFieldPtrs(w, fields);
    apply_catalogue_line(line, kFirstCatalogueField, fields, true);
    CurrentWerz = w;
    EDaten.WerzE[w].Typ.Code = row;
    P_WerzTypeChosen();
}

// The generic maker of the bundled catalogues.
inline constexpr std::int32_t kGenericCatalogueMaker = 5;

// Flue product item a (a chimney section or a connecting piece) given line
// `line` of the generic maker's product list as its type in category
// `category`, its flue diameter d (m) typed before: the list's row writes
// the line into the catalogue copy AKManH[a] and the product's take-over
// routine brings it into the item.
inline void choose_flue_product(int a, const std::string& line, std::int32_t category, double d)
{
    TAKManE& p = EDaten.AKManE[a];
    chosen(p.Kategorie, category);
    p.Hersteller = TAuswahl{'A', 21, kGenericCatalogueMaker, "Allgemein"};
    p.UeNaHerNr = TAuswahl{'A', 21, kGenericCatalogueMaker, ""};
    p.Typ = TAuswahl{'A', 21, f_StrToIntDef(f_SemiField(line, 1), 0), f_SemiField(line, 7)};
    const int flue = f_AKManFlueSection(a);
    chosen(p.QS[flue].AlterXY, 1);
    typed(p.QS[flue].QX, d);
    typed(p.QS[flue].QY, d);
    AKFieldTable fields;
    P_AKManFieldPtrs(a, flue, f_AKManOuterSection(a), fields);
    // The product lists hold the catalogue's fields from the 11th on.
    apply_catalogue_line(line, 11, fields, true);
    P_AKProductTakeOver(a);
}

} // namespace vx::test
