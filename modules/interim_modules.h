#pragma once
// Interim: whether the ceramic-liner module applies to the current project,
// until the special calculation modules provide it. A state value that tests
// set; the module is off by default.
namespace vx {
struct TInterimModulesState {
    bool TessmarApplicable = false;
};
inline TInterimModulesState gInterimModules;
inline void reset_interim_modules() { gInterimModules = TInterimModulesState{}; }
} // namespace vx

bool f_TessmarApplicable();
