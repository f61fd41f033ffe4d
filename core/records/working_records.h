#pragma once
// The records that live for the whole run beside the working project: the
// project itself, the user configuration, the working copies of the shared
// settings and the buffers through which addresses, templates and soot-fire
// data pass on their way to and from their own files.
#include "core/records/project_record.h"
#include "core/records/user_config_records.h"

namespace vx {

// The tag of the constructor for storage that holds zeros already.
struct TInZeroedStorage {};

struct TWorkingRecords {
    TEDaten EDaten;           // the working project
    TUserCfg UserCfg;         // the configuration of the logged-in user
    TCommonData0 CommonData0; // the shared settings in force, parts 0..3
    TCommonData1 CommonData1;
    TCommonData2 CommonData2;
    TCommonData3 CommonData3;
    TAdresse Adresse;         // the address being saved to or loaded from an address file
    TTempWerz TempWerz;       // the heat-generator template being saved or loaded
    TTempAKMan TempAKMan;     // the flue-product template being saved or loaded
    TRuBE RuBE;               // the soot-fire data being saved to or loaded from its own file

    // Every record value-initialised: cleared, then its start values set.
    // Built in the .cpp: the start values of the project record are a large
    // constructor that no includer should compile again.
    TWorkingRecords();
    // In storage that holds zeros already (the one instance, in static
    // storage): only the start values are set, the zeros stay; the same
    // records without clearing megabytes at every program start.
    explicit TWorkingRecords(TInZeroedStorage);
};

// The project record alone takes several megabytes: the one instance is
// defined in the .cpp, where it is built at start-up in zero-filled storage
// (never in the executable's data segment, never on a stack). The names
// below bind to its members by address alone, so they are usable before any
// initialiser of another file runs.
extern TWorkingRecords gRecords;

// Back to the state at program start, for tests.
void reset_working_records();

} // namespace vx

inline TEDaten& EDaten = vx::gRecords.EDaten;
inline TUserCfg& UserCfg = vx::gRecords.UserCfg;
inline TCommonData0& CommonData0 = vx::gRecords.CommonData0;
inline TCommonData1& CommonData1 = vx::gRecords.CommonData1;
inline TCommonData2& CommonData2 = vx::gRecords.CommonData2;
inline TCommonData3& CommonData3 = vx::gRecords.CommonData3;
inline TAdresse& Adresse = vx::gRecords.Adresse;
inline TTempWerz& TempWerz = vx::gRecords.TempWerz;
inline TTempAKMan& TempAKMan = vx::gRecords.TempAKMan;
inline TRuBE& RuBE = vx::gRecords.RuBE;
