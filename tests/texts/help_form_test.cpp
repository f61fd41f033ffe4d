/*
 * Drives the help window and the functions around it: the layout for each view, link and document
 * buttons, topic pictures and the Escape key. The layout tests set bounds, view and content on the
 * form and then call P_Arrange, after which they read the positions back. Topic pictures come from
 * a pair of files in the test folder, an index with name, offset and length and a data file with
 * the JPEG bytes one after another. The last test feeds damaged pairs to both the loader and the
 * form and expects an empty picture whenever loading fails.
 */
#include "core/environment/environment_state.h"
#include "platform/widgets/jpeg.h"
#include "shell/help/help_form.h"
#include "core/text/text_case.h"
#include "texts/table/markup.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include "info_fixture.h"
#include "support/help_window.h"

#include <algorithm>
#include <random>

namespace {

using vx::widgets::TBitmap;

TBitmap tile(int w, int h, std::uint32_t colour)
{
    TBitmap b;
    b.Width = w;
    b.Height = h;
    // The cast comes before the product, so the pixel count is computed in size_t and not in int.
    b.Pixels.assign(static_cast<std::size_t>(w) * h, colour);
    return b;
}

class HelpForm : public InfoFolder {
protected:
    std::unique_ptr<vx::test::HelpWindow> help;
    void SetUp() override
    {
        // The base fixture is set up before the window is created and, in TearDown, taken down
        // only after the window is gone, so the window lives entirely within the folder's
        // lifetime.
        InfoFolder::SetUp();
        help = std::make_unique<vx::test::HelpWindow>();
    }
    void TearDown() override
    {
        help.reset();
        InfoFolder::TearDown();
    }
    // The form belongs to help, so the reference is valid only between SetUp and TearDown.
    THilfeForm& f() { return help->form(); }
};

TEST_F(HelpForm, ViewsPlaceTheHeaderAndTheText)
{
    f().SetBounds(0, 0, 400, 500);
    const int heights[] = {30, 120, 222};
    for (int view = 0; view <= 2; ++view) {
        f().View = static_cast<std::uint8_t>(view);
        f().P_Arrange();
        EXPECT_EQ(f().HeaderPanel.Height(), heights[view]);
        EXPECT_EQ(f().TitleLabel.Visible(), view == 0) << "the title shows only with a plain text";
        EXPECT_EQ(f().TitleLabel.Top(), heights[view] - 25);
        EXPECT_EQ(f().HelpImage.Visible(), view != 0);
        EXPECT_EQ(f().HelpText.Left(), 10);
        // The text starts 2 below the header, and view 1 leaves another 28: the tops are 32, 150
        // and 224.
        EXPECT_EQ(f().HelpText.Top(), heights[view] + 2 + (view == 1 ? 28 : 0));
    }
}

TEST_F(HelpForm, LinkButtons)
{
    f().P_SetLinks("DE:www.a.de,portal.at;x.de,y.de");
    EXPECT_EQ(f().Link(1).Label, "DE");
    EXPECT_EQ(f().Link(1).URL, "www.a.de");
    EXPECT_EQ(f().Link(1).Hint(), "DE - www.a.de");
    EXPECT_EQ(f().Link(2).Label, "at");
    EXPECT_EQ(f().Link(2).URL, "www.portal.at");
    EXPECT_TRUE(f().Link(3).URL.empty()) << "what follows the first \";\" is not read";
    f().P_SetLinks("a.de,b.de,c.de,d.de,e.de,f.de,g.de,h.de,i.de");
    EXPECT_EQ(f().Link(8).URL, "www.h.de") << "only the first eight";
    // Three links without the mail button: 60 px each at 300, 58 at 200.
    f().P_SetLinks("a.de,b.de,c.de");
    f().MailAddress.clear();
    f().View = 1;
    const std::pair<int, int> widths[] = {{300, 60}, {200, 58}};
    for (const auto& [client, w] : widths) {
        f().SetBounds(0, 0, client, 400);
        f().P_Arrange();
        EXPECT_EQ(f().Link(1).Left(), 10);
        EXPECT_EQ(f().Link(1).Width(), w) << client;
        // Buttons start at 10 and lie 2 apart, so the second one is at 72 for a width of 300 and
        // at 70 for 200.
        EXPECT_EQ(f().Link(2).Left(), 10 + w + 2);
    }
}

TEST_F(HelpForm, DocumentKindsAndButtons)
{
    // The kind is recognised between exclamation marks or after an underscore. An unknown kind, or
    // a bare "PA" without either mark, returns the name unchanged.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {{"Anleitung!PA!", f_Text1(st[1930])}, {"Blatt_CE", f_Text1(st[523])},
                 {"Blatt_XY", "Blatt_XY"}, {"PA", "PA"}};
    for (const auto& c : cases) EXPECT_EQ(f_DocKindText(c.name), c.text) << c.name;
    // A panel of 350 with the default picture width of 188 at 12: the
    // buttons would be 147 wide, so they keep 200 at the right.
    f().SetBounds(0, 0, 350, 500);
    f().View = 2;
    f().HelpImage.SetLeft(12);
    // Two documents are listed, so the first button shows and the third stays disabled.
    f().HelpImage.Documents = "a.pdf;b.jpg";
    f().P_Arrange();
    EXPECT_TRUE(f().Doc(1).Visible());
    EXPECT_EQ(f().Doc(1).Left(), 150);
    // The button begins at 350 - 200 = 150 and ends at 349, one pixel short of the panel's edge.
    EXPECT_EQ(f().Doc(1).Width(), 199);
    EXPECT_EQ(f().Doc(1).Height(), 22);
    EXPECT_FALSE(f().Doc(3).Enabled());
}

TEST_F(HelpForm, PortalDocumentsComeBeforePictures)
{
    // The empty part between the two semicolons is skipped, which leaves four buttons. The picture
    // stands first in the input but must come last, and ".PDF" in capitals counts as a document.
    const auto buttons = vx::portal_doc_buttons(
        "bilder/Ansicht_vorne.jpg;;docs/Anleitung!PA!.pdf;docs/zeta_XY.pdf;docs/Blatt_CE.PDF",
        [](const std::string& part) { return "https://portal.example/" + part; });
    ASSERT_EQ(buttons.size(), 4u);
    // Documents by their kind text, the name itself without a known kind.
    const std::string pa = f_Text1(st[1930]), ce = f_Text1(st[523]);
    std::vector<std::string> labels;
    for (const auto& b : buttons) labels.push_back(b.Label);
    std::vector<std::string> documents{pa, ce, "zeta XY"};
    // The kind texts come from the text table, so their order is not fixed here; the expectation
    // is sorted without regard to case. The picture is appended only afterwards, because it stays
    // behind the documents whatever its name.
    std::sort(documents.begin(), documents.end(),
              [](const std::string& a, const std::string& b) { return vx::cp1252_upper(a) < vx::cp1252_upper(b); });
    documents.push_back("Ansicht vorne");
    EXPECT_EQ(labels, documents);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[static_cast<std::size_t>(i)].GlyphName, "PORTAL_PDF");
    EXPECT_EQ(buttons[3].GlyphName, "PORTAL_BILD");
    EXPECT_EQ(buttons[3].URL, "https://portal.example/bilder/Ansicht_vorne.jpg");
    // Only the first ten parts count.
    std::string many;
    // Twelve names, d10 to d21, of which ten may become buttons.
    for (int i = 0; i < 12; ++i) many += "d" + std::to_string(i + 10) + ".pdf;";
    EXPECT_EQ(vx::portal_doc_buttons(many, [](const std::string& p) { return p; }).size(), 10u);
}

TEST_F(HelpForm, TopicPicturesAndEscape)
{
    const std::string small = vx::widgets::encode_jpeg(tile(60, 50, 0x3080C0), 85);
    const std::string high = vx::widgets::encode_jpeg(tile(80, 200, 0x808080), 85);
    write("vbx_FLG.jps", small + high);
    // The second offset equals the length of the first picture, since the two lie back to back in
    // the data file.
    write("vbx_FLG.idx", "SMALL;0;" + std::to_string(small.size()) + "\r\nHIGH;" + std::to_string(small.size()) +
                             ";" + std::to_string(high.size()) + "\r\n");
    f().P_LoadPicture("small");
    EXPECT_EQ(f().View, 1);
    EXPECT_EQ(f().HelpImage.Picture().Height, 50);
    // Integer division gives 1 + 67 / 2 = 34. The picture of height 200 below does not fit into
    // 117 and therefore starts at 1 and fills the box.
    EXPECT_EQ(f().HelpImage.Top(), 1 + (117 - 50) / 2) << "a low picture is centred";
    f().P_LoadPicture("High");
    EXPECT_EQ(f().HelpImage.Top(), 1);
    EXPECT_EQ(f().HelpImage.Height(), 117);
    // A name that is not in the index must also clear the picture loaded before it.
    f().P_LoadPicture("missing");
    EXPECT_TRUE(f().HelpImage.Picture().empty());
    f().ShowForm();
    int key = 27;
    f().KeyDown(key, 0);
    EXPECT_FALSE(f().Visible());
}

// Damaged stores never crash the window and leave the picture box empty:
// random index lines against random, truncated or foreign data.
TEST_F(HelpForm, DamagedStoresLeaveTheBoxEmpty)
{
    const std::string good = vx::widgets::encode_jpeg(tile(40, 30, 0x00FF00), 80);
    // The fixed seed repeats the same rounds on every run with the same library, so a failure can
    // be reproduced.
    std::mt19937 rng(95);
    auto number = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    // In turn: negative offset, zero length, a length beyond 64 bits, an offset whose sum with the
    // length overflows, a range past the end, a non-number, missing fields, empty fields and one
    // field too many.
    const std::string fixed[] = {"P;-1;10", "P;0;0", "P;0;99999999999999999999", "P;9223372036854775807;2",
                                 "P;" + std::to_string(good.size() - 5) + ";10", "P;x;1", "P", "P;;", "P;1;1;1"};
    for (int round = 0; round < 300; ++round) {
        std::string data = good;
        // Four kinds of data take turns: cut short, twenty bytes overwritten, one byte repeated,
        // and the intact picture, so that bad index lines also meet good data.
        switch (round % 4) {
        case 0: data.resize(static_cast<std::size_t>(number(0, static_cast<std::int64_t>(good.size())))); break;
        case 1:
            for (int i = 0; i < 20; ++i)
                data[static_cast<std::size_t>(number(0, static_cast<std::int64_t>(data.size()) - 1))] =
                    static_cast<char>(number(0, 255));
            break;
        case 2: data = std::string(static_cast<std::size_t>(number(1, 400)), static_cast<char>(number(0, 255))); break;
        default: break;
        }
        // The limit 9 is the length of the fixed list and must change with it. Later rounds draw
        // offset and length from -5 to 2000.
        const std::string line = round < 9 ? fixed[round]
                                           : "P;" + std::to_string(number(-5, 2000)) + ";" +
                                                 std::to_string(number(-5, 2000));
        write("vbx_FLG.jps", data);
        write("vbx_FLG.idx", line + "\r\n");
        TBitmap picture;
        const bool loaded = vx::load_help_picture(ProgramFolder, "P", picture);
        f().P_LoadPicture("p");
        // Only failed loads are checked, since a damaged file may still decode. The box must then
        // be empty even if an earlier round had filled it.
        if (!loaded) {
            EXPECT_TRUE(picture.empty()) << line;
            EXPECT_TRUE(f().HelpImage.Picture().empty()) << line;
        }
    }
}

} // namespace
