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
// answers), into a table of the face's glyph per character; from then on the
// face's characters below FFFF are looked up in the table, without a lock,
// as long as the face keeps that character map. A few faces keep their
// tables at once (the writer goes through the printout's faces in turn); a
// face's table is dropped when the face is closed, and only then may it be
// filled for another face. Every other question goes to FreeType as it comes.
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
#include <iterator>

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
// The faces whose tables are kept at once.
constexpr int kKeptMaps = 4;

// The face and character map a table serves; while it serves none, Face is
// kNoFace, which no face asked for equals (not even a null one).
struct TFaceKey {
    std::atomic<FT_Face> Face;
    std::atomic<FT_CharMap> Map;
};

// The glyph per character below kMapEnd of one face and character map,
// filled while no other thread can reach it.
struct TFaceMap : TFaceKey {
    std::uint16_t Glyphs[kMapEnd];
};

FT_FaceRec gNoFaceRec{};
constexpr FT_Face kNoFace = &gNoFaceRec;
// The current table while there is none.
constexpr TFaceKey kNoMap{{kNoFace}, {}};

// The tables, and the character last asked, by which a face asked in turn
// is told. Trivially destroyed, so the toolkit may still close its faces
// while the program's statics are taken down; the tables are kept to the end.
struct TCharMaps {
    // The table last answered from, read without the lock; kNoMap while
    // there is none.
    std::atomic<const TFaceKey*> Current;
    // Held while the tables are filled, chosen or dropped; a thread that
    // finds it held asks FreeType.
    std::atomic_flag Busy;
    TFaceMap* Kept[kKeptMaps];
    FT_Face LastFace;
    FT_CharMap LastMap;
    FT_ULong Last;

    // The table of the face with its current map, or null.
    TFaceMap* kept(FT_Face face) const
    {
        for (TFaceMap* m : Kept)
            if (m && m->Face.load(std::memory_order_relaxed) == face &&
                m->Map.load(std::memory_order_relaxed) == face->charmap)
                return m;
        return nullptr;
    }
    // A table to fill for the face: the one it had with another map, else
    // one that serves no face; null when every table serves an open face.
    TFaceMap* free_for(FT_Face face)
    {
        TFaceMap* unused = nullptr;
        for (TFaceMap*& m : Kept) {
            if (m && m->Face.load(std::memory_order_relaxed) == face) return m;
            if (!unused && (!m || m->Face.load(std::memory_order_relaxed) == kNoFace)) {
                if (!m) m = new TFaceMap{{{kNoFace}, {}}, {}};
                unused = m;
            }
        }
        return unused;
    }
    // The face's map read into the table, as FreeType lists it.
    static void read(TFaceMap& m, FT_Face face)
    {
        m.Face.store(kNoFace, std::memory_order_relaxed);
        std::fill(std::begin(m.Glyphs), std::end(m.Glyphs), std::uint16_t{0});
        FT_UInt glyph = 0;
        for (FT_ULong c = kFreeTypeFirstChar(face, &glyph); glyph != 0 && c < kMapEnd;
             c = kFreeTypeNextChar(face, c, &glyph))
            m.Glyphs[c] = static_cast<std::uint16_t>(glyph);
        m.Map.store(face->charmap, std::memory_order_relaxed);
        m.Face.store(face, std::memory_order_release);
    }
    // A character of a face without a current table, the lock held: from
    // the face's kept table, else from a table read now when the face's
    // characters come in turn, else from FreeType.
    FT_UInt ask(FT_Face face, FT_ULong code)
    {
        TFaceMap* m = kept(face);
        if (!m && face == LastFace && face->charmap == LastMap && code >= kMapFrom && code == Last + 1 &&
            kFreeTypeFirstChar && kFreeTypeNextChar && face->num_glyphs <= 0xFFFF) {
            m = free_for(face);
            if (m) {
                if (Current.load(std::memory_order_relaxed) == m) Current.store(&kNoMap, std::memory_order_relaxed);
                read(*m, face);
            }
        }
        if (m) {
            Current.store(m, std::memory_order_release);
            return m->Glyphs[code];
        }
        LastFace = face;
        LastMap = face->charmap;
        Last = code;
        return kFreeTypeCharIndex(face, code);
    }
    // The tables of the face (of every face where null) dropped: it is closed.
    void forget(FT_Face face)
    {
        while (Busy.test_and_set(std::memory_order_acquire)) {
        }
        for (TFaceMap* m : Kept) {
            if (!m || (face && m->Face.load(std::memory_order_relaxed) != face)) continue;
            if (Current.load(std::memory_order_relaxed) == m) Current.store(&kNoMap, std::memory_order_release);
            m->Face.store(kNoFace, std::memory_order_release);
        }
        if (!face || LastFace == face) LastFace = nullptr;
        Busy.clear(std::memory_order_release);
    }
};

TCharMaps gCharMaps{&kNoMap, {}, {}, nullptr, nullptr, 0};

// The load of an outline at one pixel per font unit, as the PDF writer asks for it.
bool design_size_outline(FT_Face face, FT_Int32 flags)
{
    return flags == FT_LOAD_NO_BITMAP && face && face->size && face->units_per_EM > 0 &&
           face->size->metrics.x_ppem == face->units_per_EM && face->size->metrics.y_ppem == face->units_per_EM;
}

// A character the current table does not answer.
__attribute__((noinline)) FT_UInt ask_long_way(FT_Face face, FT_ULong code)
{
    if (!kFreeTypeCharIndex) return 0;
    if (!face || code >= kMapEnd || gCharMaps.Busy.test_and_set(std::memory_order_acquire))
        return kFreeTypeCharIndex(face, code);
    const FT_UInt glyph = gCharMaps.ask(face, code);
    gCharMaps.Busy.clear(std::memory_order_release);
    return glyph;
}

} // namespace

extern "C" __attribute__((visibility("default"))) FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph, FT_Int32 flags)
{
    if (!kFreeTypeGlyphLoad) return FT_Err_Invalid_Library_Handle;
    if (design_size_outline(face, flags)) flags |= FT_LOAD_NO_HINTING;
    return kFreeTypeGlyphLoad(face, glyph, flags);
}

// Asked 65,536 times per embedded font: a look-up in the current table
// where it serves the face and its map; everything else goes the long way.
extern "C" __attribute__((visibility("default"))) FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong code)
{
    const TFaceKey* m = gCharMaps.Current.load(std::memory_order_acquire);
    if (code < kMapEnd && m->Face.load(std::memory_order_acquire) == face &&
        m->Map.load(std::memory_order_relaxed) == face->charmap)
        return static_cast<const TFaceMap*>(m)->Glyphs[code];
    return ask_long_way(face, code);
}

extern "C" __attribute__((visibility("default"))) FT_Error FT_Done_Face(FT_Face face)
{
    gCharMaps.forget(face);
    return kFreeTypeDoneFace ? kFreeTypeDoneFace(face) : FT_Err_Invalid_Library_Handle;
}

extern "C" __attribute__((visibility("default"))) FT_Error FT_Done_FreeType(FT_Library library)
{
    gCharMaps.forget(nullptr);
    return kFreeTypeDoneLibrary ? kFreeTypeDoneLibrary(library) : FT_Err_Invalid_Library_Handle;
}
