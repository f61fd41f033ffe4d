#pragma once
// The operations of the application shell that the lower subsystems (core,
// texts, engine, forms) call: the edition predicates and the edition's
// values, titles, product ranges and settings topics. Declarations only: the
// state behind them stays in the shell (shell/editions/editions.h), and this header
// includes nothing above the core.
#include "core/base/arr.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct TAuswahl;
struct TQuerschnittE;

// The edition's country variant (0: the German standard product).
extern std::uint8_t& CountryEdition;
// Lines of "OEM_FileList.csv" of the edition folder, loaded at start stage 0b.
extern std::vector<std::string>& EditionFileList;

// ---- edition predicates ---------------------------------------------------------
bool f_Edition10();
bool f_Edition11();
bool f_Edition20();
bool f_Edition30();
bool f_Edition31(); // forces category 70 on every heat generator
bool f_Edition40();
bool f_Edition45();
bool f_Edition70();
bool f_Edition90();
bool f_Edition100();
bool f_Edition110();
bool f_Edition120(); // editions 120, 121 and 122
bool f_Edition150();
bool f_Edition160();
bool f_WoskInterface();   // started through the Wosk partner interface (mode 9 or 10)
bool f_InterfaceMode10(); // started through the partner interface of mode 10
bool f_EditionWosk();     // editions 10 and 11, or started through that partner's interface
bool f_WoskInterface10(); // f_EditionWosk and interface mode 10
namespace vx {
// The edition code is one of codes (exact codes: 120 alone is not 121).
bool edition_in(std::initializer_list<std::int32_t> codes);
} // namespace vx
// True in the customer editions 90, 100, 160, 31, 70, 110 and 150.
bool f_OemEdition();
bool f_NotOemEdition();
bool f_NotOemEdition2();
bool f_NotEdition90();
bool f_NotEdition90or100();
bool f_NotEdition90_100_160();
bool f_StandardNotVariant();
// The program language is German and the edition is not an OEM edition.
bool f_GermanNotOem();
// The export switch "/X" is above 0 and the fitting of node 1 is a junction.
bool f_NodeProductCheck();

// ---- branding and edition values --------------------------------------------------
// The program title of the edition; sign: followed by " " and the registered sign.
std::string f_ProgramTitle(int sign);
// The main window's title: the program title and the project designation
// (edition 45: the designation alone).
std::string f_WindowTitle();
// The name of the edition's icon file (it lies in the program folder).
std::string f_EditionIconFile();
// The edition's icon file of the program folder becomes the application
// icon; a missing file or one the window system cannot load leaves the icon
// unchanged.
void P_SetEditionIcon();
std::string f_EditionAddressLine();
std::string f_StartPicture();
std::int32_t f_StartPictureHeight();
std::int32_t f_StartLabelTop();
std::int32_t f_EditionTextNo();
std::int32_t f_EditionDefaultCategory();
std::int32_t f_EditionDefaultFuel();
std::int32_t f_DefaultKnoCode();
std::int32_t f_FuelListId();
std::int32_t f_ProductListId();
// Height of a bitmap file drawn with the width given, rounded to 4 decimals;
// 0 when the file is missing or not a bitmap of at least one pixel width.
double f_BitmapHeightForWidth(const std::string& file, double width);

// ---- product ranges -------------------------------------------------------------------
// The ";"-separated maker codes of the edition's own products of a
// product-category letter; empty when the edition has none.
std::string f_EditionMakers(const std::string& letter);
// The first of them as a number; 0 when none, -1 when it is no number.
std::int32_t f_EditionMaker(const std::string& letter);
// List callback of maker rows: fills the working list of the active row
// from its list ids. A row whose list filter names a product-category
// letter ("#" marks aside, the first letter counts) keeps, where the edition
// has makers of its own for that letter, only the special rows and those
// makers. Trailing separator rows are dropped.
void P_FillEditionMakerList();
std::string f_MakerName(std::int32_t code);
// The product groups of the edition for kind 1 (connecting pieces) or 2
// (chimney sections) of a flue-path item: "/c|g//c/", empty when none.
std::string P_ProductGroupList(int kind, int item);
bool f_ProductGroupAllowed(std::int32_t n);
std::int32_t f_FirstProductGroup(int side);
std::string f_AuswahlGroupField(const std::string& code, std::int32_t listId);
std::string f_ProductGroup100000(const std::string& code);
// True for a built-in product combination of one heat generator.
bool f_SystemCombination();
// Forces category and fuel to what the customer edition allows; nothing in
// the standard edition; the fuel record is never changed.
void P_EditionFuel(TAuswahl& kategorie, TAuswahl& brennstoff);

// ---- settings topics --------------------------------------------------------------------
bool f_Feature(int n);
bool f_Feature2();
bool f_Feature3();
bool f_Feature4();
bool f_Feature5();
bool f_Feature6();
bool f_Feature9();
bool f_Feature10();
bool f_Feature12();
bool f_Feature13();

// ---- printout branding ------------------------------------------------------------------
// Drops logo and letterhead files that no longer exist and writes the
// edition's logo and letterhead into the four print layouts; true when an
// edition branch applied.
bool P_EditionLogoAndLetter();

// ---- shell values the lower subsystems read ------------------------------------------
extern std::uint8_t& HinweisSignal;
extern int& CurrentWerz;
// The heat generator the input pages show, held to 1..30.
int f_CurrentWerzNo();
extern int& CurrentAKItem;
extern int& CurrentKnoSet;
extern std::uint8_t& AirFlueAirSide;
extern std::uint8_t& RecalcMainCase;
extern std::uint8_t& SupplyAirCondition;
extern std::uint8_t& AllCaseDetails;
extern std::int32_t& TestFlags;
extern std::string& JobFile;
extern std::int32_t& ParameterAutomat;
extern bool& UiVisible;
extern bool& StartingUp;
extern bool& ArrangeAllowed; // action 12 may arrange the main window
extern bool& ProgramEnding;
// The orderly fatal stop: marks the program as ending, shows message 20180
// with the reason, saves the recovery copy of a modified project and asks
// the main window to close.
void P_FatalStop(const std::string& reason);

// The program language is German.
bool f_LanguageGerman();
// The program speaks English (fixed captions that have no table text).
bool f_LanguageEnglish();
// The topic guide is offered to the user (its menu entries, its button and
// F12): its topics are German only, so the guide is offered in German, and
// in an edition with its own branding only for a project of one heat
// generator.
bool f_GuideEntryShown();
namespace vx {
// The main window's signal sounds and recorded speech (shell/window/main_window.h).
void reset_main_window_sound();
// Plays part `part` (1..9) of the signal sound file.
void main_window_sound(int part);
// Speaks the recordings of the sound codes ("," separated).
void main_window_speak(const std::string& codes);
// Spoken output is on: messages are spoken instead of marked by a sound.
bool main_window_speech_on();
// The player of the main window is playing (or has sounds waiting).
bool main_window_playing();
void main_window_stop_sound();
} // namespace vx
// Spoken output can be offered: not in the customer editions.
bool f_SpeechAvailable();
bool f_SpeechOn();

// The action dispatcher (shell/window/actions.cpp).
// Runs the command of the action code; with commit the active input element
// is committed first.
void P_AktiviereAktion(std::uint8_t code, bool commit = false);

// The main window as the rest of the program sees it (shell/window/main_window.h).
class THauptForm;
class TEditor;
namespace vx::widgets {
class TControl;
class TMemo;
}
// The hidden output pane of the main window that collects clipboard, screen
// and report output; never shown.
extern std::shared_ptr<TEditor>& PrintBuffer;
// The hidden memo of the main window.
vx::widgets::TMemo& f_HiddenMemo();

// The main window; null before the start-up made it.
THauptForm* HauptForm();
// Makes the main window (entry 1 of FormTable).
void P_CreateMainForm();
// The main window exists; the start-up creates it.
bool f_MainFormExists();
// Asks the main window to close (the program then ends).
void P_CloseMainForm();
// Asks the application to leave its message loop.
void P_TerminateApplication();
// The caption of the main window.
void P_SetMainCaption(const std::string& caption);

// The button bar of the main window (shell/window/main_buttons.cpp).
// Refreshes the buttons of group 1..6.
void P_UpdateHauptButtons(int group);
// Shows the marker at the button of the page; page 0 (or a page without a
// button) hides it.
void P_PlaceButtonMarker(std::int32_t page);

// The menu bar of the main window (shell/window/main_menu.cpp).
// Builds the menu bar in the current language.
void P_CreateMainMenu();
// Re-reads caption, active flag and enabled state of every existing item.
void P_RefreshMainMenu();
// Frees the menu bar and all its items.
void P_FreeMainMenu();

// The users (shell/users/users.cpp).
// The logged-in user: its number in the user list and its name.
extern std::int32_t& UserNo;
extern std::string& UserName;
// The user-administration file exists in the program folder.
bool f_UserAdminFile();
// The administration file's copies of the program language and of the
// folder of the addresses, and whether it asks for the shared user list.
const TAuswahl& f_UserAdminLanguage();
const TAuswahl& f_UserAdminAddressFolder();
bool f_UserAdminSharedList();

// The graphics window's timer (shell/graphics/graf_timer.cpp).
// An input element became active: the timer may mark its window button.
void P_ArmGrafSubFormMark();

// The project folder index (shell/project/project_index.cpp).
// The file-name part of the path is the index file name, any case.
bool f_IsProjectIndexFile(const std::string& Path);
// Brings the index of the folder up to date and leaves the numbered lines in
// List; nothing (List untouched) while no index is kept. Show: set the
// progress text of the update; Step, when set, is called as the update goes on.
using TIndexStep = void (*)();
void P_UpdateProjectIndex(std::vector<std::string>& List, const std::string& Folder, bool Show, TIndexStep Step);

// The reset of the input (shell/project/project_reset.cpp).
void P_ResetInputPart1(); // masonry-heater group GO of WerzE[1], copied to WerzE[2..30]
void P_ResetInputPart2(); // heating-gas flue HGZE[1], copied to HGZE[2..30]
// Cross-section defaults (the QS fields): layout code, shape code (list 200)
// and diameter d in m; area d*d*pi/4, grille of kind 1 with 0.95445 mm bars
// and 10 mm gaps.
void P_InitValueRecord(TQuerschnittE& QS, std::int32_t AlterXY, std::int32_t QForm, double d);

// The start project of the edition (shell/project/start_project.cpp).
// Reads the edition's start project of the program folder as kind "5"
// (messages off); resets the project when that fails.
void P_LoadEditionStartProject();

// The targets of a chosen list entry (shell/window/list_targets.cpp): the go-to
// rows of the result pages spread the entry's codes over ListTarget (action,
// page, element, opening, room, the value record to focus).
extern Arr<TAuswahl, 0, 5>& ListTarget;
// Runs the target of the chosen entry: an action code runs (without
// committing) with SelectedElement set to the element code; otherwise a page
// code opens that page with the element, opening and room codes. The page
// refresh that follows a commit is stopped either way.
void P_RunListTarget();

// The help window (shell/help/help_window.cpp).
void P_HelpLoadPicture(const std::string& name);
void P_HelpPortalDocuments(char kind, std::int32_t index, bool pictureOnly, const std::string& name);
void P_HelpSetCaption(const std::string& caption);
// The small id button of the header, shown with the id (or hidden).
void P_HelpSetIdButton(bool visible, std::int32_t id);
// Fills the link buttons; the address of the first one, empty without.
std::string P_HelpSetLinks(const std::string& list);
void P_HelpSetMail(const std::string& address);
// The title line, black on white.
void P_HelpSetTitle(const std::string& text);
void P_CloseHelpWindow();
void P_HelpArrange();
// Loads rich text into the pane: mode 1 info-file frame, 2 version notes.
void P_HelpLoadText(const std::string& text, int mode);
// The text pane's background: white (version notes) or the help colour.
void P_HelpSetPaneWhite(bool white);
// 1 docked at the bottom right of the input area, 2 large beside the main
// window.
void P_HelpSetPlacement(int mode);
// 0 plain text, 1 field help, 2 portal product.
void P_HelpSetView(int view);
void P_HelpWindowShow();
// Rebuilds the current page in place.
void P_RefreshCurrentPage();
// Keeps the maker's picture key of the heat generator of the current page.
void P_StoreMakerPicKey(const std::string& key);
// The number given with the start parameter "/H" (1 shows info ids).
std::int32_t f_HelpIdSwitch();
bool f_HelpWindowVisible();
// The project text of the text window has a line with visible characters.
bool f_ProjectTextHasLines();

// The pictures of the graphics window (shell/graphics/graf_form.cpp).
// c is a picture of the graphics window: kind gets what it shows (13 a heat
// generator, 7 a chimney section, ...) and letterIndex the position of its
// element's letter in the digit alphabet. False, both untouched, for any
// other control.
bool f_GrafPictureOf(const vx::widgets::TControl* c, int& kind, std::int32_t& letterIndex);

// The expanders of an approval's coded columns (shell/approvals/approval_search.cpp),
// for the info texts that write the details of a chosen approval.
// The material codes of a column ("^AL,DI^") as language texts.
std::string f_ExpandMaterialCodes(const std::string& text);
// The product codes of a column ("^ALU^") as language texts.
std::string f_ExpandProductCodes(const std::string& text);
