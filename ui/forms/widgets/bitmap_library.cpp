/*
 * Indexes a picture file once and decodes single pictures from it on demand. The constructor
 * records each picture's name and position; make() reads and decodes the bytes when the first user
 * arrives and counts users, and P_ReleaseEntry destroys the bitmap when the last one leaves. The
 * screen library and the print library are two instances of the same class, both held in gForms.
 */
#include "ui/forms/widgets/bitmap_library.h"

#include "core/environment/environment_state.h"
#include "exchange/exchange_service.h"
#include "platform/system/files.h"
#include "ui/forms/forms_state.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {
constexpr std::size_t kSlot = 17; // 16 name characters and one blank

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
} // namespace

TvxBitmapList::TvxBitmapList(const std::string& fileName, int capacity)
    : file_(std::make_unique<vx::sys::TPieceReader>(fileName))
{
    if (!file_->is_open()) throw std::runtime_error("Datei nicht gefunden: " + fileName);
    // Only the name and the picture's headers of each record are read: the
    // print library is many megabytes, of which a printout needs a few
    // pictures.
    constexpr std::size_t kHead = 16 + 14 + 124; // name, file header, the largest info header
    capacity = std::max(0, capacity);
    // Room for every slot plus 18 characters, so the terminator written after the last slot fits
    // even at full capacity.
    names_.assign(std::size_t(capacity) * kSlot + 18, '\0');
    const std::int64_t size = file_->size();
    std::int64_t at = 0;
    std::string head;
    while (static_cast<int>(entries_.size()) < capacity && size - at >= 16) {
        // Near the end of the file the read may return less than kHead; only a record without its
        // full name ends the loop here.
        if (file_->read_at(at, kHead, head) < 16) break;
        const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
        // The picture's size is checked against what the file still holds;
        // its headers are within what was read.
        const std::size_t length = vx::widgets::bmp_length(bytes + 16, static_cast<std::size_t>(size - at - 16));
        // The length is kept as a 32-bit number and also leads to the next record, so reading
        // cannot continue past a picture without a valid one.
        if (length == 0 || length > static_cast<std::size_t>(INT32_MAX)) break;
        const std::size_t slot = entries_.size() * kSlot;
        std::memcpy(&names_[slot], head.data(), 16);
        names_[slot + 16] = ' ';
        auto entry = std::make_unique<TvxInternalBitmap>();
        entry->Position = at + 16;
        entry->Length = static_cast<std::int32_t>(length);
        index_.emplace(names_.substr(slot, kSlot), static_cast<int>(entries_.size())); // the first one stays
        entries_.push_back(std::move(entry));
        at += 16 + static_cast<std::int64_t>(length);
    }
    names_[entries_.size() * kSlot] = '\0';
}

TvxBitmapList::~TvxBitmapList() = default;

// Pads the name to the slot form before the lookup: "WIN" becomes three letters and 14 blanks.
// Case counts, so callers with mixed case must convert first, as f_Bitmap does.
int TvxBitmapList::f_IndexOf(const std::string& name) const
{
    if (name.size() > 16) return -1; // never equal to a 17-character slot
    std::string key = name;
    key.resize(16, ' ');
    key += ' ';
    const auto it = index_.find(key);
    return it == index_.end() ? -1 : it->second;
}

// Every call adds one use and needs one matching release; while a use is open, further calls share
// the same bitmap object.
TvxBitmap* TvxBitmapList::make(TvxInternalBitmap& e)
{
    if (e.UseCount == 0) {
        auto bmp = std::make_unique<TvxBitmap>();
        bmp->Owner = &e;
        std::string bytes;
        file_->read_at(e.Position, static_cast<std::size_t>(e.Length), bytes);
        vx::widgets::decode_bmp(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), *bmp);
        e.Bitmap = std::move(bmp);
    }
    ++e.UseCount;
    return e.Bitmap.get();
}

TvxBitmap* TvxBitmapList::f_Bitmap(const std::string& name)
{
    const int i = f_IndexOf(upper(name));
    return i < 0 ? nullptr : make(*entries_[std::size_t(i)]);
}

bool TvxBitmapList::f_SetGlyph(const std::string& name, vx::widgets::TSpeedButton& button)
{
    const int i = f_IndexOf(name);
    if (i < 0) return false;
    TvxInternalBitmap& e = *entries_[std::size_t(i)];
    button.SetGlyph(*make(e));
    // The button has its picture by now, so the use ends at once. If nobody else holds the bitmap
    // it is destroyed, and the next call reads the file again.
    P_ReleaseEntry(e);
    return true;
}

bool TvxBitmapList::f_SetPicture(const std::string& name, vx::widgets::TImage& image)
{
    const int i = f_IndexOf(name);
    if (i < 0) return false;
    TvxInternalBitmap& e = *entries_[std::size_t(i)];
    image.SetPicture(*make(e));
    P_ReleaseEntry(e);
    return true;
}

void P_ReleaseEntry(TvxInternalBitmap& e)
{
    // A surplus release does nothing, so the count never falls below zero.
    if (e.UseCount == 0) return;
    if (--e.UseCount == 0) e.Bitmap.reset();
}

void P_ReleaseBitmap(TvxBitmap*& bitmap)
{
    // While the program ends, neither the count nor the caller's variable changes.
    if (!bitmap || vx::gForms.ProgramEnding) return;
    // Owner points into the library's entries, so the library must outlive the bitmaps taken from
    // it.
    P_ReleaseEntry(*bitmap->Owner);
    bitmap = nullptr;
}

vx::widgets::TBitmap f_PrintLibraryPicture(const std::string& name)
{
    auto& g = vx::gForms;
    if (!g.PrintBitmapListRead) {
        // Set before the attempt, so a file that fails to open is not tried again until the forms
        // state is reset.
        g.PrintBitmapListRead = true;
        try {
            g.PrintBitmapList = std::make_unique<TvxBitmapList>(ProgramFolder + "vbx_PICP.bms", 1000);
        } catch (const std::exception&) {
            g.PrintBitmapList.reset();
        }
    }
    if (!g.PrintBitmapList) return {};
    TvxBitmap* bitmap = g.PrintBitmapList->f_Bitmap(name);
    if (!bitmap) return {};
    // Copied before the release, which destroys the bitmap when this was its only use.
    vx::widgets::TBitmap copy = *bitmap;
    P_ReleaseBitmap(bitmap);
    return copy;
}

void P_LoadBitmapList()
{
    if (f_AutomatNachSetupStarten()) return;
    // A file that cannot be opened throws out of here, whereas the print library turns that into
    // an empty picture.
    BitmapList = std::make_unique<TvxBitmapList>(ProgramFolder + "vbx_PIC.bms", 1000);
    // The returned pointers are dropped without a release, so the use count of each picture found
    // stays above zero and later users need no file access.
    for (const char* name : {"WIN", "LEFT", "RIGHT", "WKAT_GEBL"}) BitmapList->f_Bitmap(name);
}
