// The glyph outlines the toolkit embeds into a PDF.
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
// The module exports the name, and the toolkit's libraries, loaded with the
// module as its dependencies, find it here before FreeType's own. Where the
// toolkit is linked into a program of its own (the Qt tests), FreeType's
// function is called directly and nothing changes.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <dlfcn.h>

namespace {

using TLoadGlyph = FT_Error (*)(FT_Face, FT_UInt, FT_Int32);

// FreeType's own function. The library is loaded before this module (the
// toolkit depends on it), so it is found when the module is.
TLoadGlyph freetype_load_glyph()
{
    if (void* library = ::dlopen("libfreetype.so.6", RTLD_NOW | RTLD_NOLOAD)) {
        if (void* f = ::dlsym(library, "FT_Load_Glyph")) return reinterpret_cast<TLoadGlyph>(f);
    }
    // Whatever its file is called: the next definition after this module's.
    return reinterpret_cast<TLoadGlyph>(::dlsym(RTLD_NEXT, "FT_Load_Glyph"));
}

const TLoadGlyph kFreeTypeLoadGlyph = freetype_load_glyph();

// The load of an outline at one pixel per font unit, as the PDF writer asks for it.
bool design_size_outline(FT_Face face, FT_Int32 flags)
{
    return flags == FT_LOAD_NO_BITMAP && face && face->size && face->units_per_EM > 0 &&
           face->size->metrics.x_ppem == face->units_per_EM && face->size->metrics.y_ppem == face->units_per_EM;
}

} // namespace

extern "C" __attribute__((visibility("default"))) FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph, FT_Int32 flags)
{
    if (!kFreeTypeLoadGlyph) return FT_Err_Invalid_Library_Handle;
    if (design_size_outline(face, flags)) flags |= FT_LOAD_NO_HINTING;
    return kFreeTypeLoadGlyph(face, glyph, flags);
}
