// The stored schema of every record type, pinned: a renamed, reordered or
// retyped field changes the schema bytes that every stored file carries, and
// would still pass every round trip (reader and writer change together).
// Such a change must be deliberate: it fails here until the table is updated.
//
// To regenerate the table after a deliberate change:
//   VX_PRINT_SCHEMA_PINS=1 build/tests/test_core_records --gtest_filter='SchemaPin.*'
#include "core/records/project_record.h"
#include "core/records/settings_records.h"
#include "core/records/site_address_records.h"
#include "core/records/soot_fire_records.h"
#include "core/records/surface_temp_records.h"
#include "core/records/user_config_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// FNV-1a, 64 bits: stable across platforms and runs.
std::uint64_t fnv1a(const std::string& s)
{
    // The starting value is also the result for an empty text. Changing it or the multiplier below
    // invalidates all the pinned hashes at once.
    std::uint64_t h = 14695981039346656037ULL;
    // The bytes are taken as unsigned because plain char is signed on some platforms: a byte of
    // 0x80 or above would then be sign-extended and alter the high bits of h, giving another hash
    // there.
    for (const unsigned char c : s) {
        h ^= c;
        // The product wraps modulo 2^64, which is defined for unsigned types and part of the
        // algorithm.
        h *= 1099511628211ULL;
    }
    return h;
}

// The size tells quickly whether a schema grew or shrank, while the hash catches changes that
// leave the length alone. TSchichtE and TMantelE, for example, both have 63 bytes and differ only
// in the hash.
struct Pin {
    const char* type;
    const std::string& (*schema)();
    std::size_t size;
    std::uint64_t hash;
};

// One type name yields both the printed label and the schema function, so a row cannot report one
// type while checking another.
#define VX_PIN(T, size, hash) {#T, &f_RecSchema_##T, size, hash}

// An array of records carries its element schema inside its own, so one change can break several
// rows: a new field in TLvbE also alters TEDaten through LvbE. Rows are listed by hand, so a new
// record type is pinned only once it is added here.
const Pin kPins[] = {
    VX_PIN(TOeffE, 492, 0xA8039A0679C6783DULL),
    VX_PIN(TOeffBerE, 117, 0x847FDC4690EF0D3AULL),
    VX_PIN(TZusAblE, 102, 0xB4087104F1388E5EULL),
    VX_PIN(TKippFenE, 118, 0x067E96D5ED47F445ULL),
    VX_PIN(TZusALD, 91, 0x9CE1FC8D006BF2A4ULL),
    VX_PIN(TZusFeuE, 561, 0x0BD5C5661C22B6D0ULL),
    VX_PIN(TLKanE, 840, 0x2D3643166FC458AAULL),
    VX_PIN(TGeblE, 83, 0x7438AD10CEDF92D1ULL),
    VX_PIN(TRaumE, 2013, 0xC327F7D940BB6F69ULL),
    VX_PIN(TLvbE, 3947, 0x119E9F317E5B3C4BULL),
    VX_PIN(TASDErweiterung, 129, 0xE538AC2CEAA7A5BFULL),
    VX_PIN(TASD, 598, 0x1AD748B1ED741E4CULL),
    VX_PIN(TNLV, 357, 0xD9802C085ADF8C5CULL),
    VX_PIN(TSKV, 476, 0xF72718F273C53483ULL),
    VX_PIN(TDuese, 92, 0xACC819B80A840607ULL),
    VX_PIN(TMuendung, 412, 0xDC30AC63AE97499FULL),
    VX_PIN(TBImschV, 924, 0xD8187FD7F3BE7751ULL),
    VX_PIN(TKonzepE, 4369, 0x663F915DA89D7640ULL),
    VX_PIN(TQuerschnittE, 392, 0xD64C3996754BA91AULL),
    VX_PIN(TWidE, 160, 0x28081B4239624111ULL),
    VX_PIN(TSchichtE, 63, 0xBC128C92F5DFD531ULL),
    VX_PIN(TMantelE, 63, 0xD17C68858C838E39ULL),
    VX_PIN(TAKManE, 2042, 0x6CD07AC2528ADEAAULL),
    VX_PIN(TAKGeoE, 428, 0x0D7AD9A8AE7C2494ULL),
    VX_PIN(TKnoE, 221, 0x0E65224C458C63C1ULL),
    VX_PIN(TKennlinie, 216, 0xCFB489F1BAA670F9ULL),
    VX_PIN(TWerzE, 3867, 0xAB328E94BA519CB7ULL),
    VX_PIN(TWT, 1120, 0x796DF1167CEEEE34ULL),
    VX_PIN(TWAKE, 199, 0x4E97E422B1D02086ULL),
    VX_PIN(TRSS, 275, 0x50CE4E29CBFFDC7BULL),
    VX_PIN(TGO, 604, 0xFE4A4772E53DF46EULL),
    VX_PIN(THGZE1, 469, 0xAE9BDA53C68305A6ULL),
    VX_PIN(THGZE, 2507, 0xBF060DE7600A8A8CULL),
    VX_PIN(TEDaten, 32331, 0x8A2E9C6EE3EBEFBCULL),
    VX_PIN(TTempWerz, 7770, 0xF217750D73E8A542ULL),
    VX_PIN(TTempAKMan, 4122, 0xCE915313BDD2B016ULL),
    VX_PIN(TCommonData0, 522, 0x9E8679691E96BD0DULL),
    VX_PIN(TCommonData1, 649, 0x720812600FE10CF5ULL),
    VX_PIN(TCommonData2, 243, 0x240442ED18A4F9EAULL),
    VX_PIN(TCommonData3, 656, 0xA4CAE2E6607D6638ULL),
    VX_PIN(TE2B, 474, 0x74562EB6124C3CB9ULL),
    VX_PIN(TAdresse, 81, 0x8EEC6C39FB263515ULL),
    VX_PIN(TAdrE, 311, 0x059FF5CACC5D6F43ULL),
    VX_PIN(TUmgE, 243, 0xEF76EAAB90D73880ULL),
    VX_PIN(TNLE, 45, 0x2F6FAD73B48256B4ULL),
    VX_PIN(THoStE, 80, 0x01B6D0753164CFE7ULL),
    VX_PIN(TLayerE, 193, 0x5D65BEB9F92FE435ULL),
    VX_PIN(TRuBE, 1055, 0x95C6C896736394DDULL),
    VX_PIN(TObTBasisE, 101, 0xBD2F37C4E20132FEULL),
    VX_PIN(TObTAKE, 624, 0x8C03CDBF0D5EBDDEULL),
    VX_PIN(TObTDaemmE, 224, 0xB33CBD74E45BB051ULL),
    VX_PIN(TObTWandE, 226, 0x09376FDC7DF1BBB3ULL),
    VX_PIN(TObTE, 1323, 0x743236D858991A78ULL),
    VX_PIN(TDrucker, 1100, 0x598B00EED0F072C6ULL),
    VX_PIN(TLastDialog, 56, 0xD03A96C4B7E0ED31ULL),
    VX_PIN(TFilter, 113, 0x43D795FFC87D2371ULL),
    VX_PIN(TUserCfg, 7243, 0xB6514DF32CDE0E7AULL),
};

TEST(SchemaPin, EveryStoredSchemaIsPinned)
{
    // Only the presence of the variable counts; setting it to 0 or to nothing also turns printing
    // on.
    const bool print = std::getenv("VX_PRINT_SCHEMA_PINS") != nullptr;
    for (const Pin& p : kPins) {
        const std::string& s = p.schema();
        // Prints a row in the table's own source form, padding the hash to 16 digits so that
        // leading zeros stay, as in TKippFenE. The cast matches the format on platforms where the
        // 64-bit type is unsigned long.
        if (print) std::printf("    VX_PIN(%s, %zu, 0x%016llXULL),\n", p.type, s.size(),
                               static_cast<unsigned long long>(fnv1a(s)));
        // These checks also run while printing, so a regenerating run still fails until the new
        // rows are compiled in. Being EXPECT and not ASSERT, they let the loop go on to the
        // remaining types after a mismatch.
        EXPECT_EQ(s.size(), p.size) << p.type;
        EXPECT_EQ(fnv1a(s), p.hash) << p.type;
    }
}

} // namespace
