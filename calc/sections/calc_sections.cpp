#include "calc/sections/calc_sections.h"

#include "air/air_service.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/run_caches.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr std::int32_t kChainSlots = 1360;
constexpr std::int32_t kPathEntries = 135; // the chain builder reads at most these path entries
constexpr std::int32_t kMaxSections = 950;

std::int32_t werz_limit() { return std::clamp(f_WerzCount(), 0, 30); }

using Link = TSectionLink;
// One link per section number 0..950; only 0..SectionCount are read.
using Links = Arr<Link, 0, kMaxSections>;

// The tables are emptied only where the run's sections lie: no clearing of
// the unused slots on every build.
void reset_links(Links& links)
{
    std::fill_n(links.begin(), std::clamp(SectionCount, 0, kMaxSections) + 1, Link{});
}

Link& link_of(Links& links, std::int32_t s)
{
    return links[static_cast<std::size_t>(std::clamp(s, 0, kMaxSections))];
}

void set_neighbours(Links& links, bool air)
{
    for (std::int32_t w = 1; w <= werz_limit(); ++w) {
        const TSectionChainHalf& c = air ? WerzSectionChains[w].Luft : WerzSectionChains[w].Abgas;
        // Slots after the first empty one only write the meaningless record 0.
        for (std::int32_t n = 1; n <= kChainSlots; ++n) {
            Link& l = link_of(links, c.Abschnitte[n]);
            l.Nachher = n < kChainSlots ? c.Abschnitte[n + 1] : 0;
            l.Vorher = n > 1 ? c.Abschnitte[n - 1] : 0;
            if (c.Abschnitte[n] == 0) break;
        }
    }
}

// The highest case a run of this installation can compute or show: a
// single-inlet run computes cases 0..15, a multi-inlet run four per heat
// generator and the four of the whole installation. The cases above it keep
// no record, so the links are not written there (each case written is a
// record of several kilobytes brought into being and cleared on every run).
std::int32_t last_run_case()
{
    if (f_IsEFBCalc()) return 15;
    return std::clamp(4 * f_WerzCount() + 3, 3, 123);
}

bool link_empty(const Link& l)
{
    return l.Item == 0 && l.Vorher == 0 && l.Nachher == 0 && l.AnfRef == 0 && l.EndRef == 0 && l.LuftWeg == 0 &&
           l.SpaltArt == 0 && l.AnfArt == 0 && l.EndArt == 0;
}

void write_links(const Links& links, bool air)
{
    const std::int32_t last = std::clamp(SectionCount, 0, kMaxSections);
    const std::int32_t lastCase = last_run_case();
    // After the last section with a link (on the air side of an
    // installation without air paths: from the first section on) an empty
    // link goes only where storage was kept: a section without storage reads
    // as empty already, and writing would bring storage into being in every
    // case just to hold zeros.
    std::int32_t lastLinked = last;
    while (lastLinked >= 0 && link_empty(links.data[static_cast<std::size_t>(lastLinked)])) --lastLinked;
    for (std::int32_t c = 0; c <= lastCase; ++c) {
        TBer& ber = BDaten.Ber[c];
        auto& sections = air ? ber.LAbschnitt : ber.Abschnitt;
        for (std::int32_t s = 0; s <= last; ++s) {
            if (s > lastLinked && !sections.allocated(s)) continue;
            const Link& l = links.data[static_cast<std::size_t>(s)];
            TAbschnittB& r = sections[s];
            r.Item = l.Item;
            r.Vorher = l.Vorher;
            r.Nachher = l.Nachher;
            r.AnfRef = l.AnfRef;
            r.AnfArt = l.AnfArt;
            r.EndRef = l.EndRef;
            r.EndArt = l.EndArt;
            r.LuftWeg = l.LuftWeg;
            r.SpaltArt = l.SpaltArt;
        }
    }
}

void put_slot(TSectionChainHalf& chain, std::int32_t n, std::int32_t s, char kind, std::int32_t anfRef, char anfArt,
              std::int32_t endRef, char endArt)
{
    chain.Abschnitte[n] = s;
    chain.Arten[n] = kind;
    chain.AnfRef[n] = anfRef;
    chain.AnfArt[n] = anfArt;
    chain.EndRef[n] = endRef;
    chain.EndArt[n] = endArt;
}

void record_slot(Link& l, const TAKItemSection& it, std::int32_t a, const TSectionChainHalf& chain, std::int32_t n)
{
    l.Item = a;
    l.LuftWeg = it.LuftWeg;
    l.SpaltArt = it.SpaltArt;
    l.AnfRef = chain.AnfRef[n];
    l.AnfArt = chain.AnfArt[n];
    l.EndRef = chain.EndRef[n];
    l.EndArt = chain.EndArt[n];
}

bool entry_empty(const TWerzPathHalf& h, std::int32_t j) { return h.Items[j] == 0 && h.Arten[j] == 0; }

// n in 1..kChainSlots (asked for every heat generator's two chains on every
// build: read without the bounds test).
bool slot_empty(const TSectionChainHalf& c, std::int32_t n)
{
    const auto k = static_cast<std::size_t>(n - 1);
    return c.Abschnitte.data[k] == 0 && c.Arten.data[k] == 0 && c.AnfRef.data[k] == 0 && c.AnfArt.data[k] == 0 &&
           c.EndRef.data[k] == 0 && c.EndArt.data[k] == 0;
}

// Empties slots 1..used and any filled slots that follow them (written by
// someone other than the build), so the chain reads as if cleared whole.
void clear_chain(TSectionChainHalf& c, std::int32_t& used)
{
    std::int32_t last = vx::run_caches_on() ? std::clamp(used, 0, kChainSlots) : kChainSlots;
    while (last < kChainSlots && !slot_empty(c, last + 1)) ++last;
    for (std::int32_t n = 1; n <= last; ++n) put_slot(c, n, 0, 0, 0, 0, 0, 0);
    used = 0;
}

} // namespace

std::int32_t vx::section_piece_count(double x)
{
    if (f_IsUndefined(x) || f_RealLE(x, 0.0)) return 1;
    // f_RealToInt saturates: a length of +inf or beyond any piece count gives
    // the largest count instead of an undefined conversion.
    return f_IntMin(f_RealToInt(std::trunc((x - 1e-9) / 1e10)), 2147483646) + 1;
}

void P_SetItemSections(std::int32_t a, std::int32_t& counter, char kind)
{
    if (a < 0 || a > 185) return;
    TAKItemSection& it = AKItemSections[a];
    if (kind == 'L') {
        it.Art = 'L';
        it.Anzahl = 1;
        it.VorNLV = 0;
        it.NachNLV = 0;
        it.Nr[1] = ++counter;
        it.LuftWeg = -1;
        it.SpaltArt = 2; // the duct is taken as a gap whose air flows downwards
        it.Kategorie = 0;
        return;
    }
    it.Art = kind;
    const std::int32_t g = kind == 'S' ? f_SGeoSetOfLetter(a) : f_VGeoSetOfLetter(a - 33);
    if (vx::flue_items::in_table(g)) {
        const TAKGeoE& geo = EDaten.AKGeoE[g];
        it.MitNLV = f_NLVInItem(a) ? 1 : 0;
        if (!it.MitNLV) {
            it.Anzahl = std::min(vx::section_piece_count(geo.L.Value), 10);
            it.VorNLV = 0;
            it.NachNLV = 0;
        } else {
            std::int32_t vor = vx::section_piece_count(geo.LvorNLV.Value);
            std::int32_t nach = vx::section_piece_count(geo.LnachNLV.Value);
            const std::int32_t sum = vor + nach;
            if (sum > 10) {
                if (nach >= vor) {
                    nach = nach * 10 / sum;
                    vor = 10 - nach;
                } else {
                    vor = vor * 10 / sum;
                    nach = 10 - vor;
                }
            }
            it.VorNLV = vor;
            it.NachNLV = nach;
            it.Anzahl = vor + nach;
        }
        for (std::int32_t i = 1; i <= it.Anzahl; ++i) it.Nr[i] = counter + i;
        counter += it.Anzahl;
    }
    it.LuftWeg = -1;
    it.LuftWeg = kind == 'V' ? f_VManAirPath(a - 33) : f_SManAirPath(a);
    if (it.LuftWeg != -1) {
        it.SpaltArt = -1;
        if (it.LuftWeg == 1 || it.LuftWeg == 2) {
            if (EDaten.RiSpaMatB[std::min(a, 95)] == 520) it.SpaltArt = 1;
            if (EDaten.RiSpaMatB[std::min(a, 95)] == 530) it.SpaltArt = 2;
        }
    }
    const std::int32_t p = kind == 'V' ? f_VManSetOfLetter(a - 33) : f_SManSetOfLetter(a);
    if (p > 0 && p <= 95) it.Kategorie = EDaten.AKManE[p].Kategorie.Code;
}

void P_BuildCalcSections()
{
    AKItemSections.data.fill(TAKItemSection{}); // kind blank: unused
    std::int32_t counter = 0;
    Arr<std::int32_t, 0, 33> scho{};
    P_ListSchoSections(scho);
    for (std::int32_t i = 0; i <= 33; ++i)
        if (scho[i] != -1) P_SetItemSections(scho[i], counter, 'S');
    Arr<std::int32_t, 0, 62> verb{};
    P_ListVerbSections(verb);
    for (std::int32_t i = 0; i <= 62; ++i)
        if (verb[i] != -1) P_SetItemSections(verb[i] + 33, counter, 'V');
    if (f_IsAirViaLvbDucts()) {
        for (std::int32_t r = 1; r <= 30; ++r) LvbSectionBase[r] = 0;
        for (std::int32_t r = 1; r <= std::clamp(f_WARaumCount(), 0, 30); ++r) {
            LvbSectionBase[r] = counter;
            for (std::int32_t i = 1; i <= f_LvbDuctSectionCount(r); ++i)
                P_SetItemSections(LvbDuctBase[r] + i, counter, 'L');
        }
    }
    SectionCount = counter;
}

namespace {

// Links the flue sections into their chains and tables; into the record's
// cases too when intoRecord.
void link_flue_sections(bool intoRecord)
{
    Links& links = vx::gCalc.Caches.FlueLinks;
    reset_links(links);
    for (std::int32_t w = 1; w <= werz_limit(); ++w) {
        const TWerzPathHalf& path = WerzPaths[w].Abgas;
        TSectionChainHalf& chain = WerzSectionChains[w].Abgas;
        WerzSectionChains[w].Strang = WerzPaths[w].Strang;
        std::int32_t n = 0;
        for (std::int32_t j = 1; j <= kPathEntries && !entry_empty(path, j); ++j) {
            const std::int32_t a = path.Items[j];
            if (a < 0 || a > 185) continue;
            const TAKItemSection& it = AKItemSections[a];
            std::int32_t from = 1, to = it.Anzahl;
            if (path.AnfArt[j] == 'N') {
                from = it.VorNLV + 1;
                to = it.VorNLV + it.NachNLV;
            } else if (path.EndArt[j] == 'N') {
                to = it.VorNLV;
            }
            to = std::min(to, 10);
            for (std::int32_t l = from; l <= to && n < kChainSlots; ++l) {
                ++n;
                const bool first = l == from, last = l == to;
                put_slot(chain, n, it.Nr[l], path.Arten[j], first ? path.AnfRef[j] : 0, first ? path.AnfArt[j] : 'U',
                         last ? path.EndRef[j] : 0, last ? path.EndArt[j] : 'U');
                record_slot(link_of(links, it.Nr[l]), it, a, chain, n);
            }
        }
        vx::gCalc.Caches.FlueChainSlotsUsed[w] = n;
    }
    auto& junctions = vx::gCalc.Caches.FlueJunctions;
    junctions.clear();
    for (std::int32_t w = 1; w <= 30; ++w) {
        const TSectionChainHalf& chain = WerzSectionChains[w].Abgas;
        for (std::int32_t j = 2; j <= kChainSlots && chain.AnfArt[j] != 0; ++j)
            if (chain.AnfArt[j] == 'D' || chain.AnfArt[j] == 'T') junctions.push_back({chain.AnfRef[j], w, j});
    }
    // Stable: within a node the chains keep their order, as a scan finds them.
    std::stable_sort(junctions.begin(), junctions.end(),
                     [](const auto& a, const auto& b) { return a.Node < b.Node; });
    auto& start = vx::gCalc.Caches.FlueJunctionStart;
    start.clear();
    for (std::size_t e = 0; e < junctions.size(); ++e) {
        const std::int32_t node = junctions[e].Node;
        if (node < 0) continue; // the traversal searches for a node below 0
        while (start.size() <= static_cast<std::size_t>(node)) start.push_back(static_cast<std::uint32_t>(e));
    }
    start.push_back(static_cast<std::uint32_t>(junctions.size()));
    // With the caches off the traversal scans the chains instead.
    vx::gCalc.Caches.FlueJunctionsBuilt = vx::run_caches_on();
    set_neighbours(links, false);
    if (intoRecord) write_links(links, false);
}

void link_air_sections(bool intoRecord)
{
    Links& links = vx::gCalc.Caches.AirLinks;
    reset_links(links);
    for (std::int32_t w = 1; w <= werz_limit(); ++w) {
        const TWerzPathHalf& path = WerzPaths[w].Luft;
        TSectionChainHalf& chain = WerzSectionChains[w].Luft;
        std::int32_t n = 0;
        for (std::int32_t j = 1; j <= kPathEntries && !entry_empty(path, j); ++j) {
            const char kind = path.Arten[j];
            if (kind != 'L' && kind != 'S' && kind != 'V') continue;
            const std::int32_t a = path.Items[j];
            if (a < 0 || a > 185) continue;
            const TAKItemSection& it = AKItemSections[a];
            const std::int32_t count = std::min(it.Anzahl, 10);
            // In a gap of kind 2 the air flows downwards, against the order
            // of the item's sections.
            const bool reverse = it.SpaltArt == 2;
            for (std::int32_t l = 1; l <= count && n < kChainSlots; ++l) {
                ++n;
                const bool first = l == 1, last = l == count;
                put_slot(chain, n, it.Nr[reverse ? count - l + 1 : l], kind, first ? path.AnfRef[j] : 0,
                         first ? path.AnfArt[j] : 'U', last ? path.EndRef[j] : 0, last ? path.EndArt[j] : 'U');
                record_slot(link_of(links, it.Nr[l]), it, a, chain, n);
            }
        }
        vx::gCalc.Caches.AirChainSlotsUsed[w] = n;
    }
    set_neighbours(links, true);
    if (intoRecord) {
        write_links(links, true);
        vx::gCalc.Caches.LinksInRecord = true;
        vx::gCalc.Caches.LinksDeferred = false;
    }
}

void build_section_chains(bool intoRecord)
{
    for (std::int32_t w = 1; w <= 30; ++w) {
        WerzSectionChains[w].Strang = 0;
        clear_chain(WerzSectionChains[w].Abgas, vx::gCalc.Caches.FlueChainSlotsUsed[w]);
        clear_chain(WerzSectionChains[w].Luft, vx::gCalc.Caches.AirChainSlotsUsed[w]);
    }
    link_flue_sections(intoRecord);
    link_air_sections(intoRecord);
}

void write_links_into_record()
{
    auto& g = vx::gCalc.Caches;
    write_links(g.FlueLinks, false);
    write_links(g.AirLinks, true);
    g.LinksInRecord = true;
    g.LinksDeferred = false;
}

} // namespace

void P_BuildSectionChains() { build_section_chains(true); }

void vx::build_topology(TLinksInto links)
{
    auto& g = vx::gCalc.Caches;
    if (g.RunFactsHeld && g.RunTopologyBuilt) {
        // Built for this run; a clear of the record since then took the
        // links out of the cases (or they were held back), so they go back
        // from the tables.
        if (!g.LinksInRecord && links == TLinksInto::Record) write_links_into_record();
        return;
    }
    P_BuildPaths();
    P_BuildCalcSections();
    if (g.RunFactsHeld && links == TLinksInto::TablesFirst) {
        // The run clears the record before its cases are computed and then
        // builds again: the links go into the cases then, or when the run
        // ends without computing.
        build_section_chains(false);
        g.LinksInRecord = false;
        g.LinksDeferred = true;
    } else {
        P_BuildSectionChains();
    }
    if (g.RunFactsHeld) g.RunTopologyBuilt = true;
}

void vx::write_deferred_links()
{
    if (vx::gCalc.Caches.LinksDeferred) write_links_into_record();
}

std::int32_t f_PrevSectionInChain(std::int32_t a, std::int32_t s)
{
    std::int32_t result = 0;
    for (std::int32_t w = 1; w <= 30; ++w) {
        const TSectionChainHalf& c = WerzSectionChains[w].Abgas;
        for (std::int32_t n = 2; n <= kChainSlots; ++n) {
            if (c.Abschnitte[n] == s && c.Abschnitte[n - 1] != a) {
                result = c.Abschnitte[n - 1];
                break;
            }
        }
    }
    return result;
}

bool f_SectionInChain(std::int32_t w, std::int32_t s, char kind)
{
    if (w < 1 || w > 30) return false;
    const TSectionChainHalf& c = kind == 'L' ? WerzSectionChains[w].Luft : WerzSectionChains[w].Abgas;
    for (std::int32_t n = 1; n <= kChainSlots && c.Abschnitte[n] != 0; ++n)
        if (c.Abschnitte[n] == s) return true;
    return false;
}
