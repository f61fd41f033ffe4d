#include "platform/widgets/application.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/input_controls.h"
#include "platform/widgets/raster_canvas.h"
#include "platform/widgets/recording_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace vx::widgets;

namespace {

class Widgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_application_state();
        set_backend(&backend);
    }
    void TearDown() override { reset_application_state(); }
    TRecordingBackend backend;
};

bool logged(const TRecordingBackend& b, const std::string& line)
{
    return std::find(b.Log.begin(), b.Log.end(), line) != b.Log.end();
}

TEST(WidgetGraphics, AcceleratorMarksAreDroppedAndDoubledOnesShowOnce)
{
    struct Case {
        const char* caption;
        const char* shown;
        int accel;
    } cases[] = {
        {"&Datei", "Datei", 0},  {"Ja && Nein", "Ja & Nein", -1}, {"Sp&eichern", "Speichern", 2},
        {"A&&&B", "A&B", 2},     {"Ende&", "Ende&", -1},           {"", "", -1},
    };
    for (const Case& c : cases) {
        int pos = 0;
        EXPECT_EQ(strip_accelerator(c.caption, &pos), c.shown) << c.caption;
        EXPECT_EQ(pos, c.accel) << c.caption;
    }
}

TEST(WidgetGraphics, ColoursKeepBlueInTheHighByteAndSystemColoursResolve)
{
    EXPECT_EQ(rgb(1, 2, 3), 0x030201u);
    EXPECT_EQ(resolve_color(clBtnFace), rgb(240, 240, 240));
    EXPECT_EQ(color_text(rgb(255, 0, 16)), "#FF0010");
}

// A 3 x 2 picture whose bottom-left pixel (the transparent colour) is magenta.
TBitmap sample_bitmap()
{
    TBitmap b;
    b.Width = 3;
    b.Height = 2;
    b.Pixels = {0x112233, 0x445566, 0x778899, 0xFF00FF, 0xABCDEF, 0xFF00FF};
    return b;
}

// True-colour rows of every width up to past a four-byte step: with and
// without row padding, the last pixel ending the file included.
TEST(WidgetGraphics, TrueColourRowsOfEveryWidthDecodeToTheirPixels)
{
    for (int width = 1; width <= 6; ++width) {
        TBitmap b;
        b.Width = width;
        b.Height = 3;
        for (int i = 0; i < width * 3; ++i) b.Pixels.push_back(0x010203u * static_cast<std::uint32_t>(i + 1) ^ 0xA05F30u);
        const std::string bmp = encode_bmp24(b);
        TBitmap back;
        ASSERT_TRUE(decode_bmp(reinterpret_cast<const unsigned char*>(bmp.data()), bmp.size(), back)) << width;
        EXPECT_EQ(back.Pixels, b.Pixels) << width;
    }
}

TEST(WidgetGraphics, BmpRoundTripAndTransparencyFromTheBottomLeftPixel)
{
    const std::string bmp = encode_bmp24(sample_bitmap());
    const auto* d = reinterpret_cast<const unsigned char*>(bmp.data());
    ASSERT_EQ(bmp_length(d, bmp.size()), bmp.size());
    TBitmap back;
    ASSERT_TRUE(decode_bmp(d, bmp.size(), back));
    EXPECT_EQ(back.Pixels, sample_bitmap().Pixels);
    back.Transparent = true;
    EXPECT_EQ(back.transparent_color(), 0xFF00FFu);
    EXPECT_FALSE(back.opaque_at(0, 1));
    EXPECT_FALSE(back.opaque_at(2, 1));
    EXPECT_TRUE(back.opaque_at(1, 1));
}

// A 1-bit, top-down BMP with a two-colour table, written by hand.
std::string one_bit_bmp()
{
    std::string s(14 + 40 + 8 + 4 * 2, '\0');
    auto put = [&s](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 255);
    };
    s[0] = 'B', s[1] = 'M';
    put(2, static_cast<std::uint32_t>(s.size()));
    put(10, 62);
    put(14, 40);
    put(18, 3);
    put(22, static_cast<std::uint32_t>(-2)); // top-down
    s[26] = 1;
    s[28] = 1;
    put(54, 0x000000); // index 0: black
    put(58, 0x0000FF); // index 1: bytes FF 00 00, stored blue first: blue
    s[62] = static_cast<char>(0b10100000);   // row 0: 1 0 1
    s[66] = static_cast<char>(0b01000000);   // row 1: 0 1 0
    return s;
}

TEST(WidgetGraphics, PaletteBitmapsDecode)
{
    const std::string s = one_bit_bmp();
    TBitmap b;
    ASSERT_TRUE(decode_bmp(reinterpret_cast<const unsigned char*>(s.data()), s.size(), b));
    // Table entries are stored blue, green, red: 0x0000FF is pure blue.
    EXPECT_EQ(b.Pixels, (std::vector<std::uint32_t>{0x0000FF, 0, 0x0000FF, 0, 0x0000FF, 0}));
}

// A 32-bit bottom-up BMP of two pixels whose fourth bytes are given.
std::string two_pixel_bmp32(unsigned char alpha0, unsigned char alpha1)
{
    std::string s(14 + 40 + 8, '\0');
    auto put = [&s](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 255);
    };
    s[0] = 'B', s[1] = 'M';
    put(2, static_cast<std::uint32_t>(s.size()));
    put(10, 54);
    put(14, 40);
    put(18, 2);
    put(22, 1);
    s[26] = 1;
    s[28] = 32;
    put(54, 0x0000FFu | (std::uint32_t(alpha0) << 24)); // bytes FF 00 00: blue
    put(58, 0x00FF00u | (std::uint32_t(alpha1) << 24)); // green
    return s;
}

TEST(WidgetGraphics, ThirtyTwoBitPicturesKeepTheirAlphaAndBlendWhereDrawn)
{
    TBitmap drawn, padded;
    const std::string a = two_pixel_bmp32(0, 128), b = two_pixel_bmp32(0, 0);
    ASSERT_TRUE(decode_bmp(reinterpret_cast<const unsigned char*>(a.data()), a.size(), drawn));
    ASSERT_TRUE(decode_bmp(reinterpret_cast<const unsigned char*>(b.data()), b.size(), padded));
    // Fourth bytes that are all zero are padding: an opaque picture.
    EXPECT_FALSE(padded.Alpha);
    EXPECT_EQ(padded.Pixels, (std::vector<std::uint32_t>{0x0000FFu, 0x00FF00u}));
    // Otherwise they are the alpha channel: the first pixel is left out.
    EXPECT_TRUE(drawn.Alpha);
    EXPECT_FALSE(drawn.opaque_at(0, 0));
    EXPECT_TRUE(drawn.opaque_at(1, 0));
    // Drawn on white, the half-covering green pixel mixes with it.
    TRaster raster;
    raster.Width = 2;
    raster.Height = 1;
    raster.Pixels.assign(2, 0xFFFFFFFFu);
    TRasterCanvas canvas(raster);
    canvas.Draw(0, 0, drawn);
    EXPECT_EQ(raster.at(0, 0), 0xFFFFFFFFu) << "a transparent pixel leaves the canvas";
    const std::uint32_t mixed = raster.at(1, 0);
    EXPECT_EQ(mixed >> 24, 255u);
    EXPECT_EQ((mixed >> 8) & 255, 255u);
    EXPECT_NEAR(static_cast<int>(mixed & 255), 127, 2) << "half white, half green";
}

// A line is the pen's square (PenWidth pixels, the odd pixel below and
// right of the point) at every point of its walk; a level or upright line
// of a wide pen is painted as one rectangle and must cover the same
// pixels, at the raster's edges and inside a clip too.
TEST(WidgetGraphics, LinesCoverThePenSquareAtEveryPointOfTheirWalk)
{
    struct Row {
        int x1, y1, x2, y2, pen;
        bool clipped;
    };
    const Row rows[] = {
        {2, 5, 12, 5, 1, false},  {12, 5, 2, 5, 4, false}, {6, 1, 6, 14, 3, false}, {6, 14, 6, 1, 6, false},
        {0, 0, 15, 0, 5, false},  {15, 15, 15, 3, 2, true}, {-3, 8, 20, 8, 7, true},  {7, 7, 7, 7, 4, false},
        {3, 2, 11, 9, 3, false},  {11, 2, 4, 13, 1, true},
    };
    constexpr int kSize = 16;
    const TRect clip{4, 3, 13, 11};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ") pen "
                                        << r.pen << (r.clipped ? " clipped" : ""));
        TRaster drawn(kSize, kSize);
        TRasterCanvas canvas(drawn);
        canvas.PenColor = clBlue;
        canvas.PenWidth = r.pen;
        if (r.clipped) canvas.SetClip(clip);
        canvas.Line(r.x1, r.y1, r.x2, r.y2);
        // The walk of the line's points (Bresenham), each with its square.
        TRaster expected(kSize, kSize);
        int x = r.x1, y = r.y1;
        const int dx = std::abs(r.x2 - r.x1), dy = -std::abs(r.y2 - r.y1);
        const int sx = r.x1 < r.x2 ? 1 : -1, sy = r.y1 < r.y2 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            const int l = x - (r.pen - 1) / 2, t = y - (r.pen - 1) / 2;
            for (int py = t; py < t + r.pen; ++py)
                for (int px = l; px < l + r.pen; ++px) {
                    const bool inside = px >= 0 && py >= 0 && px < kSize && py < kSize &&
                                        (!r.clipped || (px >= clip.Left && py >= clip.Top && px < clip.Right &&
                                                        py < clip.Bottom));
                    if (inside) expected.at(px, py) = opaque_argb(clBlue);
                }
            if (x == r.x2 && y == r.y2) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        EXPECT_EQ(drawn.Pixels, expected.Pixels);
    }
}

TEST(WidgetGraphics, BmpHeadersThatDisagreeAreRefused)
{
    const std::string good = encode_bmp24(sample_bitmap());
    struct Case {
        const char* what;
        int at;
        char value;
    } cases[] = {
        {"file size one too large", 2, static_cast<char>(good.size() + 1)},
        {"pixel offset moved", 10, 55},
        {"unknown info header", 14, 12},
        {"two planes", 26, 2},
        {"compressed", 30, 1},
        {"15 bits per pixel", 28, 15},
        {"not BM", 0, 'X'},
    };
    for (const Case& c : cases) {
        std::string bad = good;
        bad[c.at] = c.value;
        EXPECT_EQ(bmp_length(reinterpret_cast<const unsigned char*>(bad.data()), bad.size()), 0u) << c.what;
    }
    EXPECT_EQ(bmp_length(reinterpret_cast<const unsigned char*>(good.data()), good.size() - 1), 0u) << "cut short";
}

TEST_F(Widgets, ViewsAreMadeOnFirstShowAndMirrorOnlyWhatChanged)
{
    TForm form;
    TLabel label(&form);
    label.SetVisible(false);
    sync_views();
    EXPECT_EQ(backend.Realized, 0) << "hidden forms and their controls cost no view";
    form.SetBounds(10, 20, 300, 200);
    form.Show();
    sync_views();
    EXPECT_EQ(backend.Realized, 1);
    EXPECT_TRUE(logged(backend, "mirror Form bounds=10,20,300,200 shown color=#F0F0F0 look"));
    backend.Log.clear();
    sync_views();
    EXPECT_TRUE(backend.Log.empty()) << "nothing changed, nothing mirrored";
    label.SetCaption("&Name");
    label.Show();
    sync_views();
    EXPECT_EQ(backend.Realized, 2);
    EXPECT_TRUE(logged(backend, "realize Label:&Name"));
    form.SetColor(clWhite);
    backend.Log.clear();
    sync_views();
    EXPECT_EQ(backend.Log, (std::vector<std::string>{"mirror Form color=#FFFFFF"}));
}

TEST_F(Widgets, ScrollBarsMoveTheFormsControlsWithinTheirRange)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    TPanel content(&form);
    content.SetBounds(0, 0, 400, 300);
    form.SetScrollBar(TScrollKind::Horizontal, true, 400);
    EXPECT_EQ(form.ClientWidth(), 200);
    EXPECT_EQ(form.ClientHeight(), 100 - kScrollBarSize) << "the bar lies outside the client area";
    struct Case {
        int asked, position;
    };
    // Positions stay within 0 .. range - client width (400 - 200).
    for (const Case c : {Case{50, 50}, Case{500, 200}, Case{-5, 0}, Case{120, 120}}) {
        form.SetScrollPosition(TScrollKind::Horizontal, c.asked);
        EXPECT_EQ(form.ScrollBar(TScrollKind::Horizontal).Position, c.position) << c.asked;
        EXPECT_EQ(content.Left(), -c.position) << c.asked;
    }
    // The vertical bar narrows the client area: the horizontal range grows.
    form.SetScrollBar(TScrollKind::Vertical, true, 300);
    EXPECT_EQ(form.ClientWidth(), 200 - kScrollBarSize);
    EXPECT_EQ(form.MaxScrollPosition(TScrollKind::Horizontal), 400 - 184);
    form.SetScrollPosition(TScrollKind::Vertical, 1000);
    EXPECT_EQ(form.ScrollBar(TScrollKind::Vertical).Position, 300 - 84);
    EXPECT_EQ(content.Top(), -(300 - 84));
    // Hiding the horizontal bar scrolls it back; the vertical one loses the
    // 16 px the client area gained.
    form.SetScrollBar(TScrollKind::Horizontal, false, 0);
    EXPECT_EQ(content.Left(), 0);
    EXPECT_EQ(form.ClientHeight(), 100);
    EXPECT_EQ(form.ScrollBar(TScrollKind::Vertical).Position, 200);
    EXPECT_EQ(content.Top(), -200);
    form.SetScrollPosition(TScrollKind::Horizontal, 30);
    EXPECT_EQ(content.Left(), 0) << "a hidden bar does not scroll";
}

TEST_F(Widgets, ScrollBarsReachTheViewAndTheUsersMovesComeBack)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    TPanel content(&form);
    content.SetBounds(0, 0, 400, 80);
    form.Show();
    sync_views();
    EXPECT_TRUE(std::none_of(backend.Log.begin(), backend.Log.end(),
                             [](const std::string& l) { return l.find("hbar") != std::string::npos; }))
        << "a form without bars says nothing about them";
    backend.Log.clear();
    form.SetScrollBar(TScrollKind::Horizontal, true, 400);
    sync_views();
    EXPECT_EQ(backend.Log, (std::vector<std::string>{"mirror Form hbar=400@0 vbar=off"}));
    backend.Log.clear();
    deliver_scroll(form, TScrollKind::Horizontal, 30);
    EXPECT_EQ(content.Left(), -30);
    EXPECT_TRUE(logged(backend, "mirror Form hbar=400@30 vbar=off"));
    EXPECT_TRUE(logged(backend, "mirror Panel bounds=-30,0,400,80"));
}

TEST_F(Widgets, LabelsPaintWithoutAccessMarksAndAlignByTheTextMetrics)
{
    TForm form;
    TLabel label(&form);
    label.SetBounds(0, 0, 100, 13);
    label.SetCaption("&Ok && gut");
    label.Alignment = TAlignment::Right;
    const auto calls = TRecordingBackend::paint(label);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "TextOut 52 0 #000000 Ok & gut"); // 8 characters of 6 px in 100
}

// An opaque image without a picture, or with a smaller one, shows the
// colour of the control it stands on, not whatever the screen held there.
TEST_F(Widgets, AnImageShowsItsParentsColourWhereItsPictureDoesNotReach)
{
    TForm form;
    TPanel panel(&form);
    panel.SetColor(0xFFFFFF);
    TImage image(&panel);
    image.SetBounds(0, 0, 40, 20);
    image.SetTransparent(false);
    auto calls = TRecordingBackend::paint(image);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("FillRect 0 0 40 20 ", 0), 0u) << calls[0];
    EXPECT_EQ(calls[0].substr(calls[0].rfind(' ') + 1), "#FFFFFF") << calls[0];
    TBitmap b;
    b.Width = b.Height = 4;
    b.Pixels.assign(16, 0x123456);
    image.SetPicture(b);
    calls = TRecordingBackend::paint(image);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("FillRect 0 0 40 20 ", 0), 0u) << "background first, then the picture";
    image.SetTransparent(true);
    calls = TRecordingBackend::paint(image);
    ASSERT_EQ(calls.size(), 1u) << "a transparent image draws only its picture";
}

TEST_F(Widgets, KeysReachTheFormFirstWhenItPreviewsThem)
{
    struct KeyForm : TForm {
        std::vector<int> keys;
        void KeyDown(int& key, std::uint8_t) override
        {
            keys.push_back(key);
            if (key == kKeyEscape) key = 0; // consumed
        }
    } form;
    struct KeyButton : TSpeedButton {
        using TSpeedButton::TSpeedButton;
        std::vector<int> keys;
        void KeyDown(int& key, std::uint8_t) override { keys.push_back(key); }
    } button(&form);
    form.KeyPreview = true;
    for (int key : {int(kKeyTab), int(kKeyReturn), int(kKeyEscape), int(kKeyDown)}) deliver_key_down(button, key, 0);
    EXPECT_EQ(form.keys, (std::vector<int>{kKeyTab, kKeyReturn, kKeyEscape, kKeyDown}));
    EXPECT_EQ(button.keys, (std::vector<int>{kKeyTab, kKeyReturn, kKeyDown}));
}

// The layer asks for one window and at once for another, before the window
// system has answered the first request (a page opened, then the main
// window asked for again). The answers come in the order asked, the other
// way round, or only the later one (the first window had the keys already).
// Whatever the order, the window asked for last ends up active and the
// first form sees no activation; a late answer makes the layer ask for the
// last window again. Once the wait for an answer is over, an activation of
// the first window is the user's.
TEST_F(Widgets, TheFormAskedForLastStaysActiveWhateverOrderTheAnswersComeIn)
{
    struct CountingForm : TForm {
        int activations = 0;
        void Activate() override { ++activations; }
    };
    const struct {
        const char* answers; // 1, 2: the window of the first, second request activated; w: the wait passes
        bool secondStays;
        bool askedAgain;
    } cases[] = {
        {"12", true, false},
        {"21", true, true},
        {"2", true, false},
        {"2w1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        reset_application_state();
        set_backend(&backend);
        backend.Clock = 0;
        CountingForm first;
        CountingForm second;
        first.SetCaption("First");
        second.SetCaption("Second");
        first.ShowForm();
        second.ShowForm();
        ASSERT_NE(first.Handle, nullptr);
        first.activations = second.activations = 0;
        backend.Log.clear();
        for (const char* a = c.answers; *a; ++a) {
            if (*a == 'w') backend.Clock += kActivationAnswerWaitMs;
            else deliver_activate(*a == '1' ? first : second);
        }
        EXPECT_EQ(logged(backend, "activate Form:Second"), c.askedAgain) << "the last request asked again";
        if (!c.secondStays) {
            EXPECT_EQ(gApplication.ActiveForm, &first) << "an activation after the wait is the user's";
            EXPECT_EQ(first.activations, 1);
            continue;
        }
        EXPECT_EQ(gApplication.ActiveForm, &second);
        EXPECT_EQ(first.activations, 0) << "no answer counts as the user activating the first form";
        if (c.askedAgain) deliver_activate(second);
        EXPECT_EQ(second.ActivationAnswerDue, 0u) << "every request answered";
        EXPECT_EQ(second.activations, 0) << "answers do not activate the form again";
        // The user activates the first window afterwards.
        backend.Clock += kActivationAnswerWaitMs;
        deliver_activate(first);
        EXPECT_EQ(gApplication.ActiveForm, &first);
        EXPECT_EQ(first.activations, 1);
    }
}

// The space bar toggles a check box once, on its release, and only when the
// box itself saw it go down: a key-down used up before the box (by the form
// or by an input row) and the typed blank toggle nothing, so that a row that
// toggles on Space itself does not see its tick taken back.
TEST_F(Widgets, SpaceTogglesACheckBoxOnceOnItsRelease)
{
    struct Case {
        const char* what;
        bool down, typed, up, formTakesSpace;
        int clicks;
    };
    const Case cases[] = {
        {"pressed and released", true, true, true, false, 1},
        {"the key-down used up before the box", true, true, true, true, 0},
        {"only the typed blank", false, true, false, false, 0},
        {"a release without its press", false, false, true, false, 0},
        {"pressed, not yet released", true, true, false, false, 0},
    };
    for (const Case& c : cases) {
        struct SpaceForm : TForm {
            bool takesSpace = false;
            void KeyDown(int& key, std::uint8_t) override
            {
                if (takesSpace && key == kKeySpace) key = 0;
            }
        } form;
        form.KeyPreview = true;
        form.takesSpace = c.formTakesSpace;
        TCheckBox box(&form);
        int clicks = 0;
        box.OnClick = [&clicks] { ++clicks; };
        if (c.down) deliver_key_down(box, kKeySpace, 0);
        if (c.typed) deliver_key_press(box, ' ');
        if (c.up) deliver_key_up(box, kKeySpace, 0);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(box.Checked(), c.clicks == 1) << c.what;
    }
}

TEST_F(Widgets, AnEditEnteredByFocusIsReplacedByTypingAMemoIsNot)
{
    TForm form;
    TEdit edit(&form);
    TEdit other(&form);
    TMemo memo(&form);
    form.Show();
    edit.SetText("2,5");
    memo.SetText("Zeile\r\n");
    auto type = [](TControl& c, const std::string& text) {
        for (char ch : text) c.KeyPress(ch);
    };

    ASSERT_TRUE(edit.SetFocus());
    EXPECT_EQ(edit.SelText(), "2,5");
    type(edit, "4");
    EXPECT_EQ(edit.Text(), "4") << "typing replaces the value shown on entry";

    // Focus that stays on the field keeps the caret where the user put it.
    edit.SetFocus();
    type(edit, "0");
    EXPECT_EQ(edit.Text(), "40");

    // Leaving and coming back selects again; Backspace then clears it whole.
    other.SetFocus();
    edit.SetFocus();
    char back = '\b';
    edit.KeyPress(back);
    EXPECT_EQ(edit.Text(), "");

    edit.AutoSelect = false;
    edit.SetText("12");
    other.SetFocus();
    edit.SetFocus();
    type(edit, "3");
    EXPECT_EQ(edit.Text(), "123");

    memo.SetFocus();
    EXPECT_EQ(memo.SelLength, 0) << "a note is never selected whole on entry";
}

TEST_F(Widgets, TimersRunOnTheTestClockAndIdleOnlyWhenNothingWasDue)
{
    int ticks = 0, idles = 0;
    const int id = add_timer(100, [&ticks] { ++ticks; });
    gApplication.OnIdle = [&idles] {
        ++idles;
        return true;
    };
    handle_message(1000); // waits until the timer is due: the clock moves by 100
    EXPECT_EQ(backend.Clock, 100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(idles, 0);
    backend.Clock += 250;
    process_messages(); // overdue: one tick, not a burst
    EXPECT_EQ(ticks, 2);
    remove_timer(id);
    handle_message(50);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(idles, 1);
}

TEST_F(Widgets, HandlersThatThrowGoThroughTheEventDispatcher)
{
    TForm form;
    TPanel panel(&form);
    panel.OnClick = [] { throw std::runtime_error("x"); };
    // Without an installed last-resort handler the exception reaches the
    // caller, which proves the handler ran through vx::dispatch_event.
    EXPECT_THROW(deliver_click(panel), std::runtime_error);
    panel.SetEnabled(false);
    EXPECT_NO_THROW(deliver_click(panel)) << "disabled controls take no clicks";
}

TEST_F(Widgets, ControlUnderAScreenPointIncludesDisabledOnes)
{
    TForm form;
    form.SetBounds(100, 100, 200, 100);
    TSpeedButton button(&form);
    button.SetBounds(10, 10, 25, 25);
    button.SetEnabled(false);
    form.Show();
    EXPECT_EQ(find_control_at({115, 115}), &button);
    EXPECT_EQ(find_control_at({150, 150}), &form);
    EXPECT_EQ(find_control_at({50, 50}), nullptr);
}

TEST(WidgetsWithoutBackend, TimersRunOnAPlainLoop)
{
    reset_application_state();
    ASSERT_EQ(backend(), nullptr);
    int ticks = 0;
    add_timer(5, [&ticks] {
        if (++ticks == 3) terminate();
    });
    run(); // an unattended run: no window system, real time
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(text_width(TFont{}, "abcd"), 4 * kFixedCharWidth);
    set_clipboard("x");
    EXPECT_EQ(clipboard(), "x");
    reset_application_state();
}

} // namespace

namespace {

// A canvas that only draws bitmaps: the plain shapes of the base class.
class BitmapCanvas : public vx::widgets::TCanvas {
public:
    std::vector<std::string> Calls;
    vx::widgets::TBitmap Last;
    void FillRect(const TRect& r) override { Calls.push_back("Fill " + std::to_string(r.Left)); }
    void FrameRect(const TRect& r) override { Calls.push_back("Frame " + std::to_string(r.Left)); }
    void Line(int x1, int y1, int, int) override { Calls.push_back("Line " + std::to_string(x1) + "," + std::to_string(y1)); }
    void TextOut(int, int, const std::string&) override {}
    void DrawPart(int, int, const vx::widgets::TBitmap& b, int, int) override { Last = b; }
    int TextWidth(const std::string&) override { return 0; }
    int TextHeight(const std::string&) override { return 0; }
};

TEST(WidgetCanvas, PlainShapesOfAControlCanvasScaleBitmapsAndCloseOutlines)
{
    BitmapCanvas canvas;
    TBitmap b;
    b.Width = 2;
    b.Height = 1;
    b.Pixels = {0x111111, 0x222222};
    canvas.StretchDraw({0, 0, 4, 2}, b);
    ASSERT_EQ(canvas.Last.Width, 4);
    ASSERT_EQ(canvas.Last.Height, 2);
    EXPECT_EQ(canvas.Last.Pixels, (std::vector<std::uint32_t>{0x111111, 0x111111, 0x222222, 0x222222, 0x111111,
                                                              0x111111, 0x222222, 0x222222}));
    canvas.Polygon({{0, 0}, {5, 0}, {5, 5}});
    canvas.Rectangle({1, 1, 3, 3});
    EXPECT_EQ(canvas.Calls, (std::vector<std::string>{"Line 0,0", "Line 5,0", "Line 5,5", "Fill 1", "Frame 1"}));
}

} // namespace
