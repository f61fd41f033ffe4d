// The program's FreeType functions of the Qt module (app/qt_font_outlines.cpp),
// linked into this program so that its calls reach them: the character map
// the PDF writer asks for, character by character from 0 to FFFF, is answered
// from a table of the face's map, and every answer equals FreeType's own,
// across several faces, a changed character map and faces closed and opened.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using TCharIndex = FT_UInt (*)(FT_Face, FT_ULong);

// FreeType's own answer, past the program's function of the same name.
FT_UInt freetype_glyph(FT_Face face, FT_ULong code)
{
    static const auto own = [] {
        void* library = ::dlopen("libfreetype.so.6", RTLD_NOW | RTLD_NOLOAD);
        return reinterpret_cast<TCharIndex>(library ? ::dlsym(library, "FT_Get_Char_Index") : nullptr);
    }();
    return own(face, code);
}

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

class FontCharMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(std::string(kFontFolder) + "DejaVuSans.ttf"))
            GTEST_SKIP() << "no DejaVu fonts";
        ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    }
    void TearDown() override
    {
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Face open(const char* file)
    {
        FT_Face face = nullptr;
        EXPECT_EQ(FT_New_Face(library_, (std::string(kFontFolder) + file).c_str(), 0, &face), 0) << file;
        return face;
    }
    // Every character as the PDF writer asks them: in turn from 0 to FFFF.
    static void expect_in_turn(FT_Face face, FT_ULong from = 0)
    {
        for (FT_ULong c = from; c < 0x10000; ++c)
            ASSERT_EQ(FT_Get_Char_Index(face, c), freetype_glyph(face, c)) << face->family_name << " U+" << c;
    }
    // Characters asked at random, among them some above FFFF.
    static void expect_scattered(FT_Face face, unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<FT_ULong> code(0, 0x1FFFF);
        for (int i = 0; i < 3000; ++i) {
            const FT_ULong c = i % 3 == 0 ? 0x20 + i : code(random);
            ASSERT_EQ(FT_Get_Char_Index(face, c), freetype_glyph(face, c)) << face->family_name << " U+" << c;
        }
    }
    FT_Library library_ = nullptr;
};

TEST_F(FontCharMap, MoreFacesInTurnThanTablesKeptAnswerAsFreeType)
{
    const std::vector<const char*> files{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                                         "DejaVuSerif.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSerif-Bold.ttf"};
    std::vector<FT_Face> faces;
    for (const char* file : files)
        if (std::filesystem::exists(std::string(kFontFolder) + file)) faces.push_back(open(file));
    ASSERT_GE(faces.size(), 5u);
    // Each face asked in turn, then again, with scattered questions between:
    // the tables of the first faces are answered from again, the faces beyond
    // the kept tables go to FreeType.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < faces.size(); ++i) {
            expect_in_turn(faces[i]);
            expect_scattered(faces[(i + 1) % faces.size()], static_cast<unsigned>(i));
            expect_scattered(faces[i], static_cast<unsigned>(i + 7));
        }
}

TEST_F(FontCharMap, ClosedFaceAndChangedMapAreNotAnsweredFromOldTable)
{
    FT_Face sans = open("DejaVuSans.ttf");
    expect_in_turn(sans);
    // Another map of the same face: answered for that map.
    if (sans->num_charmaps > 1) {
        FT_CharMap unicode = sans->charmap;
        for (int i = 0; i < sans->num_charmaps; ++i)
            if (sans->charmaps[i] != unicode) {
                ASSERT_EQ(FT_Set_Charmap(sans, sans->charmaps[i]), 0);
                break;
            }
        expect_in_turn(sans);
        expect_scattered(sans, 3);
        ASSERT_EQ(FT_Set_Charmap(sans, unicode), 0);
        expect_scattered(sans, 4);
    }
    // Closed and others opened in its place (often at the same address):
    // each has its own answers, asked in turn from the middle and scattered.
    FT_Done_Face(sans);
    for (const char* file : {"DejaVuSansMono.ttf", "DejaVuSans-Bold.ttf"}) {
        FT_Face face = open(file);
        expect_scattered(face, 5);
        expect_in_turn(face, 0x300);
        expect_scattered(face, 6);
        FT_Done_Face(face);
    }
    // A null face is no face, as for FreeType.
    EXPECT_EQ(FT_Get_Char_Index(nullptr, 0x41), 0u);
}

} // namespace
