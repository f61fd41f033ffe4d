#pragma once
// The text table `st` and its loader. Code reads a text by its field number
// (its position in the language file); the keys stay beside the table only so
// that texts can refer to other texts by "$" + key.
//
// Language file "vbx_LNG.TX$" and regional word list "vbx_DLK.TX$", both in
// the program folder, scrambled line by line. After unscrambling, a line is an
// entry only when its first character is ";"; fields are split at ";":
//
//   field | language file              | regional word list
//   ------+----------------------------+---------------------------
//   1     | empty                      | empty
//   2     | key                        | key
//   3     | German text                | word for regional variant 1
//   4     | English text               | word for regional variant 2
//   5..25 | languages 3 to 23          | (5: word for variant 3)
//
// Entries beyond 2793 are never read; fields that the file does not fill keep
// their previous text.
#include "texts/texts_state.h"

#include <string>
#include <vector>

// Loads the regional word list and the language file for the current
// language and regional variant; true when entry 2793 reads "ZZZ".
bool f_ReadTextkonstanten();

// Fixed-text getters: the singular part with term placeholders expanded.
std::string f_TextYes();
std::string f_TextNo();
std::string f_TextAttachment();
std::string f_TextNotStated();
std::string f_TextFixed929();
std::string f_TextFixed919();
std::string f_TextFixed2560();
std::string f_TextTo();             // first letter lower-case
std::string f_TextFixedLower1670(); // first letter lower-case

// A maker or product name taken from a catalogue, in the language of the
// window: a name stored as the German or English wording of an entry that
// the catalogues name by reference ("Generic", "Allgemein"), alone or
// followed by a blank and more ("Concentric air-flue system 80/125"), reads
// in the current language. Any other text comes back as it is; the stored
// text itself is never changed.
std::string f_CatalogueNameInLanguage(const std::string& stored);

namespace vx {

// Splits an unscrambled line at ";" (field 1 is the text before the first
// ";"). Returns an empty vector for a line that is not an entry.
std::vector<std::string> split_entry_fields(const std::string& line);

// Trims leading and trailing blanks and control characters.
std::string trim_text(const std::string& s);

// The load steps over lines already unscrambled (the file readers feed them);
// exposed so that the rules can be tested without files.
void load_regional_words(const std::vector<std::string>& lines);
bool load_language_lines(const std::vector<std::string>& lines);
void rebuild_aw_rows();

// Full path of a data file of the program folder ("vbx_LNG" + ".TX$").
std::string text_data_path(const std::string& base_name);

// Reads all lines of a scrambled data file, unscrambled; empty when the file
// cannot be opened.
std::vector<std::string> read_scrambled_lines(const std::string& path, bool& opened);

} // namespace vx
