// The glyph outlines and the character map the toolkit embeds into a PDF.
//
// Qt writes each font of a PDF anew from its glyphs' outlines, and it loads
// every one of them at the font's own size of one pixel per font unit, the
// only flag being FT_LOAD_NO_BITMAP (QFontEngineFT::getUnscaledGlyph). So
// the load is hinted: for a TrueType font with instructions, such as the
// DejaVu fonts of the printout, FreeType runs the font's bytecode for every
// glyph, some 300,000 instructions each and two fifths of writing a
// printout's fonts. At that size hinting can only move points to whole font
// units, where the design outline has them already: the outline loaded
// without hinting is the one the font was drawn with, and the page looks the
// same. That one load is passed on to FreeType unhinted; every other load
// (the glyphs measured and shaped at their printed size, the screen) is
// passed on as it comes.
//
// With each font, the writer embeds the map from its glyphs back to their
// characters, which it makes by asking FreeType for the glyph of every
// character from 0 to FFFF in turn: 65,536 searches of the font's
// character map per font, four fifths of writing a printout's fonts. When the
// characters of one face are asked for one after the other, the face's map
// is read once, as FreeType lists it (character by character, the same
// answers), and the rest are taken from it; it is dropped when another face
// or character map is asked for or a face is closed. Every other question
// goes to FreeType as it comes.
//
// The module exports the names, and the toolkit's libraries, loaded with the
// module as its dependencies, find it here before FreeType's own. Where the
// toolkit is linked into a program of its own (the Qt tests), FreeType's
// functions are called directly and nothing changes.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace {

// FreeType's own function of that name. The library is loaded before this
// module (the toolkit depends on it), so it is found when the module is.
template <class F>
F freetype_function(const char* name)
{
    if (void* library = ::dlopen("libfreetype.so.6", RTLD_NOW | RTLD_NOLOAD)) {
        if (void* f = ::dlsym(library, name)) return reinterpret_cast<F>(f);
    }
    // Whatever its file is called: the next definition after this module's.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

using TLoadGlyph = FT_Error (*)(FT_Face, FT_UInt, FT_Int32);
using TCharIndex = FT_UInt (*)(FT_Face, FT_ULong);
using TFirstChar = FT_ULong (*)(FT_Face, FT_UInt*);
using TNextChar = FT_ULong (*)(FT_Face, FT_ULong, FT_UInt*);
using TDoneFace = FT_Error (*)(FT_Face);
using TDoneLibrary = FT_Error (*)(FT_Library);

const TLoadGlyph kFreeTypeGlyphLoad = freetype_function<TLoadGlyph>("FT_Load_Glyph");
const TCharIndex kFreeTypeCharIndex = freetype_function<TCharIndex>("FT_Get_Char_Index");
const TFirstChar kFreeTypeFirstChar = freetype_function<TFirstChar>("FT_Get_First_Char");
const TNextChar kFreeTypeNextChar = freetype_function<TNextChar>("FT_Get_Next_Char");
const TDoneFace kFreeTypeDoneFace = freetype_function<TDoneFace>("FT_Done_Face");
const TDoneLibrary kFreeTypeDoneLibrary = freetype_function<TDoneLibrary>("FT_Done_FreeType");

// The characters below FFFF are read in turn by the PDF writer; the first
// 512 of them the toolkit keeps itself.
constexpr FT_ULong kMapEnd = 0x10000, kMapFrom = 0x200;

// The map of the face last asked in turn: its glyph per character below
// kMapEnd, none until two characters in a row were asked from kMapFrom on.
// Trivially destroyed, so the toolkit may still close its faces while the
// program's statics are taken down; the table is kept to the end.
struct TCharMapCopy {
    // Held by one thread at a time; another one meanwhile asks FreeType.
    std::atomic_flag Busy;
    FT_Face Face;
    FT_CharMap Map;
    FT_ULong Last;
    const std::uint16_t* Glyphs; // Table while it holds the face's map
    std::uint16_t* Table;

    void forget()
    {
        Face = nullptr;
        Map = nullptr;
        Glyphs = nullptr;
    }
    void read(FT_Face face)
    {
        if (!Table) Table = new std::uint16_t[kMapEnd];
        std::fill(Table, Table + kMapEnd, std::uint16_t{0});
        FT_UInt glyph = 0;
        for (FT_ULong c = kFreeTypeFirstChar(face, &glyph); glyph != 0 && c < kMapEnd;
             c = kFreeTypeNextChar(face, c, &glyph))
            Table[c] = static_cast<std::uint16_t>(glyph);
        Glyphs = Table;
    }
    // A character not answered from the map: asked from FreeType; the map is
    // read when this face's characters come in turn.
    FT_UInt ask(FT_Face face, FT_ULong code)
    {
        const bool same = Face == face && Map == face->charmap;
        if (same && code >= kMapFrom && code == Last + 1 && kFreeTypeFirstChar && kFreeTypeNextChar &&
            face->num_glyphs <= 0xFFFF) {
            read(face);
            return Glyphs[code];
        }
        forget();
        Face = face;
        Map = face->charmap;
        Last = code;
        return kFreeTypeCharIndex(face, code);
    }
};

TCharMapCopy gCharMap{};

// The load of an outline at one pixel per font unit, as the PDF writer asks for it.
bool design_size_outline(FT_Face face, FT_Int32 flags)
{
    return flags == FT_LOAD_NO_BITMAP && face && face->size && face->units_per_EM > 0 &&
           face->size->metrics.x_ppem == face->units_per_EM && face->size->metrics.y_ppem == face->units_per_EM;
}

// A face or library closed: its map may not be answered from any more.
void forget_char_map()
{
    while (gCharMap.Busy.test_and_set(std::memory_order_acquire)) {
    }
    gCharMap.forget();
    gCharMap.Busy.clear(std::memory_order_release);
}

// A character the copy of the map does not answer, the map held.
__attribute__((noinline)) FT_UInt ask_held(FT_Face face, FT_ULong code)
{
    const FT_UInt glyph = kFreeTypeCharIndex ? gCharMap.ask(face, code) : 0;
    gCharMap.Busy.clear(std::memory_order_release);
    return glyph;
}

} // namespace

extern "C" __attribute__((visibility("default"))) FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph, FT_Int32 flags)
{
    if (!kFreeTypeGlyphLoad) return FT_Err_Invalid_Library_Handle;
    if (design_size_outline(face, flags)) flags |= FT_LOAD_NO_HINTING;
    return kFreeTypeGlyphLoad(face, glyph, flags);
}

// Asked 65,536 times per embedded font: the answer from the copy of the map
// takes no more than the checks it needs; everything else goes the long way.
extern "C" __attribute__((visibility("default"))) FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong code)
{
    if (face && code < kMapEnd && !gCharMap.Busy.test_and_set(std::memory_order_acquire)) {
        if (gCharMap.Glyphs && gCharMap.Face == face && gCharMap.Map == face->charmap) {
            const FT_UInt glyph = gCharMap.Glyphs[code];
            gCharMap.Busy.clear(std::memory_order_release);
            return glyph;
        }
        return ask_held(face, code);
    }
    return kFreeTypeCharIndex ? kFreeTypeCharIndex(face, code) : 0;
}

extern "C" __attribute__((visibility("default"))) FT_Error FT_Done_Face(FT_Face face)
{
    forget_char_map();
    return kFreeTypeDoneFace ? kFreeTypeDoneFace(face) : FT_Err_Invalid_Library_Handle;
}

extern "C" __attribute__((visibility("default"))) FT_Error FT_Done_FreeType(FT_Library library)
{
    forget_char_map();
    return kFreeTypeDoneLibrary ? kFreeTypeDoneLibrary(library) : FT_Err_Invalid_Library_Handle;
}
