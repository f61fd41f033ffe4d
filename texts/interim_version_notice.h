#pragma once
// Interim: whether the start dialog shall announce a newly installed program
// version, until the texts provide it under the same name. No version is
// announced.
namespace vx {
struct TInterimVersionNotice {
    bool NewVersionInstalled = false;
};
inline TInterimVersionNotice gInterimVersionNotice;
inline void reset_interim_version_notice() { gInterimVersionNotice = TInterimVersionNotice{}; }
} // namespace vx

inline bool f_NewVersionInstalled() { return vx::gInterimVersionNotice.NewVersionInstalled; }
