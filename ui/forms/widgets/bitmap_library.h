#pragma once
// The bitmap library: every small picture of the user interface (button
// glyphs "SB_...", list icons, value-state icons, page background patterns)
// indexed at start-up in "vbx_PIC.bms": the names and where each picture lies
// in the file. The file stays open, and a picture's bytes are read from it
// when a bitmap is made of them; a bitmap object exists for a name only while
// somebody uses it.
//
// File layout (no header, no count, no index; read to the end):
//   offset  size  content
//   0       16    name, ANSI, upper case, padded with blanks
//   16      n     one BMP image: 14-byte file header "BM", info header,
//                 colour table, pixel rows; n is the file header's size
// and the next record follows directly. The size is cross-checked against
// the info header, the colour table and the pixel rows; a record that does
// not agree, or a name cut short, ends reading with the records before it.
#include "platform/widgets/controls.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TvxInternalBitmap;
namespace vx::sys {
class TPieceReader;
}

// A bitmap made from the library; it knows its entry so that a user holding
// only the bitmap can release it.
class TvxBitmap : public vx::widgets::TBitmap {
public:
    TvxInternalBitmap* Owner = nullptr;
};

class TvxInternalBitmap {
public:
    std::int32_t UseCount = 0;
    std::unique_ptr<TvxBitmap> Bitmap; // while UseCount > 0
    std::int64_t Position = 0; // offset of the BMP image in the file
    std::int32_t Length = 0;   // its size in bytes
};

class TvxBitmapList {
public:
    // Indexes the file; throws std::runtime_error when it cannot be opened.
    TvxBitmapList(const std::string& fileName, int capacity);
    ~TvxBitmapList();
    TvxBitmapList(const TvxBitmapList&) = delete;
    TvxBitmapList& operator=(const TvxBitmapList&) = delete;
    int Count() const { return static_cast<int>(entries_.size()); }
    // Index (0-based, file order) of the name compared unchanged, or -1.
    int f_IndexOf(const std::string& name) const;
    // The bitmap of the upper-cased name, made on demand; its use count goes
    // up. Null when the name is unknown.
    TvxBitmap* f_Bitmap(const std::string& name);
    // Copies the named (unchanged) picture into the button's glyph.
    bool f_SetGlyph(const std::string& name, vx::widgets::TSpeedButton& button);
    bool f_SetPicture(const std::string& name, vx::widgets::TImage& image);
    const TvxInternalBitmap& entry(int index) const { return *entries_[static_cast<std::size_t>(index)]; }

private:
    TvxBitmap* make(TvxInternalBitmap& entry);
    std::string names_;
    // Slot text (16 name characters and a blank) -> first entry of that
    // name, so that a lookup is one hash probe with the same answer as a scan.
    std::unordered_map<std::string, int> index_;
    std::unique_ptr<vx::sys::TPieceReader> file_;
    std::vector<std::unique_ptr<TvxInternalBitmap>> entries_;
};

// Releases a bitmap of TvxBitmapList::f_Bitmap and clears the variable.
void P_ReleaseBitmap(TvxBitmap*& bitmap);
void P_ReleaseEntry(TvxInternalBitmap& entry);
// The picture of the (upper-cased) name from the print library
// "vbx_PICP.bms" of the program folder: the same drawing as the screen
// library's at several times its size, laid on white. The file is indexed
// with the first call; empty when the file or the name is missing.
vx::widgets::TBitmap f_PrintLibraryPicture(const std::string& name);
// Start-up: the program's library from the program folder (capacity 1000)
// and the pictures it keeps made for the whole run.
void P_LoadBitmapList();
