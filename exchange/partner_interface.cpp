#include "exchange/partner_interface.h"

#include "core/environment/environment_state.h"
#include "core/text/text_case.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 11> kKeywords{"OLK",     "MERIDAX", "PLOVAN", "TUSIR", "VESTO",    "FEBA",
                                                     "DRAVE",   "SORBECK", "WOSK",   "PARVELT", "KALDERUNE"};

std::uint8_t keyword_mode(const std::string& argument)
{
    const std::string key = vx::cp1252_upper(argument);
    for (std::size_t i = 0; i < kKeywords.size(); ++i)
        if (key == kKeywords[i]) return static_cast<std::uint8_t>(i + 1);
    return 0;
}

} // namespace

std::uint8_t f_DetectInterfaceMode() { return keyword_mode(ParamTable[1]); }

void P_DetectPartnerPrograms() { vx::gPartnerInterface.InterfaceSucceeded = f_RunInterfaceMode(); }

bool f_RunInterfaceMode() { return false; }

bool f_PartnerInterfaceSucceeded() { return vx::gPartnerInterface.InterfaceSucceeded; }
