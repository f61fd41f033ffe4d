#pragma once
// The help window as the info-text routines and the page framework drive
// it: caption, title line, text pane, mail address, links, topic picture,
// portal documents, view and placement, showing and closing. Declarations
// only; the window (THilfeForm) stays with the shell. Every call does
// nothing while the window does not exist.
#include <cstdint>
#include <string>

bool f_HelpWindowVisible();
void P_HelpWindowShow();
void P_CloseHelpWindow();
void P_HelpSetCaption(const std::string& caption);
// The title line, black on white.
void P_HelpSetTitle(const std::string& text);
// The text pane's background: white (version notes) or the help colour.
void P_HelpSetPaneWhite(bool white);
// Loads rich text into the pane: mode 1 info-file frame, 2 version notes.
void P_HelpLoadText(const std::string& text, int mode);
// 1 docked at the bottom right of the input area, 2 large beside the main
// window.
void P_HelpSetPlacement(int mode);
// 0 plain text, 1 field help, 2 portal product.
void P_HelpSetView(int view);
void P_HelpSetMail(const std::string& address);
// Fills the link buttons; the address of the first one, empty without.
std::string P_HelpSetLinks(const std::string& list);
void P_HelpLoadPicture(const std::string& name);
void P_HelpPortalDocuments(char kind, std::int32_t index, bool pictureOnly, const std::string& name);
void P_HelpArrange();
// The small id button of the header, shown with the id (or hidden).
void P_HelpSetIdButton(bool visible, std::int32_t id);

// The number given with the start parameter "/H" (1 shows info ids).
std::int32_t f_HelpIdSwitch();
// Keeps the maker's picture key of the heat generator of the current page.
void P_StoreMakerPicKey(const std::string& key);
// Rebuilds the current page in place.
void P_RefreshCurrentPage();
// The project text of the text window has a line with visible characters.
bool f_ProjectTextHasLines();
// The start dialog shall announce a newly installed program version.
bool f_NewVersionInstalled();
