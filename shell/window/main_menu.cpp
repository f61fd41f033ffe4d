/*
 * Answers, for each place in the menu bar, which entry stands there now, and builds, refreshes,
 * frees and runs the items made from those answers. Menu, position and sub-item fold into one key
 * such as 3046, which P_MenuDef sends through menu_def to one function per menu before completing
 * the answer. P_CreateMainMenu makes items of the non-empty answers; the table in gMainMenu owns
 * them, while the bar and parent items hold plain pointers, so the bar must be emptied before
 * items are destroyed. P_RefreshMainMenu asks again but updates existing items only. Clicking an
 * active item opens its page or runs its action.
 */
#include "shell/window/main_menu.h"

#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/environment/environment_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/window/main_window.h"
#include "shell/project/project_index.h"
#include "shell/run/run_mode.h"
#include "texts/captions/composite_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

namespace {
// The texts used here, by their number in the text table.
namespace menu_text {
constexpr int Chimney = 33;                  // Chimney|Chimneys
constexpr int OpenAddressList = 142;         // Open the address list|Open the address list
constexpr int AddressHeading = 147;          // Address
constexpr int Address = 148;                 // Address|Addresses
constexpr int SaveStartProject = 195;        // Save as start project
constexpr int Exit = 366;                    // Exit
constexpr int Remarks = 380;                 // Remarks|Remarks on the project
constexpr int CalculationSwitches = 408;     // Calculation switches
constexpr int ScreenText = 460;              // Screen text
constexpr int Outlet = 471;                  // Outlet|Outlets
constexpr int Check = 541;                   // Check|Checks
constexpr int Settings = 548;                // Settings
constexpr int ReleaseNotes = 570;            // Release notes
constexpr int Files = 574;                   // Files
constexpr int Tables = 577;                  // Tables
constexpr int UserData = 590;                // User data
constexpr int Download = 643;                // Download|Download
constexpr int Print = 663;                   // Print|Creating the printout
constexpr int PrinterSetup = 673;            // Printer setup
constexpr int Limits = 727;                  // Limits
constexpr int Support = 753;                 // Support
constexpr int CalculationOptions = 786;      // Calculation options
constexpr int Results = 787;                 // Results|Results
constexpr int Accessories = 805;             // Accessories
constexpr int QuickGuide = 812;              // Quick guide
constexpr int LicenceConditions = 837;       // Licence conditions
constexpr int Letterhead = 873;              // Letterhead
// Captions the print page for the letterhead text; Letterhead above captions the pane of the text
// editor.
constexpr int LetterheadText = 875;          // Letterhead
constexpr int Logo = 883;                    // Logo
constexpr int Manual = 1155;                 // Manual
constexpr int Help = 1178;                   // Help
constexpr int Internet = 1277;               // Internet
constexpr int Open = 1445;                   // Open|Open
constexpr int ProgramUpdate = 1465;          // Program update|Program update
constexpr int NewProject = 1761;             // New project|New project
constexpr int Standards = 1785;              // Standards
// The bracketed addition to entries that lead online. It is kept apart from Internet above, which
// captions an entry of its own, although both read the same.
constexpr int InternetSuffix = 1895;         // Internet
constexpr int ProgramOptions = 1900;         // Program options
constexpr int DIN18160PDF = 1913;            // DIN 18160 (PDF)
constexpr int Product = 1960;                // Product
constexpr int About = 1963;                  // About
constexpr int ProjectFiles = 1971;           // Project files
constexpr int SootFireData = 2135;           // Soot-fire data
constexpr int NewFeatures = 2235;            // New features
constexpr int Forms = 2246;                  // Forms
constexpr int Save = 2270;                   // Save|Save
constexpr int Language = 2278;               // Language
constexpr int ResultText = 2382;             // Result text
constexpr int Texts = 2385;                  // Texts
constexpr int CombustionAirSupply = 2492;    // Combustion-air supply
constexpr int News = 2535;                   // News
constexpr int DeleteStartProject = 2566;     // Delete start project
constexpr int StandardsRules = 2614;         // Standards and rules
constexpr int HeatGeneratorData = 2626;      // Heat-generator data
constexpr int HeatGeneratorTemplates = 2627; // Heat-generator templates
constexpr int TopicGuide = 2675;             // Topic guide|Topic guide
constexpr int ApprovalSearch = 2741;         // Approval search
} // namespace menu_text

// The messages used here.
namespace menu_message {
// A message number, read through f_MeldText and not through the text table that the numbers above
// index.
constexpr std::int64_t SaveAs = 96610; // Save as ...
} // namespace menu_message
} // namespace

namespace vx {
TMainMenuState gMainMenu;
// Defaulted here and not in the class, so the code that destroys and moves the owned items is
// generated in this file.
TMainMenuState::TMainMenuState() = default;
TMainMenuState::~TMainMenuState() = default;
TMainMenuState::TMainMenuState(TMainMenuState&&) noexcept = default;
TMainMenuState& TMainMenuState::operator=(TMainMenuState&&) noexcept = default;

void reset_main_menu_state()
{
    // The bar holds plain pointers to items the state owns. The assignment below destroys those
    // items, so the bar has to let go of them first.
    if (THauptForm* f = HauptForm()) f->MainMenu.Items.clear();
    // Also sets the Built flag and the counters of builds, refreshes and frees back to their
    // initial values.
    gMainMenu = TMainMenuState{};
}
} // namespace vx

namespace {

using vx::text1;
using vx::text2;
// The first part of a text as stored (no markup expanded), a blank and the
// suffix.
std::string raw_first(int n, const std::string& suffix)
{
    return f_TextPart(st[n] + " " + suffix, 1, false);
}

// The project search's entry: active only while the index is offered.
constexpr int kProjectSearchKey = 5015;

// An entry that opens a document of the maker's server names the Internet.
std::string online(const std::string& caption) { return caption + " (" + text1(menu_text::InternetSuffix) + ")"; }

bool oem() { return f_OemEdition(); }
bool one_werz() { return f_WerzCount() == 1; }
// Works with the settings of a shared settings file without being the
// administrator.
bool restricted_user() { return SharedSettingsMode && !AdminLoggedIn; }
// The automation command is offered in a version that runs automation and
// with an automation mode set.
std::string program_title() { return f_ProgramTitle(0); }

// Without a caption the entry is named after its page: P_MenuDef fills it in from f_AblaCaption.
// Pass a caption where the menu should read differently.
TMenuDef page(std::uint8_t p, std::string caption = {})
{
    TMenuDef d;
    d.Caption = std::move(caption);
    d.Page = p;
    return d;
}
// The caption has to come from the caller, because P_MenuDef can derive one from a page only, and
// an entry that ends up without a caption gets no item.
TMenuDef action(std::uint8_t a, std::string caption)
{
    TMenuDef d;
    d.Caption = std::move(caption);
    d.Action = a;
    return d;
}
// An entry with neither page nor action: a menu title, or the parent of a submenu.
TMenuDef head(std::string caption)
{
    TMenuDef d;
    d.Caption = std::move(caption);
    return d;
}
// The dash is a real caption, so the entry passes the test for an empty one and takes its place in
// the menu like any other.
TMenuDef separator() { return head("-"); }
// The entry with the key that runs its command as well: a key of the F-key
// row, or with ctrl the control key held ("Strg+F8", "Ctrl+S").
TMenuDef keyed(TMenuDef d, const char* key, bool ctrl = false)
{
    // An absent entry gets no key. The caption must already be set at this point: a page entry
    // relying on P_MenuDef for its caption would lose its key here, because that name is filled in
    // later.
    if (!d.Caption.empty()) d.ShortCut = ctrl ? text2(2323) + "+" + key : std::string(key);
    return d;
}
// The empty caption is what marks a place as unused; P_CreateMainMenu and P_RefreshMainMenu both
// skip it.
TMenuDef none() { return {}; }
// Decides whether the entry exists at all. The definition is an argument and therefore built even
// when present is false, so the calls that make its caption must work in that case too.
TMenuDef when(bool present, TMenuDef d) { return present ? std::move(d) : TMenuDef{}; }
// The entry keeps its place in the menu and changes only its Enabled flag. P_MenuDef still marks
// it active if it has a page or an action.
TMenuDef enabled_when(bool enabled, TMenuDef d)
{
    d.Enabled = enabled;
    return d;
}

// Menu 1: the program.
TMenuDef program_menu(int key)
{
    // The last digit is the sub-item and the two before it the position: 1010 is the entry
    // Settings, 1011 to 1019 its submenu, and 1020 the next entry of the menu itself. A submenu
    // therefore has room for nine entries.
    switch (key) {
    case 1000: return head(text1(menu_text::Product));
    case 1010: return head(text1(menu_text::Settings));
    case 1011: return when(f_Feature2(), page(page_id::LanguageSettings, text1(menu_text::Language)));
    case 1012: return when(f_Feature3(), page(page_id::UserDataSettings, text1(menu_text::UserData)));
    case 1013: return when(f_Feature4(), page(page_id::ProgramOptions, text1(menu_text::ProgramOptions)));
    case 1014: return when(f_Feature5(), page(page_id::UserAddressSettings, f_AdrTitleCaption()));
    case 1015: return separator();
    case 1016: return when(f_Feature9(), page(page_id::NormSettings, text1(menu_text::Standards)));
    case 1017: return when(f_Feature10(), page(page_id::LimitSettings, text1(menu_text::Limits)));
    case 1018: return when(f_Feature12(), page(page_id::CalculationSwitches, text1(menu_text::CalculationSwitches)));
    case 1019: return when(f_Feature13(), page(page_id::CalculationOptions, text1(menu_text::CalculationOptions)));
    case 1020: return when(f_GuideEntryShown(), keyed(page(page_id::TopicGuide, text1(menu_text::TopicGuide)), "F12"));
    case 1030: return separator();
    // In German outside the OEM editions this is the parent of 1061 to 1063. Otherwise those three
    // are absent and the entry opens the page itself. The conditions of all four cases must change
    // together.
    case 1060: return !f_LanguageGerman() || oem() ? page(page_id::About,
                                        text1(menu_text::About)) : head(text1(menu_text::About));
    case 1061: return when(f_LanguageGerman() && !oem(), page(page_id::About, text1(menu_text::About)));
    case 1062: return when(f_LanguageGerman() && !oem(), action(action_code::UpdateInfoDocument,
                           online(text1(menu_text::News))));
    case 1063: return when(f_LanguageGerman() && !oem(), action(action_code::ProgramInfo,
                           text1(menu_text::ReleaseNotes)));
    case 1070: return separator();
    case 1080: return action(action_code::TermsOfUse, f_Text1(f_TermsTitle()));
    case 1100: return separator();
    case 1110: return action(action_code::CloseProgram, text1(menu_text::Exit));
    default: return none();
    }
}

// Menu 3: project and installation.
TMenuDef project_menu(int key)
{
    switch (key) {
    case 3000: return head(text1(menu_text::Chimney));
    case 3010: return page(page_id::NewProject, text1(menu_text::NewProject));
    case 3020: return separator();
    // The head and its first sub-item 3031 share the caption of the same page; the head itself
    // opens nothing.
    case 3030: return head(f_AblaCaption(page_id::AddressOverview));
    case 3031: return page(page_id::AddressOverview);
    case 3032: return separator();
    case 3033: return page(page_id::AddressBuildingOwner);
    case 3034: return page(page_id::AddressChimneySweep);
    case 3040: return head(f_AblaCaption(page_id::Concept));
    case 3041: return page(page_id::Concept);
    case 3042: return separator();
    case 3043: return page(page_id::AccessoryList);
    case 3044: return when(f_NotEdition90(), page(page_id::AccessoryFans));
    case 3045: return page(page_id::AccessorySilencer);
    case 3046: {
        TMenuDef d = page(page_id::AccessoryStabiliser);
        // Set by the row itself, so that an impossible choice stays inactive. P_MenuDef leaves out
        // key 3046 when it activates entries with a page; without that exception a false set here
        // would be turned into true.
        d.Active = f_NLVPossible();
        return d;
    }
    case 3048: return separator();
    case 3049: return page(page_id::ConceptSections);
    case 3050: return head(f_AblaCaption(page_id::Site));
    case 3051: return page(page_id::Site);
    case 3052: return separator();
    case 3053: return page(page_id::SiteList);
    case 3054: return page(page_id::AmbientAir);
    case 3060: return page(page_id::Heater);
    case 3070: return page(page_id::Damper);
    case 3080: return page(page_id::AirNetwork);
    // Only a count of exactly 1 gives the singular caption; 0 and 2 both give the plural. The
    // count is read on every refresh, so the caption follows the project.
    case 3090: return head(f_Text1(f_VerbSectionCount(0) == 1 ? f_CapConnector() : f_CapConnectors()));
    // The connector pages stay visible but disabled while f_HasVerbst is false; their head 3090 is
    // not disabled with them.
    case 3091: return enabled_when(f_HasVerbst(), page(page_id::ConnectorProduct));
    case 3092: return enabled_when(f_HasVerbst(), page(page_id::ConnectorGeometry));
    case 3093: return enabled_when(f_HasVerbst(), page(page_id::ConnectorLengthSplit));
    case 3100: return head(f_Text1(f_CapFlueVertical(3)));
    case 3101: return page(page_id::ChimneyProduct);
    case 3102: return page(page_id::ChimneyGeometry);
    case 3103: return page(page_id::ChimneyFittings);
    case 3104: return page(page_id::ChimneyCourse);
    case 3110: return enabled_when(f_HasVerbst(), page(page_id::Junction));
    case 3120: return page(page_id::ChimneyFittings);
    case 3130: return page(page_id::ChimneyCourse);
    case 3140: return separator();
    // The control key tells the two commands apart: with it F8 runs the check, without it the
    // calculation of 3160. The combustion-air menu pairs its check and results on F9 in the same
    // way.
    case 3150: return when(!f_EditionWosk(), keyed(action(action_code::CheckAfreshAndCompute,
                           text1(menu_text::Check)), "F8", true));
    case 3160: return keyed(action(action_code::Calculate, text1(menu_text::Results)), "F8");
    case 3170: return separator();
    case 3180: return when(f_AutomatVersionOk(), action(action_code::AutomationLoop, "Automat"));
    case 3190:
        // Outside the OEM editions only f_TessmarApplicable can remove this entry. An OEM edition
        // must also be 160, 100 or 110: OEM edition 110 offers it, an OEM edition with another
        // number does not. F7 is written into the caption, so ShortCut stays empty.
        return when((!oem() || vx::edition_in({160, 100, 110})) && !f_TessmarApplicable(),
                    action(action_code::Optimise, text2(785) + " (F7)"));
    default: return none();
    }
}

// Menu 4: combustion air.
TMenuDef combustion_air_menu(int key)
{
    switch (key) {
    case 4000: return head(text1(menu_text::CombustionAirSupply));
    case 4010: return page(page_id::CombustionAirOverview, text1(menu_text::CombustionAirSupply));
    case 4020: return separator();
    // Missing in the same edition as the check of the project menu, 3150.
    case 4030: return when(!f_EditionWosk(), keyed(action(action_code::NetworkCheck, text1(menu_text::Check)), "F9",
                           true));
    case 4040: return keyed(action(action_code::NetworkCompute, text1(menu_text::Results)), "F9");
    default: return none();
    }
}

// Menu 5: files and templates; the templates only while their data page
// is on screen.
TMenuDef files_menu(int key)
{
    // One page code decides over the five template groups below. Each compares it with a different
    // number, so at most one group is enabled at a time, and the code 0 leaves all five disabled.
    const std::uint8_t data = f_DataPageCode();
    switch (key) {
    case 5000: return head(text1(menu_text::Files));
    case 5010: return head(text1(menu_text::ProjectFiles));
    case 5011: return action(action_code::OpenProject, text1(menu_text::Open));
    case 5012: return keyed(action(action_code::SaveProject, text1(menu_text::Save)), "S", true);
    // Saving under another name always asks for the file.
    case 5013: return action(action_code::SaveProjectAs, f_MeldText(menu_message::SaveAs));
    case 5014: return separator();
    case kProjectSearchKey: {
        TMenuDef d = page(page_id::ProjectSearch, f_AblaCaption(page_id::ProjectSearch));
        // Both flags follow the index: Enabled is the state of the item, and Active is what Click
        // tests before going to the page. P_MenuDef exempts this key, so a false Active survives.
        d.Active = d.Enabled = f_ProjectIndexEnabled();
        return d;
    }
    case 5016: return separator();
    case 5017: return action(action_code::SaveStartProject, text1(menu_text::SaveStartProject));
    case 5018: return action(action_code::DeleteStartProject, text1(menu_text::DeleteStartProject));
    case 5020: return separator();
    // Head and sub-items carry the same condition, so the group is enabled or disabled as a whole.
    // The groups below follow the same pattern and keep their place in the menu while disabled.
    case 5030: return enabled_when(data == 24, head(text1(menu_text::AddressHeading)));
    case 5031: return enabled_when(data == 24, action(action_code::AddressList, text1(menu_text::OpenAddressList)));
    case 5032: return enabled_when(data == 24, action(action_code::AddressEntry, text1(menu_text::Address)));
    // The caption depends on the number of heat generators: with one it names the templates, with
    // any other count the data.
    case 5040: return enabled_when(data == 61,
                                   head(one_werz() ? text1(menu_text::HeatGeneratorTemplates) : text1(menu_text::HeatGeneratorData)));
    case 5041: return enabled_when(data == 61, action(action_code::OpenHeaterTemplate, text1(menu_text::Open)));
    case 5042: return enabled_when(data == 61, action(action_code::SaveHeaterTemplate, text1(menu_text::Save)));
    case 5050:
        return enabled_when(data == 87,
                            head(f_Text1(f_VerbSectionCount(0) == 1 ? f_CapConnectorDataMenu() : f_CapConnectorData())));
    case 5051: return enabled_when(data == 87, action(action_code::OpenConnectorProduct, text1(menu_text::Open)));
    case 5052: return enabled_when(data == 87, action(action_code::SaveConnectorProduct, text1(menu_text::Save)));
    case 5060:
        return enabled_when(data == 103, head(f_Text1(f_SchoSectionCount() == 1 ? f_CapFlueDataMenu() : f_CapFlueData())));
    case 5061: return enabled_when(data == 103, action(action_code::OpenChimneyProduct, text1(menu_text::Open)));
    case 5062: return enabled_when(data == 103, action(action_code::SaveChimneyProduct, text1(menu_text::Save)));
    case 5070: return enabled_when(data == 145, head(text1(menu_text::SootFireData)));
    case 5071: return enabled_when(data == 145, action(action_code::OpenSootFireData, text1(menu_text::Open)));
    case 5072: return enabled_when(data == 145, action(action_code::SaveSootFireData, text1(menu_text::Save)));
    default: return none();
    }
}

// Menu 6: print.
TMenuDef print_menu(int key)
{
    switch (key) {
    case 6000: return head(text1(menu_text::Print));
    case 6010: return page(page_id::Print, text1(menu_text::Print));
    case 6020: return separator();
    // This entry is tied to two editions, while the two below are also withheld in a third. The
    // separator above is placed in every case.
    case 6030: return when(f_NotEdition90or100(), page(page_id::PrinterSetup, text1(menu_text::PrinterSetup)));
    case 6040: return when(f_NotEdition90_100_160(), page(page_id::PrintLetterheadText, text1(menu_text::LetterheadText)));
    case 6050: return when(f_NotEdition90_100_160(), page(page_id::PrintLogo, text1(menu_text::Logo)));
    default: return none();
    }
}

// Menu 7: the panes of the text editor window.
TMenuDef editor_menu(int key)
{
    switch (key) {
    case 7000: return head(text1(menu_text::Texts));
    // The pane entries are actions, so a click first closes a visible editor window in
    // THauptMenuItem::Click and then runs the action for the chosen pane.
    case 7010: return action(action_code::RemarksPane, text1(menu_text::Remarks));
    case 7020: return separator();
    case 7030: return action(action_code::ResultTextPane, text1(menu_text::ResultText));
    case 7040: return when(f_NotEdition90_100_160(), action(action_code::LetterheadPane,
                           text1(menu_text::Letterhead)));
    case 7050: return when(f_NotEdition90_100_160(), action(action_code::ScreenTextPane, text1(menu_text::ScreenText)));
    default: return none();
    }
}

// Menu 8: services.
TMenuDef services_menu(int key)
{
    switch (key) {
    case 8000: return head(text1(menu_text::Accessories));
    case 8010: return page(page_id::Internet, text1(menu_text::Internet));
    case 8020: {
        if (oem()) return none();
        TMenuDef d = page(page_id::Support, text1(menu_text::Support));
        // Built from the address of the configuration field, not from its text. Click hands it to
        // P_GotoPage. The item receives it when it is built, and a refresh does not set it again.
        d.PageArg = TValueRec(&UserCfg.eMailBetrifft);
        return d;
    }
    case 8030: return separator();
    case 8040:
        // Withheld from a user of shared settings who is not logged in as administrator, as is the
        // download below.
        return when(!restricted_user(),
                    action(action_code::ProgramUpdateFromMenu, f_JoinTexts({program_title(), " - ",
                           text1(menu_text::ProgramUpdate)})));
    case 8050:
        return when(!restricted_user(),
                    action(action_code::ProgramDownload, online(f_JoinTexts({program_title(), " - ",
                           text1(menu_text::Download)}))));
    // The downloads of Windows PDF printers mean nothing here: the program
    // writes PDF itself. Their submenu, and the separator before it, are
    // never offered.
    case 8100: case 8110: case 8111: case 8112: case 8113: return none();
    case 8200: return separator();
    case 8210:
        return when(!vx::edition_in({90, 100, 110, 150, 160}) && !f_EditionWosk(),
                    page(page_id::ApprovalSearch, text1(menu_text::ApprovalSearch)));
    case 8300: return separator();
    case 8310: return when(!oem(), head(text1(menu_text::Tables)));
    // This entry and the next share text 722 and are told apart only by the suffix, (1) or (2).
    case 8311: return when(f_LanguageGerman() && !oem(), action(action_code::OneHeaterTable1, online(raw_first(722, "(1)"))));
    case 8312: return when(f_LanguageGerman() && !oem(), action(action_code::OneHeaterTable2, online(raw_first(722, "(2)"))));
    // Returned in every edition, also where the head 8310 is absent. P_CreateMainMenu then finds
    // no parent and links the separator into no menu.
    case 8313: return separator();
    case 8314: return when(!oem(), action(action_code::HeatGeneratorTableExcel, online(raw_first(2641, "(Excel)"))));
    case 8315: return when(!oem(), action(action_code::ProductTableExcel, online(raw_first(2180, "(Excel)"))));
    case 8330: return when(f_LanguageGerman() && !oem(), action(action_code::FormsDocument,
                           online(text1(menu_text::Forms))));
    case 8400: return separator();
    case 8410: return head(text1(menu_text::StandardsRules));
    case 8411:
        return when(!vx::edition_in({90, 100, 110, 150, 160}), action(action_code::OutletRulesDocument,
                    online(text1(menu_text::Outlet))));
    case 8412: return separator();
    // The slide show needs a viewer program that does not exist here: its
    // entry is never offered.
    case 8413: return none();
    case 8414:
        // Needs f_Din18160PdfPresent besides the language and edition. If that turns true after
        // the menu was built, the entry appears with the next P_CreateMainMenu, not with a
        // refresh.
        return when(f_LanguageGerman() && !oem() && f_Din18160PdfPresent(),
                    action(action_code::Din18160Pdf, text1(menu_text::DIN18160PDF)));
    default: return none();
    }
}

// Menu 10: help; the entries up to 10.19.9 only in German.
TMenuDef help_menu(int key)
{
    switch (key) {
    case 10000: return head(text1(menu_text::Help));
    // Shown or hidden by f_GuideEntryShown, as 1020 in the program menu is, and not by the
    // language test used for the entries after it.
    case 10120: return when(f_GuideEntryShown(), keyed(page(page_id::TopicGuide, text1(menu_text::TopicGuide)), "F12"));
    case 10130: return when(f_LanguageGerman(), separator());
    case 10140:
        return when(f_LanguageGerman() && !oem(),
                    action(action_code::ManualOnline,
                           f_JoinTexts({program_title(), " - ", text1(menu_text::Manual), " ",
                                       f_EncloseText(st[menu_text::InternetSuffix], "(", ")")})));
    case 10150:
        return when(f_LanguageGerman() && !oem(),
                    action(action_code::QuickGuideOnline,
                           f_JoinTexts({program_title(), " - ", text1(menu_text::QuickGuide), " ",
                                       f_EncloseText(st[menu_text::InternetSuffix], "(", ")")})));
    case 10160:
        return when(f_LanguageGerman() && !oem(),
                    action(action_code::SeminarPage,
                           f_JoinTexts({program_title(), " - ", text1(menu_text::NewFeatures), " ",
                                       f_EncloseText(st[menu_text::InternetSuffix], "(", ")")})));
    case 10190: return when(f_LanguageGerman(), separator());
    // The manuals in the submenu do not depend on the program's language or edition: the head and
    // its four entries are returned in every case.
    case 10210: return head(online(f_JoinTexts({program_title(), " - ", text1(menu_text::Manual), " ", "(PDF)"})));
    case 10211:
        return action(action_code::ManualGerman, f_JoinTexts({program_title(), " - ", text1(menu_text::Manual), " ",
                      "(DE)"}));
    case 10212:
        return action(action_code::ManualEnglish, f_JoinTexts({program_title(), " - ", text1(menu_text::Manual), " ",
                      "(EN)"}));
    case 10213:
        return action(action_code::ManualFrench, f_JoinTexts({program_title(), " - ", text1(menu_text::Manual), " ",
                      "(FR)"}));
    case 10219:
        return action(action_code::ManualTurkish, f_JoinTexts({program_title(), " - ", text1(menu_text::Manual), " ",
                      "(TR)"}));
    case 10220: return separator();
    case 10910: return separator();
    case 10920: return action(action_code::LicenceConditions, text1(menu_text::LicenceConditions));
    default: return none();
    }
}

// The entry of a menu key: the thousands name the menu.
TMenuDef menu_def(int key)
{
    // Integer division keeps the menu number: 3046 gives 3 and 10212 gives 10. The numbers 2, 9
    // and 11 have no function, so their places stay empty although the loops visit them.
    switch (key / 1000) {
    case 1: return program_menu(key);
    case 3: return project_menu(key);
    case 4: return combustion_air_menu(key);
    case 5: return files_menu(key);
    case 6: return print_menu(key);
    case 7: return editor_menu(key);
    case 8: return services_menu(key);
    case 10: return help_menu(key);
    default: return none();
    }
}

// Gives nullptr while there is no main form. The callers test for that and still build or free the
// item table, only without a bar to link to.
vx::widgets::TMainMenu* menu_bar()
{
    THauptForm* f = HauptForm();
    return f ? &f->MainMenu : nullptr;
}

void menu_changed()
{
    // Called once at the end of a build, refresh or free, so the form is told about the finished
    // menu and not about each item.
    if (THauptForm* f = HauptForm()) f->MenuChanged();
}

} // namespace

TMenuDef P_MenuDef(int k, int j, int i)
{
    // The ranges also keep keys unique. Sub-item 12 of position 1 in menu 5 would give 5000 + 10 +
    // 12 = 5022, the key of position 2, sub-item 2.
    if (k < 1 || k > 11 || j < 0 || j > 99 || i < 0 || i > 9) return {};
    TMenuDef d = menu_def(k * 1000 + j * 10 + i);
    // Happens before the text is expanded below, so a caption taken from the page goes through the
    // same treatment as one set by a row.
    if (d.Caption.empty() && d.Page != 0) d.Caption = f_AblaCaption(d.Page);
    // An entry reads as one text: the singular part, its terms spelt out.
    d.Caption = f_Text1(d.Caption);
    // An item is active when it has somewhere to go, unless its row decided.
    if (!d.Active && (d.Page != 0 || d.Action != 0)) {
        const int key = k * 1000 + j * 10 + i;
        // A false that a row set on purpose looks the same here as one never set. A new row that
        // decides its own Active has to be added to this test, or it will be switched on.
        if (key != 3046 && key != kProjectSearchKey) d.Active = true;
    }
    return d;
}

THauptMenuItem* f_MenuItem(int k, int j, int i)
{
    // Gives nullptr for a place without an entry too. The table keeps ownership, so the pointer is
    // good only until the menu is next built, freed or reset.
    if (k < 1 || k > 11 || j < 0 || j > 99 || i < 0 || i > 9) return nullptr;
    return vx::gMainMenu.Items[k][j][i].get();
}

void P_CreateMainMenu()
{
    vx::widgets::TMainMenu* bar = menu_bar();
    // The loop destroys the items of an earlier build one by one, and the bar must not point at
    // them by then.
    if (bar) bar->Items.clear();
    auto& items = vx::gMainMenu.Items;
    // Sub-item 0 first for every position, so that parents exist before
    // their children; titles enter the bar in menu order and entries their
    // menu in item order.
    for (int i = 0; i <= 9; ++i)
        for (int j = 0; j <= 99; ++j)
            for (int k = 1; k <= 11; ++k) {
                // Done before the definition is asked for, so a place whose entry has disappeared
                // since the last build ends up empty.
                items[k][j][i].reset();
                const TMenuDef d = P_MenuDef(k, j, i);
                if (d.Caption.empty()) continue;
                auto item = std::make_unique<THauptMenuItem>();
                item->Caption = d.Caption;
                item->ShortCut = d.ShortCut;
                item->Page = d.Page;
                item->PageArg = d.PageArg;
                item->Action = d.Action;
                item->Active = d.Active;
                // A new item starts enabled whatever its definition says; P_RefreshMainMenu is
                // what applies the definition's Enabled.
                item->Enabled = true;
                if (j == 0 && i == 0) {
                    if (bar) bar->Items.push_back(item.get());
                } else if (i >= 1) {
                    // An item without a parent is still stored in the table but hangs in no menu.
                    // In an OEM edition the separator 8313 is such a case, since its head 8310 is
                    // not made.
                    if (THauptMenuItem* parent = f_MenuItem(k, j, 0)) parent->Items.push_back(item.get());
                } else if (THauptMenuItem* parent = f_MenuItem(k, 0, 0)) {
                    parent->Items.push_back(item.get());
                }
                // Moving the owner leaves the item itself where it is, so the pointers just given
                // to the bar or the parent stay valid.
                items[k][j][i] = std::move(item);
            }
    vx::gMainMenu.Built = true;
    ++vx::gMainMenu.Builds;
    menu_changed();
}

void P_RefreshMainMenu()
{
    for (int i = 0; i <= 9; ++i)
        for (int j = 0; j <= 99; ++j)
            for (int k = 1; k <= 11; ++k) {
                THauptMenuItem* item = f_MenuItem(k, j, i);
                if (!item) continue;
                // Asks every existing item again for its caption, key and two flags. Page,
                // argument and action stay as built, and no item is added or removed, so a change
                // in which entries exist needs P_CreateMainMenu.
                const TMenuDef d = P_MenuDef(k, j, i);
                // An entry that no longer applies keeps its last caption and state, because its
                // item remains in the menu until the next build.
                if (d.Caption.empty()) continue;
                item->Caption = d.Caption;
                item->ShortCut = d.ShortCut;
                item->Active = d.Active;
                item->Enabled = d.Enabled;
            }
    ++vx::gMainMenu.Refreshes;
    menu_changed();
}

void P_FreeMainMenu()
{
    // The bar is emptied first because the loop below destroys the items it points to. That loop
    // runs backwards, so sub-items go before their entry, and a menu's title goes last.
    if (vx::widgets::TMainMenu* bar = menu_bar()) bar->Items.clear();
    auto& items = vx::gMainMenu.Items;
    for (int k = 11; k >= 1; --k)
        for (int j = 99; j >= 0; --j)
            for (int i = 9; i >= 0; --i) items[k][j][i].reset();
    // From here f_MenuItem gives nullptr for every place until the menu is built again.
    vx::gMainMenu.Built = false;
    ++vx::gMainMenu.Frees;
    menu_changed();
}

void THauptMenuItem::Click()
{
    TMenuItem::Click();
    // Titles and submenu heads have no page or action to make them active in P_MenuDef; an entry
    // such as 3046 can also be inactive by its own condition.
    if (!Active) return;
    // The editor window is closed before the page or action starts, and only for an active entry.
    if (vx::gEditor.VCLForm && vx::gEditor.VCLForm->Visible()) vx::gEditor.VCLForm->Close();
    if (Page != 0) {
        // The page has precedence: if an item carried both a page and an action, the action would
        // not run.
        P_GotoPage(Page, false, false, PageArg);
    } else if (Action != 0) {
        // The focus is restored before the action starts, so the action finds it in place. Going
        // to a page skips this step.
        P_RestoreFocus();
        P_AktiviereAktion(Action, true);
    }
}

// Gives the code of the page in the data form if it is one that has templates, and 0 otherwise.
// files_menu enables its template groups by it, so a new group there also needs its page in the
// list below.
std::uint8_t f_DataPageCode()
{
    const TvxForm* dat0 = vx::gForms.Dat0Form.get();
    // Before the data form exists there is no page to ask, and 0 disables all template groups.
    if (!dat0) return 0;
    const std::uint8_t p = dat0->PageNo;
    if (p != page_id::AddressOverview && p != page_id::Heater && p != page_id::ConnectorProduct &&
        p != page_id::ChimneyProduct && p != page_id::SootFireWallLayers)
        return 0;
    // The test for a null CurrentForm matters: without it a null pointer would equal that of a
    // host or editor form not yet created, and the data page would be reported as 0. While one of
    // those two forms is current, the templates are not offered even if the data form still holds
    // a matching page.
    if (CurrentForm && (CurrentForm == vx::gForms.E2BHostForm.get() || CurrentForm == vx::gEditor.VCLForm.get()))
        return 0;
    return p;
}
