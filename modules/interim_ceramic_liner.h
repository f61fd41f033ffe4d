#pragma once
// Interim: whether the ceramic-liner module applies to the project. Until the
// module exists it never does; tests set the switch.
namespace vx {
struct TInterimCeramicLiner {
    bool Applicable = false;
};
inline TInterimCeramicLiner gInterimCeramicLiner;
inline void reset_interim_ceramic_liner() { gInterimCeramicLiner = TInterimCeramicLiner{}; }
} // namespace vx
bool f_TessmarApplicable();
