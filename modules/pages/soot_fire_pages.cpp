/*
 * Builds the soot-fire pages: wall layers, temperatures and fire conditions, the results with
 * diagrams and tables, and the designation to EN 13084-7. Input rows write straight into
 * EDaten.RuBE and commit through P_IvsInputChanged or P_IvsDesignationChanged. Buttons start the
 * calculation as program actions; its outcome is read back from shared state such as IvsState,
 * IvsCellCount and IvsResultLists. The designation page runs the calculation itself while it is
 * being built. P_RegisterSootFirePages ties the builders to their page ids, and two of the
 * builders serve two ids each.
 */
#include "modules/pages/soot_fire_pages.h"

#include "calc/geometry/item_lengths.h"
#include "calc/products/product_cross_sections.h"
#include "chimney/product_rules.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "print/print_service.h"
#include "ui/editor/pane_helpers.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "modules/soot_fire/soot_fire.h"
#include "shell/window/actions.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/forms_state.h"
#include "ui/page_table.h"
#include "ui/result_page_lines.h"
#include "shell/shell_service.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The largest signed 32-bit value, used as HighestCode where a selection has no upper bound.
constexpr std::int32_t kCodeLimit = 2147483647;
constexpr std::int32_t kHeadWrap = 48;         // characters
constexpr std::int32_t kDiagramLabelWrap = 18; // characters: the label column beside a diagram

// The texts of the soot-fire pages, by their number in the text table.
namespace soot_text {
constexpr int FluePipe = 1261;             // Flue-gas pipe
constexpr int OuterPipe = 2398;            // Outer pipe
constexpr int Thickness = 616;             // Thickness (a layer's row)
constexpr int ThicknessColumn = 618;       // Thickness (the column's head)
constexpr int Met = 1775;                  // Met
constexpr int NotMet = 2319;               // Not met
constexpr int ResultMet = 2132;            // Met (the result page)
constexpr int ResultNotMet = 1774;         // Not met (the result page)
constexpr int Note = 113;                  // Note
constexpr int SootFireColon = 2130;        // Soot fire:
constexpr int Manufacturer = 1166;         // Manufacturer
constexpr int Type = 2420;                 // Type
constexpr int Diameter = 1452;             // Diameter
constexpr int LayerStructure = 749;        // Layer structure
constexpr int Layer = 1559;                // Layer
constexpr int Designation = 1363;          // Designation
constexpr int SootFire = 2316;             // Soot fire
constexpr int Temperatures = 429;          // Temperatures
constexpr int FlueGas = 428;               // Flue gas
constexpr int Surroundings = 2443;         // Surroundings
constexpr int SootFireConditions = 2318;   // Soot-fire conditions
constexpr int Minutes = 1608;              // minutes
constexpr int CalculateSootFire = 2317;    // Calculate the soot fire
constexpr int FlueGasTemperature1 = 440;   // Flue-gas temperature 1
constexpr int FlueGasTemperature2 = 437;   // Flue-gas temperature 2
constexpr int AmbientTemperature = 2450;   // Ambient temperature
constexpr int SootFireTemperature = 2370;  // Temperature class
constexpr int Rise = 228;                  // Rise
constexpr int Duration = 583;              // Duration
constexpr int Fall = 31;                   // Fall
constexpr int InnerHeatTransfer = 2589;    // Inner heat-transfer coefficient
constexpr int OuterHeatTransfer = 2588;    // Outer heat-transfer coefficient
constexpr int RestoreDefaults = 277;       // Restore the defaults
constexpr int LayerCourse = 2379;          // Temperature course of the layer
constexpr int Characteristics = 606;       // Characteristics
constexpr int Table = 788;                 // Table
constexpr int Course = 1842;               // Course
constexpr int GasAndLayerTemperature = 2378; // flue-gas and layer temperature
constexpr int Clause = 2344;               // clause
constexpr int SteelChimney = 1957;         // Steel chimney
constexpr int OrderNumber = 285;           // Order number
constexpr int Client = 284;                // Client
constexpr int Product = 1955;              // Product
constexpr int BuildingHeight = 357;        // Building height
constexpr int OperatingTemperature = 1566; // Operating temperature
constexpr int ChemicalLoad = 544;          // Chemical load
constexpr int DesignLife = 770;            // Design life
constexpr int WeldingCertificate = 1132;   // Welding certificate
constexpr int Present = 2565;              // present | present
constexpr int SootFireResistance = 2133;   // Soot-fire resistance
constexpr int WithSootFireClass = 2436;    // With soot-fire class
} // namespace soot_text

// The help topics (F1) of the rows.
namespace soot_help {
constexpr std::int32_t Diameter = 15100;
constexpr std::int32_t LayerMaterial = 15120;
constexpr std::int32_t LayerThickness = 15130;
constexpr std::int32_t ConditionWindows = 15150;
constexpr std::int32_t CalculateButtons = 15160;
constexpr std::int32_t WithCourse = 15200;
constexpr std::int32_t AmbientTemperature = 15210;
constexpr std::int32_t FlueGasTemperature1 = 15220;
constexpr std::int32_t FlueGasTemperature2 = 15222;
constexpr std::int32_t SootFireTemperature = 15230;
constexpr std::int32_t Duration = 15240;
constexpr std::int32_t Rise = 15241;
constexpr std::int32_t Fall = 15242;
constexpr std::int32_t InnerHeatTransfer = 15250;
constexpr std::int32_t OuterHeatTransfer = 15260;
constexpr std::int32_t RestoreDefaults = 15300;
constexpr std::int32_t ResultTable = 15410;
constexpr std::int32_t Certificates = 15500;
constexpr std::int32_t OrderNumber = 15700;
constexpr std::int32_t Client = 15702;
constexpr std::int32_t Product = 15704;
constexpr std::int32_t BuildingHeight = 15708;
} // namespace soot_help

// The selection lists of the rows (their number is the list's number).
namespace soot_list {
// list 1: the lines the row's list routine loads (the course's cells)
constexpr std::int32_t LoadedRows = 1;
constexpr std::int32_t LayerMaterials = 8514;
constexpr std::int32_t LayerThicknesses = 8522;
constexpr std::int32_t RoundDiameters = 90001; // the dimensions of a round cross-section
// Serves both flue-gas temperatures and the soot-fire temperature, so a change to this list shows
// in three rows.
constexpr std::int32_t Temperatures = 15220;
constexpr std::int32_t AmbientTemperatures = 3300;
constexpr std::int32_t Durations = 15240;
// One list for both surfaces; the rows pick their part with the filter "I" for inside or "A" for
// outside.
constexpr std::int32_t HeatTransfer = 15250;
constexpr std::int32_t ResultTables = 15410;
constexpr std::int32_t Products = 15704;
constexpr std::int32_t Lengths = 8700;
constexpr std::int32_t OperatingTemperatures = 15706;
constexpr std::int32_t ChemicalLoads = 15510;
constexpr std::int32_t DesignLives = 15520;
} // namespace soot_list

// The messages of the soot-fire pages.
namespace soot_message {
constexpr std::int64_t InputIncomplete = 40402;
constexpr std::int64_t LayersNotFinished = 40404;
constexpr std::int64_t DesignationFromPage = 94100;
} // namespace soot_message

// The page's place; returns the y of its first row.
std::int32_t page_start(TvxForm& form)
{
    // P_PageGeometry needs a variable to write to, but the value is not used here: the first row
    // starts one row height down.
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    return f_RowHeight();
}

// An input page also gives the numbers it shows their units first.
std::int32_t input_page_start(TvxForm& form)
{
    // Has to run before the first number row is built. The result pages contain no number rows and
    // call page_start directly.
    P_IvsQuantities();
    return page_start(form);
}

// Places a square picture: size serves as both width and height.
void picture(TvxForm& form, std::int32_t x, std::int32_t y, int size, const std::string& name,
             const std::string& hint)
{
    P_AddPicture(&form, x, y, size, size, name, hint, true, vx::gForms.Colours.Page);
}

// The least diameter the rows take (m): a diameter of 0 or below stands
// for none and would be replaced by the product's at once, unseen by the
// user the message told it was put in.
constexpr double kLeastDiameter = 0.01;

// An empty or unset diameter takes the first side of the flue-carrying
// cross-section of product item 1, the part the user chose on the product
// pages; a product of several sets still has its flue part in item 1.
void take_product_diameter()
{
    // A reference, so the diameter found below is stored in the project and not merely displayed.
    TZahl& d = EDaten.RuBE.DurchmesserE;
    // A diameter the user has entered stays as it is, even if the product is changed afterwards.
    if (d.Value > 0) return;
    const double side = EDaten.AKManE[1].QS[f_AKManFlueSection(1)].QX.Value;
    // Without a usable product side nothing is written, and the diameter stays unset for the user
    // to fill in.
    if (side > 0) d.Value = side;
}

std::string temperature(const TZahl& z) { return f_FmtValueRecUnit(z); }

// Builds four lines, one per layer from the inside out, each with a material selection and a
// thickness next to it. On return y lies below the last line.
void layer_rows(TvxForm& form, std::int32_t& y, std::int32_t c)
{
    // Filters for the material list by layer position: "I" for layer 1, "D" for the two middle
    // layers, "A" for layer 4. Entry 0 is a filler, because layers are counted from 1.
    static constexpr const char* kTags[5] = {"", "I", "D", "D", "A"};
    // The text number of a word in front of the layer number, or 0 for none: layer 1 reads as
    // flue-gas pipe followed by "1.", layer 2 simply as "2.".
    static constexpr std::int32_t kPrefixes[5] = {0, soot_text::FluePipe, 0, 0, soot_text::OuterPipe};
    for (int i = 1; i <= 4; ++i) {
        TLayerE& l = EDaten.RuBE.LayerE[i];
        const std::string number = std::to_string(i) + ".";
        const std::string caption =
            kPrefixes[i] > 0 ? f_JoinTexts({f_Text1(st[kPrefixes[i]]), " ", number}) : number;
        const std::int32_t rowY = y;
        // FillRecs ties eight further records of the same layer to the material choice. They are
        // handed over by position, so their order matters as much as their number.
        P_RowSelect(&form, y, c,
                    {.Layout = "N.12", .Caption = caption, .Value = &l.Mat, .InfoIds = {soot_help::LayerMaterial},
                     .OnCommit = P_IvsInputChanged},
                    {.LowestCode = -1, .HighestCode = kCodeLimit, .ListIds = {soot_list::LayerMaterials},
                     .ListFilter = kTags[i],
                     .FillRecs = {&l.xRho[0], &l.xRho[1], &l.xLam[0], &l.xLam[1], &l.xCp[0], &l.xCp[1], &l.xTmax1,
                                  &l.xTmax2}});
        // Starts again at the height of the material row, which puts the thickness on the same
        // line.
        std::int32_t thicknessY = rowY;
        double low = 0, high = 0;
        // Sets the range for the thickness row from the material chosen at this moment. A layer
        // without material has code -1 and gets the default range, but its thickness is hidden
        // anyway.
        P_IvsTypicalThickness(l.Mat.Code, low, high);
        // Visible while the layer has a material. Hiding does not clear Dicke, so an earlier
        // thickness is still in the record if a material is chosen again.
        P_RowReal(&form, thicknessY, c + 14,
                  {.Layout = "N.R.E", .Caption = st[soot_text::Thickness], .Value = &l.Dicke,
                   .InfoIds = {soot_help::LayerThickness},
                   .OnCommit = P_IvsInputChanged, .Visible = l.Mat.Code >= 0},
                  {.RangeLow = low, .RangeHigh = high, .MinValue = vx::range_min(vx::TRange::SootLayerThickness),
                   .MaxValue = vx::range_max(vx::TRange::SootLayerThickness), .ListIds = {soot_list::LayerThicknesses}});
        // Continues below the taller of the two cells, so the next layer cannot overlap either.
        y = std::max(y, thicknessY);
    }
}

// The verdict of the user's soot fire beside the second button; the
// warnings of a calculation that could not finish stay until the next one.
void verdict(TvxForm& form, std::int32_t buttonY, std::int32_t& y, std::int32_t c)
{
    // Places the picture to the right of the button, at 12 units per column: with c = 14 this is
    // 12 * 14 + 44 = 212.
    const std::int32_t x = 12 * c + 44;
    std::string text;
    // The sign of IvsState[1] is the verdict: positive for met, negative for not met, 0 for no
    // verdict yet.
    if (IvsState[1] != 0) {
        const bool ok = IvsState[1] > 0;
        picture(form, x, buttonY, 23, ok ? "ErgOK" : "ErgNOK", st[ok ? soot_text::Met : soot_text::NotMet]);
        P_IvsResultText(0, IvsCellCount, text);
    } else if (IvsInputError || !IvsStepsOk) {
        // Incomplete input takes precedence: if both conditions hold, the user is told about the
        // input first. If neither holds, there is no picture and the text stays empty.
        picture(form, x, buttonY, 23, "Achtung1", st[soot_text::Note]);
        text = f_MeldText(IvsInputError ? soot_message::InputIncomplete : soot_message::LayersNotFinished);
    }
    y += 4;
    P_LabelRight(&form, y, c + 6, text);
}

} // namespace

// Gives the usual thickness of a material group for the offered range of the thickness row.
// Integer division by 100 forms the group: code 412 gives 4 and with it 0.01 to 0.2. These values
// are a guide; what the row finally accepts is set separately by SootLayerThickness.
void P_IvsTypicalThickness(std::int32_t materialCode, double& low, double& high)
{
    switch (materialCode / 100) {
    case 3: low = 0.008, high = 0.1; break;
    case 4: low = 0.01, high = 0.2; break;
    case 5: low = 0.01, high = 0.1; break;
    case 7: low = 0.1, high = 1.0; break;
    // Takes in all other groups and also code -1, since -1 / 100 is 0 in integer division.
    default: low = 0.001, high = 0.1; break;
    }
}

// The button rows expect a callback without parameters, so these two wrappers supply the action
// code. The work then runs as a program action and not inside the page builder.
void P_IvsDesignationButton() { P_AktiviereAktion(action_code::SootFireIndustrialPipe, true); }
void P_IvsCalculateButton() { P_AktiviereAktion(action_code::SootFireCalculate, true); }

// Builds the main input page: head text, product data, the four layers, previews of the fire
// conditions and the two buttons. Besides showing the record it also completes it, with a missing
// diameter and the fixed layer count.
void PA_IvsWallLayers(TvxForm& form)
{
    constexpr std::int32_t c = 14;
    TRuBE& r = EDaten.RuBE;
    std::int32_t y = input_page_start(form);
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    picture(form, 10, 15, 23, "SB_Ab_RuB", st[soot_text::SootFireColon]);
    picture(form, 12 * c - 68, y, 40, "LogoIVS", "IVS");
    std::string head;
    // The number -1 asks for the head text; the other pages ask the same routine for verdict and
    // result texts with numbers from 0 upwards.
    P_IvsResultText(-1, 0, head);
    // Kept clear of the step buttons at the right edge.
    P_LabelRight(&form, y, c, head, true, kHeadWrap);
    // An absolute position, so the input rows start at the same height however many lines the
    // wrapped head text takes.
    y = 5 * f_RowHeight();

    P_RowString(&form, y, c, {.Layout = "N.X1", .Caption = st[soot_text::Manufacturer], .Value = &r.SHersteller,
                              .OnCommit = P_IvsInputChanged});
    P_RowString(&form, y, c, {.Layout = "N.X1", .Caption = st[soot_text::Type], .Value = &r.STyp,
                              .OnCommit = P_IvsInputChanged});
    // Must come before the diameter row, so that the row already shows the value taken over from
    // the product.
    take_product_diameter();
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::Diameter], .Value = &r.DurchmesserE, .InfoIds = {soot_help::Diameter},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 0, .RangeHigh = 1, .MinValue = kLeastDiameter,
               .MaxValue = vx::range_max(vx::TRange::SootDiameter), .ListIds = {soot_list::RoundDiameters}});
    // layer_rows offers exactly four layers, so the count is set to match on every build, whatever
    // the record held before.
    r.AnzLayerE.Code = 4;

    P_SeparatorRow(&form, y, 1);
    // Three copies of the same height put the three labels on one line; y then continues below the
    // lowest of them.
    std::int32_t labelsY = y, right = y, thickness = y;
    P_LabelLeft(&form, labelsY, c, st[soot_text::LayerStructure]);
    // The layer above the material column, the thickness above the
    // thickness column, as every layer table of the program has them.
    P_LabelRight(&form, right, c, st[soot_text::Layer]);
    P_LabelRight(&form, thickness, c + 14, st[soot_text::ThicknessColumn]);
    y = std::max({labelsY, right, thickness});
    P_SeparatorRow(&form, y, 1);
    layer_rows(form, y, c);

    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[soot_text::Designation], .InfoIds = {soot_help::CalculateButtons}},
                {.OnExecute = P_IvsDesignationButton, .Glyph = "SB_Calc"});
    P_SeparatorRow(&form, y, 1);
    P_HeadingLeft(&form, y, c, st[soot_text::SootFire]);

    // This window row and the next open two different page ids, but both are registered with
    // PA_IvsBasis, so the user reaches the same set of inputs from either. The text is a preview
    // put together from the record when this page is built.
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = st[soot_text::Temperatures], .InfoIds = {soot_help::ConditionWindows}},
                {.LinkedPage = page_id::SootFireFuelMore,
                 .WindowText = f_JoinTexts({f_Text1(st[soot_text::FlueGas]), " ", temperature(r.AbgTemp1E), ", ",
                                                               f_Text1(st[soot_text::Surroundings]), " ", temperature(r.UmgTempE)})});
    // The duration is printed as a bare number with the word for minutes after it, so DauerE has
    // to be held in minutes.
    P_RowWindow(&form, y, c,
                {.Layout = "N.X1", .Caption = st[soot_text::SootFireConditions], .InfoIds = {soot_help::ConditionWindows}},
                {.LinkedPage = page_id::SootFireFuel,
                 .WindowText = f_JoinTexts({f_Text1(st[soot_text::SootFire]), " ", temperature(r.RubTempE), ", ",
                                                               f_FmtFloat(r.DauerE.Value), " ", f_Text1(st[soot_text::Minutes])})});
    // Kept for the verdict, whose picture belongs beside the button while its text goes below it,
    // at the y the button row leaves behind.
    const std::int32_t buttonY = y;
    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[soot_text::CalculateSootFire], .InfoIds = {soot_help::CalculateButtons}},
                {.OnExecute = P_IvsCalculateButton, .Glyph = "SB_Calc"});
    verdict(form, buttonY, y, c);
}

// Adds the two flue-gas temperatures and the ambient temperature to a page and moves y past them.
// Values are held in kelvin: 293 to 673 is about 20 to 400 °C. The caller supplies the column and
// must have set the quantities through P_IvsQuantities first.
void P_IvsRowsFlueGas(TvxForm& form, std::int32_t& y, std::int32_t c)
{
    TRuBE& r = EDaten.RuBE;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::FlueGasTemperature1], .Value = &r.AbgTemp1E,
               .InfoIds = {soot_help::FlueGasTemperature1},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 293, .RangeHigh = 673, .MinValue = vx::range_min(vx::TRange::SootFlueGasTemperature),
               .MaxValue = vx::range_max(vx::TRange::SootFlueGasTemperature), .ListIds = {soot_list::Temperatures}});
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::FlueGasTemperature2], .Value = &r.AbgTemp2E,
               .InfoIds = {soot_help::FlueGasTemperature2},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 293, .RangeHigh = 673, .MinValue = vx::range_min(vx::TRange::SootFlueGasTemperature),
               .MaxValue = vx::range_max(vx::TRange::SootFlueGasTemperature), .ListIds = {soot_list::Temperatures}});
    // The offered range of 274 to 333 K is about 1 to 60 °C; the limits come from a range of its
    // own, separate from that of the flue gas.
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::AmbientTemperature], .Value = &r.UmgTempE,
               .InfoIds = {soot_help::AmbientTemperature},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 274, .RangeHigh = 333, .MinValue = vx::range_min(vx::TRange::SootAmbientTemperature),
               .MaxValue = vx::range_max(vx::TRange::SootAmbientTemperature), .ListIds = {soot_list::AmbientTemperatures}});
}

// Adds the soot-fire temperature and the three times. It also sets KriTempE to 353 K, about 80 °C,
// on every call, so a different value stored in a project is overwritten as soon as these rows are
// built. The diagram draws its marked line from that record.
void P_IvsRowsSootFire(TvxForm& form, std::int32_t& y, std::int32_t c)
{
    TRuBE& r = EDaten.RuBE;
    // The offered range of 773 to 1473 K corresponds to about 500 to 1200 °C.
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::SootFireTemperature], .Value = &r.RubTempE,
               .InfoIds = {soot_help::SootFireTemperature},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 773, .RangeHigh = 1473, .MinValue = vx::range_min(vx::TRange::SootFireTemperature),
               .MaxValue = vx::range_max(vx::TRange::SootFireTemperature), .ListIds = {soot_list::Temperatures}});
    // Describes one of the three time rows. The record is held as a pointer, so the row still
    // edits the project although the loop runs over temporary objects.
    struct Time {
        TZahl* value;
        std::int32_t caption, topic;
        double low, high;
        bool sudden; // 0 min is a sudden change of the gas temperature, as the check takes it
    };
    // Rise and fall may be entered as 0, while the duration keeps the lower limit of SootFireTime.
    // The offered ranges are narrower than what may be typed: 1 to 60 for rise and fall, 10 to 180
    // for the duration.
    for (const Time& t : {Time{&r.AnstiegE, soot_text::Rise, soot_help::Rise, 1, 60, true},
                          Time{&r.DauerE, soot_text::Duration, soot_help::Duration, 10, 180, false},
                          Time{&r.AbfallE, soot_text::Fall, soot_help::Fall, 1, 60, true}})
        P_RowReal(&form, y, c,
                  {.Layout = "N.R.E", .Caption = st[t.caption], .Value = t.value, .InfoIds = {t.topic},
                   .OnCommit = P_IvsInputChanged},
                  {.RangeLow = t.low, .RangeHigh = t.high,
                   .MinValue = t.sudden ? 0 : vx::range_min(vx::TRange::SootFireTime),
                   .MaxValue = vx::range_max(vx::TRange::SootFireTime), .ListIds = {soot_list::Durations}});
    // The critical temperature of the outer surface is fixed by the
    // standard; it has no row.
    r.KriTempE.Value = 353;
}

// Gathers all conditions of the calculation on one page: temperatures, the course of the fire, and
// the heat transfer at both surfaces. The first two groups come from the shared row routines,
// which advance y for the rows that follow.
void PA_IvsBasis(TvxForm& form)
{
    constexpr std::int32_t c = 20;
    TRuBE& r = EDaten.RuBE;
    std::int32_t y = input_page_start(form);
    P_HeadingLeft(&form, y, c, st[soot_text::Temperatures]);
    P_IvsRowsFlueGas(form, y, c);
    P_SeparatorRow(&form, y, 1);
    P_HeadingLeft(&form, y, c, st[soot_text::SootFireConditions]);
    P_IvsRowsSootFire(form, y, c);
    P_SeparatorRow(&form, y, 1);
    // Inner and outer coefficient share list and fixed limits; they differ in the filter and in
    // the lower end of the offered range, 4 inside and 8 outside.
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::InnerHeatTransfer], .Value = &r.alfiE,
               .InfoIds = {soot_help::InnerHeatTransfer},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 4, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::SootSurfaceCoefficient),
               .MaxValue = vx::range_max(vx::TRange::SootSurfaceCoefficient), .ListIds = {soot_list::HeatTransfer},
               .ListFilter = "I"});
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::OuterHeatTransfer], .Value = &r.alfaE,
               .InfoIds = {soot_help::OuterHeatTransfer},
               .OnCommit = P_IvsInputChanged},
              {.RangeLow = 8, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::SootSurfaceCoefficient),
               .MaxValue = vx::range_max(vx::TRange::SootSurfaceCoefficient), .ListIds = {soot_list::HeatTransfer},
               .ListFilter = "A"});
    P_SeparatorRow(&form, y, 1);
    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[soot_text::RestoreDefaults], .InfoIds = {soot_help::RestoreDefaults}},
                {.OnExecute = P_IvsResetDefaults, .Glyph = "SB_Reset"});
}

// Shows the outcome of the last calculation: picture, text, and the course at the last cell, with
// buttons to the detailed course and to the tables. It starts no calculation itself.
void PA_IvsResults(TvxForm& form)
{
    constexpr std::int32_t c = 14;
    std::int32_t y = page_start(form);
    // Without a verdict the picture is left out; the text and the diagram below are built all the
    // same.
    if (IvsState[1] != 0) {
        const bool ok = IvsState[1] > 0;
        picture(form, 12 * c - 45, y, 23, ok ? "ErgOK" : "ErgNOK", st[ok ? soot_text::ResultMet : soot_text::ResultNotMet]);
    }
    std::string text;
    P_IvsResultText(1, IvsCellCount, text);
    P_LabelRight(&form, y, c, text);
    // Leaves a fixed space for the result text, so the diagram keeps its place whatever the text
    // says. At a row height of 24 this adds 5.25 * 24 = 126.
    y += static_cast<std::int32_t>(std::lround(5.25 * f_RowHeight()));
    // A copy, so the label beside the diagram does not push the diagram down.
    std::int32_t labelY = y;
    P_LabelLeft(&form, labelY, c, st[soot_text::LayerCourse], true, kDiagramLabelWrap);
    TDiagRec d;
    // With false as the last argument the diagram has one curve, the wall temperature, without the
    // flue gas.
    P_IvsSootFireDiagram(d, IvsCellCount, false);
    P_DiagOnPage(&form, y, 12 * c, d);
    y = f_FreeHeight(form, y, 4);
    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[soot_text::Characteristics]},
                {.LinkedPage = page_id::SootFireDimensions, .Glyph = "SB_Kennlinien"});
    // Draws the second button closer to the first, so the two read as a pair.
    y -= 6;
    P_RowButton(&form, y, c, {.Layout = "N.P26", .Caption = st[soot_text::Table]},
                {.LinkedPage = page_id::SootFireDesignation, .Glyph = "SB_Tabelle"});
}

// Shows the temperature course at a wall position of the user's choice, with the gas curve if
// wanted. The selection code is the cell number times ten plus a last digit, so the cell is found
// again by dividing by 10. The choice is kept in vx::gSootFire and not in the project record.
void PA_IvsSootFire(TvxForm& form)
{
    constexpr std::int32_t c = 14;
    TAuswahl& sel = vx::gSootFire.IvsCourseRowSel;
    // The code of the last entry: with 8 cells it is 81.
    const std::int32_t outer = 10 * IvsCellCount + 1;
    // A choice left from a calculation with more cells, or none at all, falls back to the last
    // entry. Code 81 becomes 51 when only 5 cells remain.
    if (sel.Code < 10 || sel.Code > outer) sel.Code = outer;
    std::int32_t y = page_start(form);
    // Must run before the text is looked up, because the lookup works on the list that is loaded
    // at the time.
    P_IvsFillRowList();
    std::string shown;
    P_AuswahlTextFromCurrentList(sel, true, shown);
    sel.Text = shown;
    // Loads the list again when it is opened, as another row may have replaced the current list in
    // the meantime.
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[soot_text::Course], .Value = &sel, .InfoIds = {}, .OnList = P_IvsFillRowList},
                {.LowestCode = 10, .HighestCode = outer, .ListIds = {soot_list::LoadedRows}});
    P_SeparatorRow(&form, y, 1);
    P_QuarterRow(y);
    // Integer division drops the last digit, so 70 and 71 both lead to cell 7.
    std::int32_t k = sel.Code / 10;
    // Takes the last cell when the code does not name an existing one. Before any calculation the
    // cell count is 0, and k is then 0 as well.
    if (k < 1 || k > IvsCellCount) k = IvsCellCount;
    std::int32_t labelY = y;
    P_LabelLeft(&form, labelY, c, st[soot_text::GasAndLayerTemperature], true, kDiagramLabelWrap);
    TDiagRec d;
    // Code 2 of the switch below adds the flue-gas curve. It is read before that row is built, so
    // the diagram shows the state with which the page was opened or refreshed.
    P_IvsSootFireDiagram(d, k, EDaten.RuBE.MitRussbrandVerlaufE.Code == 2);
    P_DiagOnPage(&form, y, 12 * c, d);
    P_NextRow(y);
    // A switch of the view only: the results it shows stay valid.
    P_RowCheck(&form, y, c,
               {.Layout = "N.C", .Caption = f_LanguageEnglish() ? "With soot-fire course" : "Mit Russbrandverlauf", .Value = &EDaten.RuBE.MitRussbrandVerlaufE,
                .InfoIds = {soot_help::WithCourse}},
               {.Text = f_CheckTextsNoYes()});
    P_NextRow(y);
    std::string text;
    // Uses the same k as the diagram, so text and curve describe the same position.
    P_IvsResultText(4, k, text);
    P_LabelRight(&form, y, c, text);
}

// Shows one of two result tables in a grid, picked by the selection at the top. The columns are
// set first, then the grid is cleared, filled from IvsResultLists and made visible.
void PA_IvsResultTables(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    TAuswahl& sel = vx::gSootFire.IvsTableSel;
    std::int32_t y = page_start(form);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[soot_text::Clause], .Value = &sel, .InfoIds = {soot_help::ResultTable}},
                {.LowestCode = 10, .HighestCode = 11, .ListIds = {soot_list::ResultTables}});
    P_SeparatorRow(&form, y, 1);
    // The last digit selects the table: code 10 gives 0 and code 11 gives 1. The clamp keeps the
    // index valid for anything else; an unset code of -1, for instance, gives -1 % 10 = -1 and so
    // table 0.
    const std::int32_t t = std::clamp(sel.Code % 10, 0, 1);
    P_IvsTableColumns(c, t);
    // A form without grid slots shows the selection row and nothing more.
    if (form.Grids.Size < 1) return;
    // Takes the next free slot of the form. Once all are in use the count stays put, and the last
    // slot is used again.
    if (form.Grids.Used < form.Grids.Size) ++form.Grids.Used;
    const int gridNo = std::max(form.Grids.Used, 1);
    TDGrid& grid = form.Grids[gridNo];
    // The slot may still hold lines of an earlier table, so it is emptied before the new ones go
    // in.
    grid.P_Clear();
    grid.SetLeft(12 * c);
    P_ShowResultLines(&form, IvsResultLists[t], y, gridNo);
    grid.SetVisible(true);
}

// Collects what the EN 13084-7 designation of a steel chimney needs and shows the resulting text
// at the end. Most rows commit through P_IvsDesignationChanged; the diameter commits through
// P_IvsInputChanged, because it is the same record that the wall-layer page uses as input for the
// soot fire.
void PA_IvsEn13084_7(TvxForm& form)
{
    constexpr std::int32_t c = 18;
    TRuBE& r = EDaten.RuBE;
    std::int32_t y = input_page_start(form);
    // Runs on each build of this page, so opening or refreshing it takes as long as the
    // calculation does. The quantities have already been set by input_page_start.
    P_IvsSootFireCalc();
    // A second height for the left heading, so both headings stand on one line; y then continues
    // below the taller one.
    std::int32_t headY = y;
    P_HeadingLeft(&form, headY, c, st[soot_text::SteelChimney]);
    P_HeadingRight(&form, y, c, "EN 13084-7");
    y = std::max(y, headY);
    P_SeparatorRow(&form, y, 1);

    P_RowString(&form, y, c, {.Layout = "N.X1", .Caption = st[soot_text::OrderNumber], .Value = &r.IVSAuftragnummer,
                              .InfoIds = {soot_help::OrderNumber}, .OnCommit = P_IvsDesignationChanged});
    P_RowString(&form, y, c, {.Layout = "N.X1", .Caption = st[soot_text::Client], .Value = &r.IVSAuftraggeber,
                              .InfoIds = {soot_help::Client}, .OnCommit = P_IvsDesignationChanged});
    P_HalfRow(y);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[soot_text::Product], .Value = &r.IVSProdukt, .InfoIds = {soot_help::Product},
                 .OnCommit = P_IvsDesignationChanged},
                {.LowestCode = 1, .HighestCode = kCodeLimit, .ListIds = {soot_list::Products}});
    P_HalfRow(y);
    // As on the wall-layer page, this has to precede the diameter row so the row shows the value
    // taken over.
    take_product_diameter();
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::Diameter], .Value = &r.DurchmesserE, .InfoIds = {soot_help::Diameter},
               .OnCommit = P_IvsInputChanged},
              // The designation is for a chimney: its cross-section's range.
              {.RangeLow = 0, .RangeHigh = 1, .MinValue = kLeastDiameter,
               .MaxValue = vx::range_max(vx::TRange::ChimneySection), .ListIds = {soot_list::RoundDiameters}});
    // Brings the building height up to date first, since the chimney height read next serves as
    // default and as lower end of the offered range.
    P_SyncBuildingHeight(false);
    const double h = f_SchoTotalHeightExt(0);
    // Fills in the chimney height when no building height is set. A positive entry by the user is
    // never replaced, and a height of 0 is not stored.
    if (!(r.IVSBauhoehe.Value > 0) && h > 0) r.IVSBauhoehe.Value = h;
    // The offered heights begin at the chimney height, but a smaller one can still be typed down
    // to the fixed minimum of BuildingHeight.
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = st[soot_text::BuildingHeight], .Value = &r.IVSBauhoehe,
               .InfoIds = {soot_help::BuildingHeight},
               .OnCommit = P_IvsDesignationChanged},
              {.RangeLow = h, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::BuildingHeight),
               .MaxValue = vx::range_max(vx::TRange::BuildingHeight), .ListIds = {soot_list::Lengths}});
    P_HalfRow(y);
    P_SeparatorRow(&form, y, 1);
    // Holds what differs between the three selections. Here list doubles as the help topic, and
    // tag is the number of a text whose first part becomes the list filter, so the filter follows
    // the text table.
    struct Choice {
        TAuswahl* value;
        std::int32_t caption, list, tag, lowest, highest;
    };
    for (const Choice& s : {Choice{&r.IVSBetriebstemperatur, soot_text::OperatingTemperature, soot_list::OperatingTemperatures,
                                   soot_text::ChemicalLoad, 1, kCodeLimit},
                            Choice{&r.IVSChemischeBelastung, soot_text::ChemicalLoad, soot_list::ChemicalLoads,
                                   soot_text::ChemicalLoad, 1, kCodeLimit},
                            Choice{&r.IVSEntwurfslebensdauer, soot_text::DesignLife, soot_list::DesignLives,
                                   soot_text::DesignLife, 0, 50}}) {
        // Codes start at 1 for the first two selections; the design life allows 0 to 50.
        P_RowSelect(&form, y, c,
                    {.Layout = "N.X1", .Caption = st[s.caption], .Value = s.value, .InfoIds = {s.list},
                     .OnCommit = P_IvsDesignationChanged},
                    {.LowestCode = s.lowest, .HighestCode = s.highest, .ListIds = {s.list},
                     .ListFilter = f_Text1(st[s.tag])});
        P_QuarterRow(y);
    }
    P_RowCheck(&form, y, c,
               {.Layout = "N.X1", .Caption = st[soot_text::WeldingCertificate], .Value = &r.IVSSchweissNachweisVorh,
                .InfoIds = {soot_help::Certificates},
                .OnCommit = P_IvsDesignationChanged},
               {.Text = f_Text1(st[soot_text::Present]) + " (EN 1090-1)"});
    P_SeparatorRow(&form, y, 1);
    P_RowCheck(&form, y, c,
               {.Layout = "N.X1", .Caption = st[soot_text::SootFireResistance], .Value = &r.IVSMitRussbrandKlasse,
                .InfoIds = {soot_help::Certificates},
                .OnCommit = P_IvsDesignationChanged},
               {.Text = st[soot_text::WithSootFireClass]});
    P_SeparatorRow(&form, y, 1);
    P_NextRow(y);
    // Shows the shared designation text as a label: it follows from the rows above and cannot be
    // edited here.
    P_LabelLeftRight(&form, y, c, st[soot_text::Designation], IvsDesignation);
    P_NextRow(y);
    P_LabelRight(&form, y, c, f_MeldText(soot_message::DesignationFromPage));
}

// Connects page ids and builders. The page switch finds these pages through this table, so a link
// to an id that is missing here would have no builder from this module.
void P_RegisterSootFirePages()
{
    P_RegisterPageBuilder(page_id::SootFireWallLayers, PA_IvsWallLayers);
    // The two ids lead to one builder because the wall-layer page has separate entries for the
    // temperatures and the fire conditions, while their inputs stand on one page.
    P_RegisterPageBuilder(page_id::SootFireFuel, PA_IvsBasis);
    P_RegisterPageBuilder(page_id::SootFireFuelMore, PA_IvsBasis);
    P_RegisterPageBuilder(page_id::SootFireResults, PA_IvsResults);
    // The id names do not describe these two pages: SootFireDimensions opens the temperature
    // course and SootFireDesignation the result tables. The buttons in PA_IvsResults rely on
    // exactly this pairing.
    P_RegisterPageBuilder(page_id::SootFireDimensions, PA_IvsSootFire);
    P_RegisterPageBuilder(page_id::SootFireDesignation, PA_IvsResultTables);
    // The designation page can be reached under a soot-fire id and a chimney id; both show and
    // edit the same record.
    P_RegisterPageBuilder(page_id::SootFireIndustrialPipe, PA_IvsEn13084_7);
    P_RegisterPageBuilder(page_id::ChimneyIndustrialPipe, PA_IvsEn13084_7);
}
