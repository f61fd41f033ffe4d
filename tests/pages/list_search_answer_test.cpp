// A search typed into a selection list that takes only its own entries and
// matches none of them is answered with a message, in German and in
// English: "38" typed into the roof pitch, whose list runs in steps of 5
// degrees, went nowhere without a word.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "texts/lists/element_lists.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "support/env_testing.h"
#include "support/page_journey.h"
#include "support/page_journey_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace list_search_answer_test {

using vx::test::PageJourney;

// The nominal-output row of the outlet page (by its help topic).
constexpr std::int32_t kNominalOutputRow = 17063;

class ListSearchAnswer : public vx::test::PageJourneyTest {
protected:
    // `keys` typed on the row as a user types them: the first opens its
    // list and searches, the others go on to the open list.
    static void type_on_row(TMV& row, const std::string& keys)
    {
        P_ActivateElement(vx::gForms.CurrentForm, &row);
        ASSERT_NE(row.CaptionPart(), nullptr);
        row.CaptionPart()->SetFocus();
        for (char c : keys) {
            if (row.Dropped && row.DropForm())
                vx::widgets::deliver_key_press(*row.DropForm(), c);
            else
                vx::widgets::deliver_key_press(*row.CaptionPart(), c);
        }
    }
};

TEST_P(ListSearchAnswer, ATypedPitchBetweenTheStepsIsAnsweredWithTheEntries)
{
    PageJourney& j = *journey;
    TBImschV& b = EDaten.KonzepE.BImSchVE;
    // A stove of 8 kW: the 2021 rules then ask for the roof pitch.
    j.open(page_id::OutletPosition);
    j.type(j.row_by_id(page_id::OutletPosition, kNominalOutputRow), "8");
    j.open(page_id::OutletPosition);
    TMV* pitch = j.row(page_id::OutletPosition, &b.Dachneigung);
    ASSERT_NE(pitch, nullptr) << j.faults_text() << j.shown_rows(page_id::OutletPosition);
    const std::int32_t before = b.Dachneigung.Code;
    vx::gTexts.MeldRec = {};
    type_on_row(*pitch, "38\r");
    EXPECT_EQ(b.Dachneigung.Code, before) << "no entry of the list was meant";
    ASSERT_TRUE(vx::gTexts.MeldRec.pending) << "the typed keys went nowhere without a word";
    const std::string& said = vx::gTexts.MeldRec.text;
    EXPECT_NE(said.find("38"), std::string::npos) << said;
    EXPECT_NE(said.find(pitch->f_CaptionText()), std::string::npos) << said;
    // The steps the list offers, as it shows them.
    for (const char* entry : {"35\xB0", "40\xB0"}) EXPECT_NE(said.find(entry), std::string::npos) << said;
    EXPECT_EQ(said.find("%%"), std::string::npos) << said;

    // An entry of the list is still found and taken by typing it.
    vx::gTexts.MeldRec = {};
    type_on_row(*pitch, "35\r");
    EXPECT_EQ(b.Dachneigung.Code, 1035);
    EXPECT_FALSE(vx::gTexts.MeldRec.pending) << vx::gTexts.MeldRec.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, ListSearchAnswer, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "German" : "English"; });

} // namespace list_search_answer_test
