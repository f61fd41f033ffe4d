#pragma once
// The global state of the texts subsystem: the text table of the current
// language, its keys, the regional words, the message catalogue and the
// pending message. One instance; reset_texts_state() gives tests fresh state.
#include "core/base/arr.h"
#include "core/values/value_records.h"
#include "texts/messages/meld_types.h"
#include "texts/texts_service.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace vx {
// An index into the text table together with the place that reads it, so
// that a lookup of an entry without wording can name its caller.
struct TstIndex {
    long n;
    std::source_location where;
    TstIndex(long i, std::source_location w = std::source_location::current()) : n(i), where(w) {}
};
} // namespace vx

// The text table: field N holds entry N of the language file (0..2793).
// Unworded marks the entries whose German text is empty or only repeats the
// key; they read as empty text, and while the audit records (tests) every
// lookup of one is written down with its caller.
struct Tst : Arr<std::string, 0, 2793> {
    std::bitset<2794> Unworded;

    std::string& operator[](vx::TstIndex i);
    const std::string& operator[](vx::TstIndex i) const;
};

struct TRegionalWord {
    std::string Key;  // as written in the file: not trimmed, case kept
    std::string Word; // the word of the current regional variant
};

namespace vx {

inline constexpr int kTstLast = 2793; // the end mark "ZZZ"

struct TAwlLookup;   // texts/lists/selection_lists.cpp
struct TTstKeyIndex; // texts/table/markup.cpp

struct TTextsState {
    Tst st{};
    std::vector<std::string> TstKeys; // trimmed, upper-cased, file order
    // Key -> first entry of that key, for the "$KEY" references the texts
    // hold; extended while the table loads and dropped whenever the keys are
    // replaced (text_keys_changed).
    std::shared_ptr<TTstKeyIndex> TstKeyIndex;
    // The language and regional-variant code of the last table that loaded.
    int TableLanguage = 1;
    int TableDialect = 0;
    Arr<TRegionalWord, 1, 100> RegionalWords{};
    int RegionalWordCount = 0;
    std::string AwRowNone;
    std::string AwRowOther;
    std::string AwRowDash;

    // Selection lists ("vbx_AWL") and approvals ("vbx_ZUL") of the current
    // language, one file line per entry; the working list of the last list
    // built; the selection value that callers with a bare code fill.
    std::vector<std::string> AwlList;
    std::vector<std::string> ZulList;
    std::vector<std::string> AwWorkList;
    TAuswahl AwSelection{'A', 0, -1, ""};
    // The rows of the lists in AwlList, parsed once per list and load: a
    // project reset asks for thousands of selection texts. Dropped whenever
    // the lists are loaded (selection_lists_changed).
    std::shared_ptr<TAwlLookup> AwlLookup;

    // The German and English wording of the language-file entries that the
    // catalogues name by reference, as the table last loaded them: a stored
    // catalogue name in either language is shown in the current one
    // (f_CatalogueNameInLanguage).
    struct TCatalogueName {
        int Entry = 0;
        std::string German, English;
    };
    std::vector<TCatalogueName> CatalogueNames;

    // Message catalogue, one line "id;sound codes;text" per entry.
    std::vector<std::string> MldList;
    TMeldRec MeldRec{};
    bool MeldAllowed = true;
    bool MeldDeferred = false;
    // Display of a pending message; installed by the message window. Without
    // one, f_ShowMeld records the message in MeldLog and answers MeldAnswer.
    std::function<bool(TMeldRec&, int buttons)> MeldDisplay;
    std::vector<TMeldShown> MeldLog;
    bool MeldAnswer = true;
    // Test aid: every message id reads "M<id> %% %%".
    bool SyntheticMessages = false;

    int TermGender = 1;

    // The audit of unworded lookups. Off in the program; the test programs
    // switch it on and fail when an entry without wording or a message the
    // catalogue does not hold was looked up. It belongs to the whole test
    // run, so a state reset keeps it.
    struct TAudit {
        bool Recording = false;
        std::vector<std::string> Lookups; // "st[N] <caller>" / "message M <caller>", each once
    } Audit;

    // Product designations: per flue item 0..95 the two notice ids of the
    // distance rule (0 = none), the standard's name of the designation built
    // last (the export reads it), and the selection the thermal-resistance
    // group text is looked up with.
    Arr2<std::int32_t, 0, 95, 1, 2> DesignationNotes{};
    std::string DesignationNormName;
    TAuswahl DesignationWorkSel{};

    // Pixel width of a text on the canvas that shows it (installed by the
    // page framework; tests install a fixed metric).
    std::function<int(const std::string&)> TextMeasure;

    // Rich-text frame of the two info-text files, set when the files open.
    std::string InfoRtfHeader;
    std::string UpdateRtfHeader;
    std::string InfoRtfTrailer;
};

inline TTextsState gTexts;

void reset_texts_state();

// To be called by whoever replaces or edits TstKeys other than by appending:
// the key index is built anew with the next lookup.
void text_keys_changed();

// Records the lookup of an unworded entry or of a message id the catalogue
// does not hold (kind 'S' or 'M') when the audit is on.
void record_unworded(char kind, std::int64_t id, const std::source_location& where);

// The language 1..23 of the user configuration (German when out of range) and
// the raw code of its regional variant.
int text_language();
int text_dialect();

} // namespace vx

// AwWorkList, MeldAllowed and the info-file frames are declared in
// texts/texts_service.h and bound in texts_state.cpp.
inline Tst& st = vx::gTexts.st;
inline std::vector<std::string>& TstKeys = vx::gTexts.TstKeys;
inline Arr<TRegionalWord, 1, 100>& RegionalWords = vx::gTexts.RegionalWords;
inline int& RegionalWordCount = vx::gTexts.RegionalWordCount;
inline std::string& AwRowNone = vx::gTexts.AwRowNone;
inline std::string& AwRowOther = vx::gTexts.AwRowOther;
inline std::string& AwRowDash = vx::gTexts.AwRowDash;
inline std::vector<std::string>& AwlList = vx::gTexts.AwlList;
inline std::vector<std::string>& ZulList = vx::gTexts.ZulList;
inline std::vector<std::string>& MldList = vx::gTexts.MldList;
inline TMeldRec& MeldRec = vx::gTexts.MeldRec;
inline bool& MeldDeferred = vx::gTexts.MeldDeferred;
inline int& TermGender = vx::gTexts.TermGender;
inline Arr2<std::int32_t, 0, 95, 1, 2>& DesignationNotes = vx::gTexts.DesignationNotes;
inline std::string& DesignationNormName = vx::gTexts.DesignationNormName;

inline std::string& Tst::operator[](vx::TstIndex i)
{
    std::string& s = Arr::operator[](i.n);
    if (vx::gTexts.Audit.Recording && Unworded[static_cast<std::size_t>(i.n)]) vx::record_unworded('S', i.n, i.where);
    return s;
}

inline const std::string& Tst::operator[](vx::TstIndex i) const
{
    const std::string& s = Arr::operator[](i.n);
    if (vx::gTexts.Audit.Recording && Unworded[static_cast<std::size_t>(i.n)]) vx::record_unworded('S', i.n, i.where);
    return s;
}
