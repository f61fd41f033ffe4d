// The folder dialog as the program prepares it: a folder dialog titled with
// the caption, the prompt above the folders, opened at the start folder
// (or the root without one) and placed by the positioning routine; OK hands
// back the folder, Cancel keeps the start folder.
#include "platform/dialogs/file_dialog.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"

#include <gtest/gtest.h>

namespace {

void place_at_origin(const TRect&, int& left, int& top) { left = top = 0; }

TEST(FolderDialog, OkReturnsTheFolderCancelKeepsTheStart)
{
    vx::widgets::TRecordingBackend backend;
    vx::widgets::set_backend(&backend);
    struct Case {
        std::string Start, Root;
        bool Ok;
        std::string Result, Opened;
    };
    for (const Case& c : {Case{"/daten/alt", "", true, "/daten/neu", "/daten/alt"},
                          Case{"/daten/alt", "", false, "/daten/alt", "/daten/alt"},
                          Case{"", "/daten", true, "/daten/neu", "/daten"}}) {
        backend.FileDialogs.clear();
        backend.FileDialogAnswers.push_back([&c](TFileDialog& d) {
            if (c.Ok) d.FileName = "/daten/neu";
            return c.Ok;
        });
        std::string folder = c.Start;
        EXPECT_EQ(f_BrowseForFolder("Ordner", "Bitte w\xE4hlen", c.Root, folder, place_at_origin), c.Ok);
        EXPECT_EQ(folder, c.Result);
        ASSERT_EQ(backend.FileDialogs.size(), 1u);
        const TFileDialog& shown = backend.FileDialogs[0];
        EXPECT_EQ(shown.DialogKind, TFileDialog::Kind::Folder);
        EXPECT_EQ(shown.Title, "Ordner");
        EXPECT_EQ(shown.Prompt, "Bitte w\xE4hlen");
        EXPECT_EQ(shown.InitialDir, c.Opened);
        EXPECT_EQ(shown.Position, place_at_origin);
    }
    // Without a window system nothing can be chosen.
    vx::widgets::set_backend(nullptr);
    std::string folder = "/daten/alt";
    EXPECT_FALSE(f_BrowseForFolder("Ordner", "", "", folder, nullptr));
    EXPECT_EQ(folder, "/daten/alt");
}

} // namespace
