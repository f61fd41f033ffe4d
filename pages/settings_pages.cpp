#include "pages/settings_pages.h"

#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/records/settings_copy.h"
#include "core/numbers/number_text.h"
#include "core/text/text_helpers.h"
#include "core/values/value_ranges.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "pages/result_invalidation.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/widgets/application.h"
#include "platform/widgets/backend.h"
#include "shell/editions/default_program_settings.h"
#include "shell/editions/editions.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_menu.h"
#include "shell/window/main_window.h"
#include "shell/shell_service.h"
#include "shell/project/start_project.h"
#include "shell/users/users.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/navigation.h"
#include "ui/page_history.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <string>

namespace {

constexpr std::int32_t kColumn = 20;
constexpr std::int32_t kWidth = 58;
constexpr std::int32_t kLocked = 129;

// The texts of the settings pages, by their number in the text table.
namespace settings_text {
constexpr int FlueGasMassFlow = 49;                   // Flue-gas mass flow
constexpr int Note = 113;                             // Note
constexpr int ExchangeFile = 138;                     // Exchange file
constexpr int AddressImportKind = 145;                // Address import kind
constexpr int Address = 148;                          // Address | Addresses
constexpr int AddressStorageLocation = 149;           // Address storage location
constexpr int InputBy = 198;                          // Input by
constexpr int AdministratorSettings = 239;            // Administrator settings
constexpr int ShowPageCount = 243;                    // Show the page count before printing
constexpr int RecentProjectCount = 245;               // Number of recently opened projects
constexpr int AlsoAtLowestOutput = 266;               // Also calculate at the lowest heat output
constexpr int AlsoForExistingCrossSection = 267;      // Also calculate for the existing cross-section
constexpr int AlsoWithoutSecondaryAir = 268;          // Also calculate without secondary air
constexpr int SubfoldersPerFileKind = 347;            // Subfolders for each file kind
constexpr int OpenSubWindowsAutomatically = 348;      // Open sub-windows automatically
constexpr int CloseAutomatically = 349;               // Close automatically
constexpr int User = 384;                             // User
constexpr int UserList = 385;                         // User list
constexpr int CalculationSwitches = 408;              // Calculation switches
constexpr int OutletConditionsBImSchV = 468;          // Outlet conditions (1st BImSchV)
constexpr int From2022 = 469;                         // (from 2022)
constexpr int Until2021 = 470;                        // (until 2021)
constexpr int CeramicLinerPerExpertOpinion = 502;     // Ceramic liner per the expert opinion
constexpr int AlwaysApply = 503;                      // Always apply
constexpr int SettingsFor = 549;                      // User | Settings for %%
constexpr int ExportData = 578;                       // Export data
constexpr int DataFolder = 579;                       // Data folder
constexpr int UserData = 590;                         // User data
constexpr int Details = 598;                          // Details
constexpr int RegionalVariant = 608;                  // Regional variant
constexpr int Duration = 583;                         // Duration
constexpr int Printing = 672;                         // Printing
constexpr int OneHeatGenerator = 722;                 // one heat generator
constexpr int InputLimits = 726;                      // Input limits
constexpr int Limits = 727;                           // Limits
constexpr int EnterKey = 729;                         // Enter key
constexpr int SwitchExpertModeOn = 739;               // Switch expert mode on
constexpr int SoundOnExit = 759;                      // Sound on exit
constexpr int CalculationOptions = 786;               // Calculation options
constexpr int Export = 804;                           // Export
constexpr int ColourScheme = 813;                     // Colour scheme
constexpr int AirSupplyThroughWindows = 832;          // Air supply through windows
constexpr int ExportFormatted = 893;                  // Export formatted
constexpr int PageOrder = 898;                        // Page order
constexpr int AllowFreeCategory = 902;                // Allow a free category
constexpr int TestSetting = 930;                      // Test setting
constexpr int Settings = 1020;                        // Settings
constexpr int ThermalResistanceAsGroup = 1137;        // Thermal resistance as a group value
constexpr int FurtherLimits = 1143;                   // Further limits
constexpr int StandardsHeading = 1151;                // Standards
constexpr int ManufacturerChoice = 1167;              // Manufacturer choice
constexpr int FileNameFromIdAndName = 1217;           // File name from ID and name
constexpr int AddressImport = 1229;                   // Address import
constexpr int InputFieldHighlight = 1241;             // Input field highlight
constexpr int InstallationStandard = 1248;            // Installation standard
constexpr int NoAutomation = 1328;                    // No automation
constexpr int NoFontAvailable = 1331;                 // No font available
constexpr int ClickSound = 1367;                      // Click sound
constexpr int Constant = 1384;                        // constant
constexpr int CheckForUpdates = 1466;                 // Check for updates | Update now
constexpr int NotesOn = 1469;                         // Notes on
constexpr int CalculationSettings = 1509;             // Calculation settings
constexpr int ActionOnMouseClick = 1562;              // Action on mouse click
constexpr int ActionOnMouseClickInLists = 1563;       // Action on mouse click in lists
constexpr int HighlightUnderMouse = 1564;             // Highlight under the mouse
constexpr int MaximumOperatingPressure = 1567;        // Maximum operating pressure
constexpr int OperatingPressureBy = 1568;             // Operating pressure by
constexpr int SeveralHeatGenerators = 1582;           // several heat generators
constexpr int Messages = 1589;                        // Messages
constexpr int ReportEndOfPrinting = 1591;             // Report the end of printing
constexpr int ApplyMinimumCrossSections = 1599;       // Apply minimum cross-sections
constexpr int MinimumVelocity = 1603;                 // Minimum velocity
constexpr int Default = 1616;                         // (default)
constexpr int SoundsOn = 1637;                        // Sounds on
constexpr int PerDin4705A1 = 1676;                    // According to DIN 4705 A1
constexpr int PerSvaRule = 1684;                      // After the SVA rule
constexpr int NominalHeatOutput = 1748;               // Nominal heat output
constexpr int NoSubfolders = 1765;                    // No subfolders
constexpr int Standards = 1785;                       // Standards
constexpr int NominalOutputOnly = 1810;               // Calculate at nominal heat output only
constexpr int CrossSections = 1849;                   // Cross-sections
constexpr int SoundsOff = 1884;                       // Sounds off
constexpr int ExchangeFolder = 1897;                  // Exchange folder
constexpr int ChooseExchangeFolder = 1898;            // Choose the exchange folder
constexpr int ChooseFolderForAddressExchange = 1899;  // Please choose the folder for the address exchange.
constexpr int ProgramOptions = 1900;                  // Program options
constexpr int ProjectEngineer = 1965;                 // Project engineer
constexpr int ProjectName = 1969;                     // Project name
constexpr int ThermalResistancePerLayer = 2161;       // Thermal resistance per layer
constexpr int Font = 2188;                            // Font
constexpr int FontSize = 2190;                        // Font size
constexpr int CombustionAirDuct = 2209;               // Combustion-air duct
constexpr int Logo = 2243;                            // Logo
constexpr int Sounds = 2266;                          // Sounds
constexpr int SpeechOutput = 2277;                    // Speech output
constexpr int Language = 2278;                        // Language
constexpr int ProgramLanguage = 2280;                 // Program language
constexpr int BreechingResistance = 2295;             // Breeching resistance
constexpr int TransitionResistance = 2297;            // Transition resistance
constexpr int Reset = 2298;                           // Reset
constexpr int StartPage = 2307;                       // Start page
constexpr int SoundOnStart = 2308;                    // Sound on start
constexpr int FlowNoise = 2326;                       // Flow noise
constexpr int ResultsOfTheInlet = 2354;               // Results of the inlet
constexpr int ThermalResistanceUnknown = 2464;        // thermal resistance unknown
constexpr int SubWindows = 2481;                      // Sub-windows
constexpr int CombustionAirSupply = 2492;             // Combustion-air supply
constexpr int CombustionAirSupplyProof = 2497;        // Combustion-air supply proof
constexpr int ApplyDraft2013 = 2539;                  // Apply the draft DIN EN 13384-2:2013
constexpr int Delay = 2543;                           // Delay
constexpr int AlsoMakersWithoutTypes = 2546;          // Also manufacturers without types
constexpr int ThermalResistance = 2574;               // Thermal resistance
constexpr int AllowInput = 2592;                      // Allow input
constexpr int Category = 2632;                        // Category | Free category
constexpr int HeatGenerator = 2644;                   // Heat generator
constexpr int WithoutPrintDialogue = 2659;            // Without print dialogue
constexpr int ShowPrintDialogue = 2660;               // Show the print dialogue
constexpr int Seconds = 2684;                         // seconds
constexpr int WindowVentilationAbove = 2756;          // Window ventilation also above %%
constexpr int WindowOpeningsMayBeAdded = 2757;        // Window openings may be added
constexpr int WindowAirMayBeAdded = 2758;             // Window air supply may be added
constexpr int CheckMinimumCrossSections = 2763;       // Check the minimum cross-sections
constexpr int AdditionalResults = 2783;               // Additional results
} // namespace settings_text

// The help topics (F1) of the rows.
namespace settings_help {
constexpr std::int32_t SpeechNotAvailable = 703;
constexpr std::int32_t User = 1090;
constexpr std::int32_t LanguageSettings = 1100;
constexpr std::int32_t Language = 1110;
constexpr std::int32_t RegionalVariant = 1120;
constexpr std::int32_t UserData = 1130;
constexpr std::int32_t ColourScheme = 1140;
constexpr std::int32_t InputFieldHighlight = 1142;
constexpr std::int32_t HighlightUnderMouse = 1144;
constexpr std::int32_t Font = 1146;
constexpr std::int32_t FontSize = 1148;
constexpr std::int32_t SoundOnStart = 1160;
constexpr std::int32_t SoundOnExit = 1162;
constexpr std::int32_t ClickSound = 1164;
constexpr std::int32_t SpeechOutput = 1170;
constexpr std::int32_t Limits = 1200;
constexpr std::int32_t InputLimits = 1210;
constexpr std::int32_t NominalHeatOutput = 1230;
constexpr std::int32_t HeaterOutputInput = 1240;
constexpr std::int32_t Co2OrO2Input = 1242;
constexpr std::int32_t FlueGasMassFlowInput = 1246;
constexpr std::int32_t CombustionAirMassFlowInput = 1248;
constexpr std::int32_t ExpertMode = 1261;
constexpr std::int32_t FurtherLimits = 1262;
constexpr std::int32_t OperatingPressureBy = 1265;
constexpr std::int32_t MaximumOperatingPressure = 1266;
constexpr std::int32_t FreeCategory = 1268;
constexpr std::int32_t WindowOpeningsMayBeAdded = 1290;
constexpr std::int32_t WindowVentilationAbove = 1292;
constexpr std::int32_t CheckMinimumCrossSections = 1294;
constexpr std::int32_t Standards = 1300;
constexpr std::int32_t SingleInletStandard = 1311;
constexpr std::int32_t MultipleInletStandard = 1312;
constexpr std::int32_t ApplyDraft2013 = 1313;
constexpr std::int32_t IndustrialSingleInletStandard = 1321;
constexpr std::int32_t IndustrialMultipleInletStandard = 1322;
constexpr std::int32_t SystemStandard = 1342;
constexpr std::int32_t IndustrialSystemStandard = 1344;
constexpr std::int32_t ProgramOptions = 1400;
constexpr std::int32_t SubfoldersPerFileKind = 1420;
constexpr std::int32_t AddressImportKind = 1430;
constexpr std::int32_t AddressStorageLocation = 1431;
constexpr std::int32_t ExchangeFile = 1432;
constexpr std::int32_t UserList = 1433;
constexpr std::int32_t ExchangeFolder = 1434;
constexpr std::int32_t ExportData = 1440;
constexpr std::int32_t ExportFormatted = 1442;
constexpr std::int32_t CalculationSwitches = 1500;
constexpr std::int32_t ConnectorResistanceAsGroup = 1510;
constexpr std::int32_t FlueResistanceAsGroup = 1512;
constexpr std::int32_t FileNameFromIdAndName = 1514;
constexpr std::int32_t TransitionResistance = 1530;
constexpr std::int32_t BreechingResistance = 1532;
constexpr std::int32_t ApplyMinimumCrossSections = 1534;
constexpr std::int32_t WindowAirMayBeAdded = 1536;
constexpr std::int32_t CalculationOptions = 1540;
constexpr std::int32_t AlsoAtLowestOutput = 1550;
constexpr std::int32_t AlsoWithoutSecondaryAir = 1552;
constexpr std::int32_t AlsoForExistingCrossSection = 1554;
constexpr std::int32_t MinimumVelocityPerDin4705A1 = 1556;
constexpr std::int32_t MinimumVelocityPerSvaRule = 1558;
constexpr std::int32_t FlowNoise = 1560;
constexpr std::int32_t ActualValuesOneHeatGenerator = 1565;
constexpr std::int32_t ActualValuesSeveralHeatGenerators = 1566;
constexpr std::int32_t CeramicLinerAlwaysApply = 1570;
constexpr std::int32_t ProjectEngineer = 1600;
constexpr std::int32_t EnterKey = 1610;
constexpr std::int32_t ActionOnMouseClick = 1612;
constexpr std::int32_t ActionOnMouseClickInLists = 1614;
constexpr std::int32_t StartPage = 1620;
constexpr std::int32_t PageOrder = 1622;
constexpr std::int32_t LinkedSettingsPage = 1624;
constexpr std::int32_t RecentProjectCount = 1630;
constexpr std::int32_t CheckForUpdates = 1634;
constexpr std::int32_t MessagesCloseAutomatically = 1638;
constexpr std::int32_t Details = 1640;
constexpr std::int32_t SubWindowsCloseAutomatically = 1650;
constexpr std::int32_t OpenSubWindowsAutomatically = 1660;
constexpr std::int32_t SubWindowDelay = 1662;
constexpr std::int32_t SubWindowDuration = 1664;
constexpr std::int32_t ShowPrintDialogue = 1670;
constexpr std::int32_t ShowPageCount = 1672;
constexpr std::int32_t ReportEndOfPrinting = 1674;
constexpr std::int32_t MakersWithoutTypes = 1680;
constexpr std::int32_t Reset = 1990;
constexpr std::int32_t ConstantMassFlow = 6494;
constexpr std::int32_t OutletConditionsBImSchV = 17045;
} // namespace settings_help

// The selection lists of the rows.
namespace settings_list {
constexpr std::int32_t LoadedFonts = 1;
constexpr std::int32_t Language = settings_help::Language; // list 1110
constexpr std::int32_t RegionalVariant = settings_help::RegionalVariant; // list 1120
constexpr std::int32_t ColourScheme = settings_help::ColourScheme; // list 1140
constexpr std::int32_t InputFieldHighlight = settings_help::InputFieldHighlight; // list 1142
constexpr std::int32_t InputLimits = settings_help::InputLimits; // list 1210
constexpr std::int32_t HeaterOutputInput = settings_help::HeaterOutputInput; // list 1240
constexpr std::int32_t Co2OrO2Input = settings_help::Co2OrO2Input; // list 1242
constexpr std::int32_t FlueGasMassFlowInput = settings_help::FlueGasMassFlowInput; // list 1246
constexpr std::int32_t CombustionAirMassFlowInput = settings_help::CombustionAirMassFlowInput; // list 1248
constexpr std::int32_t OperatingPressureBy = settings_help::OperatingPressureBy; // list 1265
constexpr std::int32_t MaximumOperatingPressure = settings_help::MaximumOperatingPressure; // list 1266
constexpr std::int32_t SingleInletStandard = settings_help::SingleInletStandard; // list 1311
constexpr std::int32_t MultipleInletStandard = settings_help::MultipleInletStandard; // list 1312
constexpr std::int32_t IndustrialSingleInletStandard = settings_help::IndustrialSingleInletStandard; // list 1321
constexpr std::int32_t IndustrialMultipleInletStandard = settings_help::IndustrialMultipleInletStandard; // list 1322
constexpr std::int32_t AddressImportKind = settings_help::AddressImportKind; // list 1430
constexpr std::int32_t AddressStorageLocation = settings_help::AddressStorageLocation; // list 1431
constexpr std::int32_t ExchangeFile = settings_help::ExchangeFile; // list 1432
constexpr std::int32_t EnterKey = settings_help::EnterKey; // list 1610
constexpr std::int32_t ActionOnMouseClick = settings_help::ActionOnMouseClick; // list 1612
constexpr std::int32_t ActionOnMouseClickInLists = settings_help::ActionOnMouseClickInLists; // list 1614
constexpr std::int32_t StartPage = settings_help::StartPage; // list 1620
constexpr std::int32_t PageOrder = settings_help::PageOrder; // list 1622
constexpr std::int32_t RecentProjectCount = settings_help::RecentProjectCount; // list 1630
constexpr std::int32_t CheckForUpdates = settings_help::CheckForUpdates; // list 1634
constexpr std::int32_t Details = settings_help::Details; // list 1640
constexpr std::int32_t SubWindowTimes = settings_help::SubWindowDelay; // list 1662, for the delay and the duration
constexpr std::int32_t BreechingResistances = 8681;
constexpr std::int32_t FontSizes = 9120;
constexpr std::int32_t OutletConditionsBImSchV = settings_help::OutletConditionsBImSchV; // list 17045
} // namespace settings_list

// The messages the settings pages show.
namespace settings_message {
// "For the expert mode the start project is loaded. Unsaved changes ..."
constexpr std::int64_t ExpertModeLoadsStartProject = 10500;
constexpr std::int64_t SpeechOutputExplained = 19998;    // "Speech output reads the program's messages aloud. You ..."
constexpr std::int64_t SpeechNotAvailable = 19999;       // "Speech output is not available on this computer. ..."
constexpr std::int64_t FontSet = 20202;                  // "The font has been set to %%. It applies from the next ..."
constexpr std::int64_t LanguageOfMessagesAndPrintout = 40050; // "Messages and printout appear in the language %%."
constexpr std::int64_t ResetToSharedSettings = 40140;    // "Resets the settings of this page to the values of the ..."
} // namespace settings_message

void geometry(TvxForm& form, bool wide)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, wide ? kWidth : -1, -1, band, false);
}

// The user's pages never mark the project modified. Built as the parent of
// a shared settings page (page 1 under page 9) they leave the flag to the
// page shown.
void user_page()
{
    if (vx::gPageSwitch.BuildingParent) return;
    vx::gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
}

void step(std::int32_t n) { vx::gNavigation.SettingsPageGroupPos = n; }

void nav_buttons(TvxForm& form, std::int32_t y)
{
    std::int32_t x = 0;
    P_NavButtonsAt(&form, y, x, true);
}

// The head of a wide settings page with the step buttons: its place, its
// step; the first row's y.
std::int32_t stepped_page(TvxForm& form, std::int32_t n)
{
    geometry(form, true);
    step(n);
    nav_buttons(form, 12);
    return 12;
}

bool on(const TAuswahlCode& c) { return c.Code == 2; }

using vx::text1;
using vx::text2;

std::string list_text(const TAuswahl& a, std::int32_t list) { return f_AuswahlText(a, {list}); }

// German and the languages whose messages and printout exist as their own.
bool language_has_own_texts(std::int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 4: case 5: case 8: case 11: case 12: case 13: case 14: case 15:
    case 17: case 18: case 20: case 21: return true;
    default: return false;
    }
}

void speech_info(TDatSB&) { f_MeldOK(mkAttention, text1(settings_text::SpeechOutput),
                                     settings_message::SpeechOutputExplained); }

void speech_rows(TvxForm& form, std::int32_t& y)
{
    if (!f_SpeechAvailable() || UserCfg.Sprache.Code != 1) return;
    P_SeparatorRow(&form, y, kColumn);
    const std::int32_t rowY = y;
    P_RowCheck(&form, y, kColumn,
               {.Layout = "N.X3", .Caption = st[settings_text::SpeechOutput], .Value = &UserCfg.MeldungSprachausgabe,
                .InfoIds = {settings_help::SpeechOutput},
                .OnCommit = P_CbSpeechChanged},
               {.Text = st[settings_text::Messages]});
    P_SpeedButton(&form, {.Top = rowY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Speech",
                          .Hint = st[settings_text::SpeechOutput], .OnClick = speech_info});
}

// The reset button at the bottom of a shared settings page.
void reset_row(TvxForm& form, std::int32_t& y, std::int32_t columns, int record)
{
    y = f_FreeHeight(form, y, 4);
    P_SeparatorRow(&form, y, kColumn);
    P_QuarterRow(y);
    std::int32_t labelY = y;
    P_LabelRight(&form, labelY, columns + 3, f_MeldText(settings_message::ResetToSharedSettings));
    y -= 8;
    TRowProc reset = record == 1 ? P_ResetSharedSettings1 : record == 2 ? P_ResetSharedSettings2
                   : record == 3 ? P_ResetSharedSettings3 : NoCallback;
    P_RowButton(&form, y, kColumn,
                {.Layout = "0.P26", .Caption = st[settings_text::Reset], .InfoIds = {settings_help::Reset}},
                {.Height = 27, .OnExecute = reset, .Glyph = "SB_Reset"});
}

void pressure_rows(TvxForm& form, std::int32_t& y)
{
    TCommonData1& c = CommonData1;
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[settings_text::OperatingPressureBy],
                 .Value = &c.GutachterMaxBetriebsdruckAuswahl, .InfoIds = {settings_help::OperatingPressureBy},
                 .OnCommit = P_CbSettingsChanged},
                {.LowestCode = -1, .HighestCode = 99999, .ListIds = {settings_list::OperatingPressureBy},
                 .FillRecs = {&c.GutachterMaxBetriebsdruck}});
    const std::int32_t choice = c.GutachterMaxBetriebsdruckAuswahl.Code;
    if (choice == 0) c.GutachterMaxBetriebsdruck.State = 0;
    if (choice < 0) c.GutachterMaxBetriebsdruck.State |= kLocked;
    P_RowReal(&form, y, kColumn,
              {.Layout = "N.R.E", .Caption = st[settings_text::MaximumOperatingPressure],
               .Value = &c.GutachterMaxBetriebsdruck, .InfoIds = {settings_help::MaximumOperatingPressure},
               .OnCommit = P_CbSettingsChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = vx::range_min(vx::TRange::OperatingPressureMax),
               .MaxValue = vx::range_max(vx::TRange::OperatingPressureMax),
               .ListIds = {settings_list::MaximumOperatingPressure}});
}

void check(TvxForm& form, std::int32_t& y, std::int32_t column, TAuswahlCode& value, const std::string& caption,
           const std::string& text, std::int32_t topic, const std::string& layout = "N.X1",
           TRowProc commit = P_CbSharedSettingChanged)
{
    P_RowCheck(&form, y, column,
               {.Layout = layout, .Caption = caption, .Value = &value, .InfoIds = {topic}, .OnCommit = commit},
               {.Text = text.empty() ? caption : text});
}

void select(TvxForm& form, std::int32_t& y, TAuswahl& value, int caption, std::int32_t topic, std::int32_t list,
            TRowProc commit = NoCallback, std::int32_t lowest = 1)
{
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[caption], .Value = &value, .InfoIds = {topic}, .OnCommit = commit},
                {.LowestCode = lowest, .HighestCode = 99999, .ListIds = {list}});
}

void choose_exchange_folder()
{
    std::string folder = UserCfg.AdrUeNaPfad.Text;
    UserCfg.AdrUeNaPfad.Text.clear();
    f_BrowseForFolder(text1(settings_text::ChooseExchangeFolder),
                      text1(settings_text::ChooseFolderForAddressExchange), "", folder,
                      vx::place_below_main_window);
    UserCfg.AdrUeNaPfad.Text = folder;
    P_RefreshPage(false, nullptr);
}

} // namespace

// ---- change handlers --------------------------------------------------------------------

void P_CbSharedSettingChanged() { P_CbSettingsChanged(); }

void P_CbDialectChanged()
{
    P_LoadLanguage(true);
    P_SaveUserCfgAction();
    P_CbSettingsChanged();
}

void P_CbSpeechChanged()
{
    if (UserCfg.MeldungSprachausgabe.Code != 2 || f_SpeechAvailable()) return;
    if (f_MeldOK(mkAttention, text1(settings_text::SpeechOutput), settings_message::SpeechNotAvailable)) {
        P_ShowInfoText(settings_help::SpeechNotAvailable,
                       text1(settings_text::NotesOn) + " " + text1(settings_text::SpeechOutput));
        RefreshAfterCommit = false;
    }
}

void P_CbColourSchemeChanged()
{
    P_InitColours();
    P_SaveUserCfgAction();
}

void P_CbHighlightChanged()
{
    P_InitColours();
    P_SaveUserCfgAction();
}

void P_CbFontChanged()
{
    P_SetMeldById(0, text1(settings_text::Font), settings_message::FontSet,
                  TMeldArgs{UserCfg.BSchrift.Text + " " + f_FmtValueRecUnit(UserCfg.BSchriftgrad)});
    P_SaveUserCfgAction();
}

void P_CbMouseDownAction() { vx::gSettingsPages.MouseDownAction = UserCfg.AktionMouseDown.Code; }
void P_CbMouseDownInListAction() { vx::gSettingsPages.MouseDownInListAction = UserCfg.AktionMouseDownInListe.Code; }
void P_CbPageOrderChanged() { P_ResetPageVisits(); }

void P_CbUserAdminChanged()
{
    UserCfg.AdrSaveOrt = AdminAdrSaveOrt;
    P_FillPageTable(false);
    P_SaveUserCfgAction();
    P_CbSettingsChanged();
}

void P_CbSubFormAutoChanged()
{
    UserCfg.CloseSubFOnFirstMV.Code = UserCfg.OpenSubFAuto.Code;
    UserCfg.CloseSubFOnLastMV.Code = UserCfg.OpenSubFAuto.Code;
}

void P_CbTessmarAlwaysChanged()
{
    P_CbSharedSettingChanged();
    P_InitPagesAndMenus(false);
}

void P_CbChooseExchangeFolder() { choose_exchange_folder(); }

void P_FillFontList()
{
    AwWorkList.clear();
    vx::widgets::TBackend* b = vx::widgets::backend();
    int n = 0;
    for (const std::string& family : b ? b->font_families() : std::vector<std::string>{})
        AwWorkList.push_back(std::to_string(++n) + ";;00;;;;" + family + ";;;;;");
    if (n == 0) AwWorkList.push_back("-10;;00;;;;" + text1(settings_text::NoFontAvailable) + ";;;;");
    P_SortWorkingList();
}

void P_CbNormsChanged()
{
    vx::take_industrial_single_inlet_norm(CommonData2);
    P_FillPageTable(false);
    P_CbSharedSettingChanged();
    P_UpdateHauptButtons(3);
    P_RefreshMainMenu();
}

void P_CbExpertModeChanged()
{
    TAuswahlCode& mode = CommonData1.GutachterModus;
    if (mode.Code == -2) {
        if (f_MeldOKCancel(mkWarning, text1(settings_text::FurtherLimits),
                           settings_message::ExpertModeLoadsStartProject)) {
            P_LoadStartProject();
            InterfaceMode = 0;
        } else {
            mode.Code = 2;
        }
    }
    P_CbSharedSettingChanged();
}

void P_CbBImSchVChanged()
{
    TAuswahl& project = EDaten.KonzepE.BImSchVE.BImSchV_2010;
    project = UserCfg.BImSchV_Neu;
    project.Code = UserCfg.BImSchV_Neu.Code == 2 ? 1 : 2;
    P_CbSettingsChanged();
}

void P_CbDetailLevelChanged() { P_ClearModuleResults(true); }

void P_ResetSharedSettings1()
{
    P_CommonDataApply(1);
    P_RefreshPage(false, nullptr);
}

void P_ResetSharedSettings2()
{
    P_CommonDataApply(2);
    P_RefreshPage(false, nullptr);
}

void P_ResetSharedSettings3()
{
    P_CommonDataApply(3);
    P_RefreshPage(false, nullptr);
}

// ---- pages 1 and 2 ----------------------------------------------------------------------

void PA_SettingsOverview(TvxForm& form)
{
    geometry(form, false);
    user_page();
    const std::string name = vx::trim_blanks(UserName);
    PageCaptionOverride = vx::replace_all_exact(text2(settings_text::SettingsFor), "%%", name);
    OverviewUserName.Text = name.empty() ? text1(settings_text::ThermalResistanceUnknown) : name;
    OverviewUserName.State = kLocked;
    std::int32_t y = 12;
    P_RowString(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[settings_text::User], .Value = &OverviewUserName,
                 .InfoIds = {settings_help::User}});
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);

    auto window = [&form, &y](int caption, std::int32_t topic, std::uint8_t page, const std::string& text) {
        P_RowWindow(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[caption], .InfoIds = {topic}},
                    {.LinkedPage = page, .WindowText = text});
    };
    if (f_Feature2() || f_Feature3() || f_Feature5() || f_Feature4()) {
        P_HeadingLeft(&form, y, kColumn, text1(settings_text::Settings));
        if (f_Feature2()) {
            std::string t = list_text(UserCfg.Sprache, settings_list::Language);
            if (UserCfg.Sprache.Code == 1) t += ", " + list_text(UserCfg.Dialekt, settings_list::RegionalVariant);
            window(settings_text::Language, settings_help::LanguageSettings, page_id::LanguageSettings, t);
        }
        if (f_Feature3()) {
            const bool sound = on(UserCfg.StartSound) || on(UserCfg.KlickSound) || on(UserCfg.EndSound);
            const std::string sounds = text1(sound ? settings_text::SoundsOn : settings_text::SoundsOff);
            window(settings_text::UserData, settings_help::UserData, page_id::UserDataSettings,
                   list_text(UserCfg.Farbsatz, settings_list::ColourScheme) + ", " + sounds);
        }
        if (f_Feature5())
            window(settings_text::ProjectEngineer, settings_help::ProjectEngineer, page_id::UserAddressSettings,
                   text1(settings_text::EnterKey) + ": " + list_text(UserCfg.Eingabetaste, settings_list::EnterKey));
        if (f_Feature6())
            window(settings_text::Logo, settings_help::LinkedSettingsPage, page_id::LogoSettings, f_AddressLine());
        if (f_Feature4())
            window(settings_text::ProgramOptions, settings_help::ProgramOptions, page_id::ProgramOptions,
                   text1(on(UserCfg.ForceDatSubDirs) ? settings_text::SubfoldersPerFileKind
                                                     : settings_text::NoSubfolders));
        P_NextRow(y);
    }
    if (!(f_Feature9() || f_Feature10() || f_Feature12() || f_Feature13())) return;
    P_HeadingLeft(&form, y, kColumn, text1(settings_text::CalculationSettings));
    if (f_Feature9()) {
        std::string t;
        if (f_IsDomestic())
            t = list_text(CommonData2.NormEFB[1], settings_list::SingleInletStandard) + ", " +
                list_text(CommonData2.NormMFB[1], settings_list::MultipleInletStandard);
        else
            t = list_text(CommonData2.NormEFB[2], settings_list::IndustrialSingleInletStandard) + ", " +
                list_text(CommonData2.NormMFB[2], settings_list::IndustrialMultipleInletStandard);
        window(settings_text::Standards, settings_help::Standards, page_id::NormSettings, t);
    }
    if (f_Feature10())
        window(settings_text::Limits, settings_help::Limits, page_id::LimitSettings,
               text1(settings_text::InputLimits) + ": " + list_text(CommonData1.Grenzen, settings_list::InputLimits));
    if (f_Feature12())
        window(settings_text::CalculationSwitches, settings_help::CalculationSwitches, page_id::CalculationSwitches,
               f_Text1(f_CapFlueVertical(3)) + ": " +
                   text1(on(CommonData3.WdwGruppenWert[2]) ? settings_text::ThermalResistanceAsGroup
                                                           : settings_text::ThermalResistancePerLayer));
    P_RowWindow(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = text2(settings_text::OutletConditionsBImSchV),
                 .InfoIds = {settings_help::OutletConditionsBImSchV}},
                {.LinkedPage = page_id::CalculationSwitches,
                 .WindowText = text2(UserCfg.BImSchV_Neu.Code == 1 ? settings_text::Until2021
                                                                   : settings_text::From2022)});
    if (f_Feature13()) {
        std::string t = text1(on(CommonData3.BerAuchMinLast) ? settings_text::AlsoAtLowestOutput
                                                             : settings_text::NominalOutputOnly);
        if (f_IsEFBCalc()) {
            std::string more;
            if (on(CommonData3.BerAuchOhneNL)) more = text1(settings_text::AlsoWithoutSecondaryAir);
            else if (on(CommonData3.BerAuchVorhS)) more = text1(settings_text::AlsoForExistingCrossSection);
            if (!more.empty()) {
                more[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(more[0])));
                t += ", " + more;
            }
        }
        window(settings_text::CalculationOptions, settings_help::CalculationOptions, page_id::CalculationOptions, t);
    }
}

void PA_LanguageSettings(TvxForm& form)
{
    user_page();
    std::int32_t y = stepped_page(form, 1);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[settings_text::Language], .Value = &UserCfg.Sprache,
                 .InfoIds = {settings_help::Language},
                 .OnCommit = P_LanguageChanged},
                {.LowestCode = 1, .HighestCode = 23, .ListIds = {settings_list::Language}});
    const std::int32_t language = UserCfg.Sprache.Code;
    if (language == 1) {
        P_SeparatorRow(&form, y, kColumn);
        P_HalfRow(y);
        P_RowSelect(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[settings_text::RegionalVariant], .Value = &UserCfg.Dialekt,
                     .InfoIds = {settings_help::RegionalVariant},
                     .OnCommit = P_CbDialectChanged},
                    {.LowestCode = 1, .HighestCode = 3, .ListIds = {settings_list::RegionalVariant}});
    } else if (!language_has_own_texts(language)) {
        P_NextRow(y);
        P_LabelRight(&form, y, kColumn, text1(settings_text::Note));
        P_LabelRight(&form, y, kColumn,
                     vx::replace_all_exact(f_MeldText(settings_message::LanguageOfMessagesAndPrintout), "%%",
                                           list_text(UserCfg.Sprache, settings_list::Language)));
    }
    P_NextRow(y);
    speech_rows(form, y);
}

// ---- pages 3 to 8 -----------------------------------------------------------------------

void PA_UserSettings1(TvxForm& form)
{
    user_page();
    std::int32_t y = stepped_page(form, 2);
    select(form, y, UserCfg.Farbsatz, settings_text::ColourScheme, settings_help::ColourScheme,
           settings_list::ColourScheme, P_CbColourSchemeChanged);
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);
    select(form, y, UserCfg.HighlightFeld, settings_text::InputFieldHighlight, settings_help::InputFieldHighlight,
           settings_list::InputFieldHighlight, P_CbHighlightChanged, -1);
    select(form, y, UserCfg.HighlightMaus, settings_text::HighlightUnderMouse, settings_help::HighlightUnderMouse,
           settings_list::InputFieldHighlight, P_CbHighlightChanged, -1);
    P_HalfRow(y);
    // Until a font is chosen the row names the one the pages are drawn with.
    if (UserCfg.BSchrift.Code <= 0) {
        vx::widgets::TFont font;
        P_SetFont(font, -1);
        UserCfg.BSchrift.Text = font.Name;
    }
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[settings_text::Font], .Value = &UserCfg.BSchrift,
                 .InfoIds = {settings_help::Font},
                 .OnCommit = P_CbFontChanged, .OnList = P_FillFontList},
                {.LowestCode = 1, .HighestCode = 99999, .ListIds = {settings_list::LoadedFonts}});
    P_RowReal(&form, y, kColumn,
              {.Layout = "N.R.E", .Caption = st[settings_text::FontSize], .Value = &UserCfg.BSchriftgrad,
               .InfoIds = {settings_help::FontSize},
               .OnCommit = P_CbFontChanged},
              {.RangeLow = 0, .RangeHigh = 24, .MinValue = vx::range_min(vx::TRange::FontSize),
               .MaxValue = vx::range_max(vx::TRange::FontSize), .ListIds = {settings_list::FontSizes}});
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);
    std::int32_t headingY = y;
    P_HeadingLeft(&form, headingY, kColumn, text1(settings_text::Sounds));
    check(form, y, kColumn, UserCfg.StartSound, st[settings_text::SoundOnStart], st[settings_text::SoundOnStart],
          settings_help::SoundOnStart, "0.X1", NoCallback);
    check(form, y, kColumn, UserCfg.KlickSound, st[settings_text::ClickSound], st[settings_text::ClickSound],
          settings_help::ClickSound, "0.X1", NoCallback);
    check(form, y, kColumn, UserCfg.EndSound, st[settings_text::SoundOnExit], st[settings_text::SoundOnExit],
          settings_help::SoundOnExit, "0.X1", NoCallback);
    speech_rows(form, y);
}

void PA_UserSettings2(TvxForm& form)
{
    user_page();
    std::int32_t y = stepped_page(form, 3);
    check(form, y, kColumn, UserCfg.ForceDatSubDirs, st[settings_text::DataFolder],
          st[settings_text::SubfoldersPerFileKind], settings_help::SubfoldersPerFileKind, "N.X2", NoCallback);
    P_NextRow(y);
    check(form, y, kColumn, UserCfg.ProDateiBezIdProBez, st[settings_text::ProjectName],
          st[settings_text::FileNameFromIdAndName], settings_help::FileNameFromIdAndName, "N.X1", NoCallback);
    P_SeparatorRow(&form, y, kColumn);
    if (f_LanguageGerman()) {
        P_HeadingLeft(&form, y, kColumn, text1(settings_text::AddressImport));
        select(form, y, UserCfg.AdrUeNaArt, settings_text::AddressImportKind, settings_help::AddressImportKind,
               settings_list::AddressImportKind);
        if (f_ExchangeKind4or6()) {
            UserCfg.AdrUeNaFile.Code = 0;
            select(form, y, UserCfg.AdrUeNaFile, settings_text::ExchangeFile, settings_help::ExchangeFile,
                   settings_list::ExchangeFile, NoCallback, 0);
            std::string& folder = UserCfg.AdrUeNaPfad.Text;
            if (!folder.empty() && folder.back() == '\\') folder.pop_back();
            P_RowSelectDialog(&form, y, kColumn,
                              {.Layout = "N.X", .Caption = st[settings_text::ExchangeFolder],
                               .Value = &UserCfg.AdrUeNaPfad, .InfoIds = {settings_help::ExchangeFolder}},
                              {.DialogFlag = 1, .OnExtra = P_CbChooseExchangeFolder});
        }
    }
    P_HeadingLeft(&form, y, kColumn, text1(settings_text::Export));
    check(form, y, kColumn, UserCfg.DoExport, st[settings_text::ExportData], "", settings_help::ExportData, "N.X1",
          NoCallback);
    UserCfg.DoExportFormatiert.State = on(UserCfg.DoExport) ? 0 : kLocked;
    check(form, y, kColumn, UserCfg.DoExportFormatiert, st[settings_text::ExportFormatted], "",
          settings_help::ExportFormatted, "N.X1", NoCallback);
    P_SeparatorRow(&form, y, kColumn);
    AdminAdrSaveOrt = UserCfg.AdrSaveOrt;
    AdminAdrSaveOrt.State = AdminLoggedIn ? 0 : kLocked;
    select(form, y, AdminAdrSaveOrt, settings_text::Address, settings_help::AddressStorageLocation,
           settings_list::AddressStorageLocation, P_CbUserAdminChanged);
}

void PA_UserSettings3(TvxForm& form)
{
    user_page();
    std::int32_t y = stepped_page(form, 4);
    select(form, y, UserCfg.AnzahlLetzteSitzungen, settings_text::RecentProjectCount,
           settings_help::RecentProjectCount, settings_list::RecentProjectCount);
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);
    select(form, y, UserCfg.Eingabetaste, settings_text::EnterKey, settings_help::EnterKey, settings_list::EnterKey);
    P_HalfRow(y);
    select(form, y, UserCfg.AktionMouseDown, settings_text::ActionOnMouseClick, settings_help::ActionOnMouseClick,
           settings_list::ActionOnMouseClick, P_CbMouseDownAction);
    select(form, y, UserCfg.AktionMouseDownInListe, settings_text::ActionOnMouseClickInLists,
           settings_help::ActionOnMouseClickInLists, settings_list::ActionOnMouseClickInLists,
           P_CbMouseDownInListAction);
    P_SeparatorRow(&form, y, kColumn);
    select(form, y, UserCfg.StartAbla, settings_text::StartPage, settings_help::StartPage, settings_list::StartPage);
    select(form, y, UserCfg.AblaBlaetterFolge, settings_text::PageOrder, settings_help::PageOrder,
           settings_list::PageOrder, P_CbPageOrderChanged);
    P_SeparatorRow(&form, y, kColumn);
    const bool locked = vx::gSettingsPages.SettingsFileMode && !AdminLoggedIn;
    UserCfg.LiveUpdateAbstand.State = locked ? kLocked : 0;
    select(form, y, UserCfg.LiveUpdateAbstand, settings_text::CheckForUpdates, settings_help::CheckForUpdates,
           settings_list::CheckForUpdates);
    check(form, y, kColumn, UserCfg.MeldungenAutoClose, st[settings_text::Messages],
          text1(settings_text::CloseAutomatically), settings_help::MessagesCloseAutomatically, "N.X3", NoCallback);
    P_HalfRow(y);
    std::string sub;
    if (on(UserCfg.OpenSubFAuto)) sub = text1(settings_text::OpenSubWindowsAutomatically);
    if (on(UserCfg.CloseSubFOnFirstMV)) sub += (sub.empty() ? "" : " - ") + text1(settings_text::CloseAutomatically);
    if (sub.empty()) sub = text1(settings_text::NoAutomation);
    P_RowWindow(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[settings_text::SubWindows],
                 .InfoIds = {settings_help::LinkedSettingsPage}},
                {.LinkedPage = page_id::SubWindowSettings, .WindowText = sub});
    P_RowWindow(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[settings_text::Printing],
                 .InfoIds = {settings_help::LinkedSettingsPage}},
                {.LinkedPage = page_id::PrintSettings,
                 .WindowText = text1(on(UserCfg.DispPrintDialog) ? settings_text::ShowPrintDialogue
                                                                 : settings_text::WithoutPrintDialogue)});
    P_SeparatorRow(&form, y, kColumn);
    check(form, y, kColumn, UserCfg.AuswahlHerAuchOhneTypen, st[settings_text::ManufacturerChoice],
          text1(settings_text::AlsoMakersWithoutTypes), settings_help::MakersWithoutTypes, "N.X3", NoCallback);
    if (f_TessmarOffered())
        check(form, y, kColumn, UserCfg.TessmarImmerAnwenden, st[settings_text::CeramicLinerPerExpertOpinion],
              st[settings_text::AlwaysApply], settings_help::CeramicLinerAlwaysApply, "N.X2",
              P_CbTessmarAlwaysChanged);
    if (f_Feature6())
        P_RowWindow(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[settings_text::Logo],
                     .InfoIds = {settings_help::LinkedSettingsPage}},
                    {.LinkedPage = page_id::LogoSettings, .WindowText = f_AddressLine()});
}

void PA_UserSettings5(TvxForm& form)
{
    user_page();
    // Its parent is page 5: the step stays there, so that "next" reaches page 9.
    std::int32_t y = stepped_page(form, 4);
    P_HeadingLeft(&form, y, kColumn, text1(settings_text::AdministratorSettings));
    const std::int32_t state = AdminLoggedIn ? 0 : kLocked;
    AdminAnwSprache.State = state;
    AdminAdrSaveOrt.State = state;
    AdminMitBenutzerliste.State = state;
    P_QuarterRow(y);
    select(form, y, AdminAnwSprache, settings_text::ProgramLanguage, settings_help::Language, settings_list::Language,
           P_CbUserAdminChanged);
    P_QuarterRow(y);
    P_SeparatorRow(&form, y, kColumn);
    select(form, y, AdminAdrSaveOrt, settings_text::AddressStorageLocation, settings_help::AddressStorageLocation,
           settings_list::AddressStorageLocation, P_CbUserAdminChanged);
    P_QuarterRow(y);
    P_SeparatorRow(&form, y, kColumn);
    check(form, y, kColumn, AdminMitBenutzerliste, st[settings_text::UserList], st[settings_text::Default],
          settings_help::UserList, "N.X2", P_CbUserAdminChanged);
}

void PA_UserSettings4(TvxForm& form)
{
    geometry(form, false);
    user_page();
    std::int32_t y = 12;
    check(form, y, kColumn, UserCfg.OpenSubFAuto, st[settings_text::SubWindows],
          st[settings_text::OpenSubWindowsAutomatically], settings_help::OpenSubWindowsAutomatically, "N.X1",
          P_CbSubFormAutoChanged);
    if (on(UserCfg.OpenSubFAuto)) {
        for (auto [value, caption, topic] : {std::tuple{&UserCfg.OpenSubFAutoDelay, settings_text::Delay,
                                                        settings_help::SubWindowDelay},
                                             std::tuple{&UserCfg.OpenSubFAutoDauer, settings_text::Duration,
                                                        settings_help::SubWindowDuration}}) {
            std::int32_t noteY = y;
            P_RowSelect(&form, y, kColumn,
                        {.Layout = "N.2", .Caption = st[caption], .Value = value, .InfoIds = {topic}},
                        {.LowestCode = 0, .HighestCode = 99999, .ListIds = {settings_list::SubWindowTimes}});
            P_LabelRight(&form, noteY, 23 + kColumn - 20, text1(settings_text::Seconds));
        }
    }
    UserCfg.CloseSubFOnFirstMV.State = 0;
    check(form, y, kColumn, UserCfg.CloseSubFOnFirstMV, st[settings_text::SubWindows],
          st[settings_text::CloseAutomatically], settings_help::SubWindowsCloseAutomatically, "N.X1", NoCallback);
    UserCfg.CloseSubFOnLastMV.Code = UserCfg.CloseSubFOnFirstMV.Code;
}

void PA_UserSettings6(TvxForm& form)
{
    geometry(form, false);
    user_page();
    std::int32_t y = 12;
    check(form, y, kColumn, UserCfg.DispPrintDialog, st[settings_text::Printing],
          st[settings_text::ShowPrintDialogue], settings_help::ShowPrintDialogue, "N.X", NoCallback);
    check(form, y, kColumn, UserCfg.DispPrintSeiten, "", st[settings_text::ShowPageCount],
          settings_help::ShowPageCount, "0.X", NoCallback);
    check(form, y, kColumn, UserCfg.DispPrintEnde, "", st[settings_text::ReportEndOfPrinting],
          settings_help::ReportEndOfPrinting, "0.X", NoCallback);
}

// ---- pages 9 to 13 ----------------------------------------------------------------------

void PA_NormSettings(TvxForm& form)
{
    geometry(form, true);
    step(5);
    TCommonData2& c = CommonData2;
    c.NormVbrLvb.State = kLocked;
    c.NormVbrOeff.State = kLocked;
    c.NormVbrKan.State = kLocked;
    std::int32_t y = 12;
    nav_buttons(form, y);
    P_HeadingLeft(&form, y, kColumn, text1(settings_text::StandardsHeading));
    c.NormMFB[1].State = 0;
    select(form, y, c.NormEFB[1], settings_text::OneHeatGenerator, settings_help::SingleInletStandard,
           settings_list::SingleInletStandard, P_CbNormsChanged);
    select(form, y, c.NormMFB[1], settings_text::SeveralHeatGenerators, settings_help::MultipleInletStandard,
           settings_list::MultipleInletStandard, P_CbNormsChanged);
    if (c.NormMFB[1].Code == 212 || c.NormEFB[1].Code == 211)
        check(form, y, kColumn, c.UseEN133842Entwurf2013, st[settings_text::ApplyDraft2013], "",
              settings_help::ApplyDraft2013, "N.X3", P_CbNormsChanged);
    check(form, y, kColumn, c.UseAnlagenNorm[1], f_NormNameEN15287(), "", settings_help::SystemStandard, "N.X1",
          P_CbNormsChanged);
    P_SeparatorRow(&form, y, kColumn);
    P_HeadingLeft(&form, y, kColumn, text1(settings_text::InstallationStandard));
    vx::take_industrial_single_inlet_norm(c);
    select(form, y, c.NormEFB[2], settings_text::OneHeatGenerator, settings_help::IndustrialSingleInletStandard,
           settings_list::IndustrialSingleInletStandard, P_CbNormsChanged);
    select(form, y, c.NormMFB[2], settings_text::SeveralHeatGenerators,
           settings_help::IndustrialMultipleInletStandard, settings_list::IndustrialMultipleInletStandard,
           P_CbNormsChanged);
    check(form, y, kColumn, c.UseAnlagenNorm[2], f_NormNameEN15287(), "", settings_help::IndustrialSystemStandard,
          "N.X1", P_CbNormsChanged);
    reset_row(form, y, kColumn, 2);
}

void PA_LimitSettings1(TvxForm& form)
{
    std::int32_t y = stepped_page(form, 6);
    TCommonData1& c = CommonData1;
    select(form, y, c.Grenzen, settings_text::InputLimits, settings_help::InputLimits, settings_list::InputLimits,
           P_CbSharedSettingChanged);
    P_SeparatorRow(&form, y, kColumn);
    P_HeadingLeft(&form, y, kColumn, text1(settings_text::HeatGenerator));
    check(form, y, kColumn, c.DispQNZulassen, st[settings_text::NominalHeatOutput], st[settings_text::AllowInput],
          settings_help::NominalHeatOutput);
    P_HalfRow(y);
    select(form, y, c.AlterQFEta, settings_text::InputBy, settings_help::HeaterOutputInput,
           settings_list::HeaterOutputInput, P_CbSharedSettingChanged);
    select(form, y, c.AlterCo2O2, settings_text::InputBy, settings_help::Co2OrO2Input, settings_list::Co2OrO2Input,
           P_CbSharedSettingChanged);
    select(form, y, c.AltermV, settings_text::InputBy, settings_help::FlueGasMassFlowInput,
           settings_list::FlueGasMassFlowInput, P_CbSharedSettingChanged);
    select(form, y, c.AltermLV, settings_text::InputBy, settings_help::CombustionAirMassFlowInput,
           settings_list::CombustionAirMassFlowInput, P_CbSharedSettingChanged);
    if (f_StandardNotVariant()) {
        y = f_FreeHeight(form, y, 6);
        P_SeparatorRow(&form, y, kColumn);
        P_RowWindow(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[settings_text::FurtherLimits],
                     .InfoIds = {settings_help::FurtherLimits}},
                    {.LinkedPage = page_id::FurtherLimitSettings, .WindowText = f_YesNoText(c.GutachterModus.Code)});
    }
    reset_row(form, y, kColumn, 1);
}

void PA_LimitSettings2(TvxForm& form)
{
    geometry(form, false);
    TCommonData1& c = CommonData1;
    c.GutachterModus.State = 0;
    std::int32_t y = 12;
    check(form, y, kColumn, c.GutachterModus, st[settings_text::FurtherLimits], st[settings_text::SwitchExpertModeOn],
          settings_help::ExpertMode, "N.X1", P_CbExpertModeChanged);
    P_SeparatorRow(&form, y, kColumn);
    if (on(c.GutachterModus)) {
        pressure_rows(form, y);
        P_SeparatorRow(&form, y, kColumn);
        check(form, y, kColumn, c.GutachterWerzFreieKategorie, st[settings_text::Category],
              st[settings_text::AllowFreeCategory], settings_help::FreeCategory);
        check(form, y, kColumn, c.GutachterWerzKonstMass, st[settings_text::FlueGasMassFlow],
              st[settings_text::Constant], settings_help::ConstantMassFlow);
        P_SeparatorRow(&form, y, kColumn);
        const std::string caption = f_Text1(st[settings_text::CombustionAirSupply]) + " (" +
                                    f_Text1(st[settings_text::CombustionAirDuct]) + ")";
        check(form, y, kColumn, c.GutachterZuluftFensterOeffnungenAddierbar, caption,
              st[settings_text::WindowOpeningsMayBeAdded], settings_help::WindowOpeningsMayBeAdded);
        check(form, y, kColumn, c.GutachterZuluftFensterAuchUeber35kW, caption,
              vx::replace_all_exact(st[settings_text::WindowVentilationAbove], "%%", "35 kW"),
              settings_help::WindowVentilationAbove);
        check(form, y, kColumn, c.GutachterZuluftMindestQuerschnitte, caption,
              st[settings_text::CheckMinimumCrossSections], settings_help::CheckMinimumCrossSections);
        P_SeparatorRow(&form, y, kColumn);
    }
    reset_row(form, y, kColumn, 1);
}

void PA_CalcSwitches1(TvxForm& form)
{
    std::int32_t y = stepped_page(form, 7);
    TCommonData3& c = CommonData3;
    P_HeadingLeft(&form, y, kColumn, text1(settings_text::ThermalResistance));
    for (int n = 1; n <= 2; ++n) {
        TAuswahlCode& group = c.WdwGruppenWert[n];
        P_SpeedButton(&form, {.Top = y, .Left = 10, .Glyph = f_WdwModePicName(n),
                              .Hint = text1(settings_text::ThermalResistanceAsGroup) + ": " + f_YesNoText(group.Code)});
        check(form, y, kColumn, group, n == 1 ? f_CapConnector() : f_CapFlueVertical(3),
              st[settings_text::ThermalResistanceAsGroup],
              n == 1 ? settings_help::ConnectorResistanceAsGroup : settings_help::FlueResistanceAsGroup);
    }
    P_SeparatorRow(&form, y, kColumn);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[settings_text::TransitionResistance], .Value = &c.StdWidUebergang,
                 .InfoIds = {settings_help::TransitionResistance},
                 .OnCommit = P_CbSharedSettingChanged},
                {.LowestCode = -1, .HighestCode = 99999, .ListIds = {f_AwlId8634B()}});
    select(form, y, c.StdWidHosenstueck, settings_text::BreechingResistance, settings_help::BreechingResistance,
           settings_list::BreechingResistances, P_CbSharedSettingChanged, -1);
    if ((TestFlags & 1) != 0) {
        P_SeparatorRow(&form, y, kColumn);
        P_LabelLeftRight(&form, y, kColumn, text1(settings_text::TestSetting),
                         text1(settings_text::CombustionAirSupplyProof));
        check(form, y, kColumn, c.MindestQuerschnitteSZ2FuerKKK, st[settings_text::CrossSections],
              st[settings_text::ApplyMinimumCrossSections], settings_help::ApplyMinimumCrossSections);
        check(form, y, kColumn, c.FensterZuluftAddierbarFuerKKK, st[settings_text::AirSupplyThroughWindows],
              st[settings_text::WindowAirMayBeAdded], settings_help::WindowAirMayBeAdded);
    } else {
        c.MindestQuerschnitteSZ2FuerKKK.Code = 1;
        c.FensterZuluftAddierbarFuerKKK.Code = 2;
    }
    P_SeparatorRow(&form, y, kColumn);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = text2(settings_text::OutletConditionsBImSchV),
                 .Value = &UserCfg.BImSchV_Neu, .InfoIds = {settings_help::OutletConditionsBImSchV},
                 .OnCommit = P_CbBImSchVChanged},
                {.LowestCode = 1, .HighestCode = 2, .ListIds = {settings_list::OutletConditionsBImSchV}});
    reset_row(form, y, kColumn, 3);
}

void PA_CalcSwitches2(TvxForm& form)
{
    std::int32_t y = stepped_page(form, 8);
    TCommonData3& c = CommonData3;
    std::int32_t labelY = y;
    // The labels left of the check rows wrap within the label column
    // (pixels).
    const std::int32_t wrap = 12 * kColumn - 36;
    const std::string single = text1(settings_text::CalculationOptions) + " " + text1(settings_text::OneHeatGenerator);
    P_LabelLeft(&form, labelY, kColumn, single, true, f_LabelWrapFor(single, wrap));
    check(form, y, kColumn, c.BerAuchMinLast, st[settings_text::AlsoAtLowestOutput], "",
          settings_help::AlsoAtLowestOutput, "0.X2");
    check(form, y, kColumn, c.BerAuchOhneNL, st[settings_text::AlsoWithoutSecondaryAir], "",
          settings_help::AlsoWithoutSecondaryAir, "0.X2");
    check(form, y, kColumn, c.BerAuchVorhS, st[settings_text::AlsoForExistingCrossSection], "",
          settings_help::AlsoForExistingCrossSection, "0.X2");
    P_SeparatorRow(&form, y, kColumn);
    labelY = y;
    const std::string several =
        text1(settings_text::CalculationOptions) + " " + text1(settings_text::SeveralHeatGenerators);
    P_LabelLeft(&form, labelY, kColumn, several, true, f_LabelWrapFor(several, wrap));
    check(form, y, kColumn, c.BerAuchMinLast, st[settings_text::AlsoAtLowestOutput], "",
          settings_help::AlsoAtLowestOutput, "0.X2");
    P_SeparatorRow(&form, y, kColumn);
    if (!f_OemEdition()) {
        check(form, y, kColumn, c.UseWminNachDIN4705A1, st[settings_text::MinimumVelocity],
              st[settings_text::PerDin4705A1], settings_help::MinimumVelocityPerDin4705A1, "N.X2");
        check(form, y, kColumn, c.UseWminNachSVA, st[settings_text::MinimumVelocity], st[settings_text::PerSvaRule],
              settings_help::MinimumVelocityPerSvaRule, "0.X2");
        P_SeparatorRow(&form, y, kColumn);
        pressure_rows(form, y);
        P_SeparatorRow(&form, y, kColumn);
    }
    labelY = y;
    P_LabelLeft(&form, labelY, kColumn, text1(settings_text::AdditionalResults), true,
                f_LabelWrapFor(text1(settings_text::AdditionalResults), wrap));
    check(form, y, kColumn, c.DispErgStroemungsrauschen, st[settings_text::FlowNoise], "", settings_help::FlowNoise,
          "0.X1");
    const std::string results =
        text1(settings_text::HeatGenerator) + " - " + text1(settings_text::ResultsOfTheInlet) + " - ";
    // The caption stands beside the box: in front it would run off the page.
    check(form, y, kColumn, c.DispErgWerzTatWerteEFB, results + text1(settings_text::OneHeatGenerator), "",
          settings_help::ActualValuesOneHeatGenerator, "0.X1", P_CbSettingsChanged);
    check(form, y, kColumn, c.DispErgWerzTatWerteMFB, results + text1(settings_text::SeveralHeatGenerators), "",
          settings_help::ActualValuesSeveralHeatGenerators, "0.X1", P_CbSettingsChanged);
    P_HalfRow(y);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[settings_text::Details], .Value = &UserCfg.DetailStufe,
                 .InfoIds = {settings_help::Details},
                 .OnCommit = P_CbDetailLevelChanged},
                {.LowestCode = 0, .HighestCode = 99999, .ListIds = {settings_list::Details}});
    reset_row(form, y, kColumn, 3);
}

void P_RegisterSettingsPages()
{
    P_RegisterPageBuilder(page_id::SettingsOverview, PA_SettingsOverview);
    P_RegisterPageBuilder(page_id::LanguageSettings, PA_LanguageSettings);
    P_RegisterPageBuilder(page_id::UserDataSettings, PA_UserSettings1);
    P_RegisterPageBuilder(page_id::ProgramOptions, PA_UserSettings2);
    P_RegisterPageBuilder(page_id::UserAddressSettings, PA_UserSettings3);
    P_RegisterPageBuilder(page_id::LogoSettings, PA_UserSettings5);
    P_RegisterPageBuilder(page_id::SubWindowSettings, PA_UserSettings4);
    P_RegisterPageBuilder(page_id::PrintSettings, PA_UserSettings6);
    P_RegisterPageBuilder(page_id::NormSettings, PA_NormSettings);
    P_RegisterPageBuilder(page_id::LimitSettings, PA_LimitSettings1);
    P_RegisterPageBuilder(page_id::FurtherLimitSettings, PA_LimitSettings2);
    P_RegisterPageBuilder(page_id::CalculationSwitches, PA_CalcSwitches1);
    P_RegisterPageBuilder(page_id::CalculationOptions, PA_CalcSwitches2);
}
