// The parts of the header and the summary block that read the project.
#include "calc/calc_service.h"
#include "core/context/core_context.h"
#include "core/files/project_file_format.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "texts/texts_service.h"

#include <algorithm>
#include <string>

std::string f_HeaderProductNumber(char FileKind)
{
    // Stays 0 for kinds without a record and for a current index outside its array; the number is
    // then the bare 1000000.
    std::int32_t code = 0;
    if ((FileKind == '>' || FileKind == '?') && decltype(EDaten.WerzE)::in_range(vx::gCoreContext.currentWerz())) {
        code = EDaten.WerzE[vx::gCoreContext.currentWerz()].Kategorie.Code;
    } else if (FileKind >= '@' && FileKind <= 'C' && decltype(EDaten.AKManE)::in_range(vx::gCoreContext.currentAKItem())) {
        code = EDaten.AKManE[vx::gCoreContext.currentAKItem()].Kategorie.Code;
    }
    // A code of 45 gives "1000045" and one blank. The sum is formed in long long, so a huge stored
    // code cannot overflow it; a result of more than eight digits is cut to keep the header
    // positions.
    std::string number = std::to_string(1000000LL + code);
    number.resize(8, ' ');
    return number;
}

namespace vx {

ProjectSummaryParts project_summary_parts()
{
    ProjectSummaryParts p;
    p.User = vx::gCoreContext.userName();
    p.Tagesdatum = EDaten.AdrE.Tagesdatum.Text;
    // Four addresses with four items each give the 16 texts, address by address, that
    // summary_block writes under "/A/".
    for (int a = 1; a <= 4; ++a) {
        for (int item : {1, 2, 4, 5}) p.AddressItems.push_back(EDaten.AdrE.SubAdresse[a].Item[item].Text);
    }
    p.WerzKindText = vx::text1(f_IsSingleWerz() ? 722 : 1582);
    p.WerzCountText = vx::replace_all_exact(vx::text1(25), "%%", std::to_string(f_WerzCount()));
    // The counts come from the stored record: a damaged file may hold any
    // number, so they are kept within the arrays.
    const int werz_n = std::clamp<int>(EDaten.E2B.WerzEN, 0, 30);
    // A stored count of 50 becomes 30, and one of -3 becomes 0, which skips the loop and leaves
    // the four lists empty.
    for (int i = 1; i <= werz_n; ++i) {
        const TWerzE& w = EDaten.WerzE[i];
        p.WerzKategorie.push_back(w.Kategorie.Text);
        p.WerzHersteller.push_back(w.Hersteller.Text);
        p.WerzTyp.push_back(w.Typ.Text);
        p.WerzBrennstoff.push_back(w.Brennstoff.Text);
    }
    const int scho_n = std::clamp<int>(EDaten.E2B.SManEN, 0, 33);
    for (int i = 1; i <= scho_n; ++i) {
        const int item = f_SchoToAKItem(i);
        // An entry whose item index falls outside the array adds nothing to the three lists, which
        // therefore stay equally long.
        if (!decltype(EDaten.AKManE)::in_range(item)) continue;
        const TAKManE& m = EDaten.AKManE[item];
        p.SchoKategorie.push_back(m.Kategorie.Text);
        p.SchoHersteller.push_back(m.Hersteller.Text);
        p.SchoTyp.push_back(m.Typ.Text);
    }
    // This loop uses no stored count: all 30 networks are looked at and those with code 2 are
    // taken.
    for (int i = 1; i <= 30; ++i) {
        if (EDaten.LvbE[i].Vbrluftnachweis.Code == 2) p.LvbKategorie.push_back(EDaten.LvbE[i].LvbKategorie.Text);
    }
    p.LvbText = vx::text1(2497);
    return p;
}

} // namespace vx
