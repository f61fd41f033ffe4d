#pragma once
// Interim: the random portal example of the product search, until the
// product search lands here under the same names. The calls are recorded;
// no portal entry is ever found.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimPortalExamples {
    std::vector<std::int32_t> HeaterAsks;  // data sets asked for
    std::vector<std::int32_t> ChimneyAsks; // flue items asked for
};
inline TInterimPortalExamples gInterimPortalExamples;
inline void reset_interim_portal_examples() { gInterimPortalExamples = TInterimPortalExamples{}; }
} // namespace vx

// A random portal heat generator for the data set; false when there is none.
bool f_RandomPortalHeater(std::int32_t dataSet, std::int32_t& maker, std::int32_t& type, std::int32_t& variant);
// A random portal flue product for the flue item; false when there is none.
bool f_RandomPortalChimney(std::int32_t item, std::int32_t& category, std::int32_t& maker);
