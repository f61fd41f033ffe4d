/*
 * Logs the data set or flue item asked for and returns false, leaving the reference arguments as
 * they came.
 */
#include "pages/interim_portal_examples.h"

bool f_RandomPortalHeater(std::int32_t dataSet, std::int32_t&, std::int32_t&, std::int32_t&)
{
    vx::gInterimPortalExamples.HeaterAsks.push_back(dataSet);
    return false;
}

bool f_RandomPortalChimney(std::int32_t item, std::int32_t&, std::int32_t&)
{
    vx::gInterimPortalExamples.ChimneyAsks.push_back(item);
    return false;
}
