#pragma once
// Interim: whether the page shown in a form has a previous or a next step,
// until the keyboard navigation of the page framework provides the step
// routines under the same names. The answers are set by hand (no step by
// default) and going is never done; the forms asked are recorded.
#include <vector>

class TvxForm;

namespace vx {
struct TInterimPageSteps {
    bool HasPrev = false, HasNext = false;
    std::vector<const TvxForm*> Asked;
};
inline TInterimPageSteps gInterimPageSteps;
inline void reset_interim_page_steps() { gInterimPageSteps = TInterimPageSteps{}; }
} // namespace vx

inline bool f_PrevStep(TvxForm* form, bool go, int arg)
{
    (void)go;
    (void)arg;
    vx::gInterimPageSteps.Asked.push_back(form);
    return vx::gInterimPageSteps.HasPrev;
}
inline bool f_NextStep(TvxForm* form, bool go, int arg)
{
    (void)go;
    (void)arg;
    vx::gInterimPageSteps.Asked.push_back(form);
    return vx::gInterimPageSteps.HasNext;
}
