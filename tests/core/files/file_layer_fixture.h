#pragma once
// A temporary program root with the file layer's globals fresh, the default
// settings applied and a reset project in memory.
#include "chimney/air_routing.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "core/values/value_codec.h"
#include "pages/result_invalidation.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/current_items.h"
#include "shell/run/run_mode.h"
#include "shell/editions/editions.h"
#include "shell/project/project_reset.h"
#include "support/env_testing.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vx::testing {

class FileLayerTest : public ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        ProgramVersion = "3.0.0";
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
    }

    std::string path(const std::string& name) const { return root + "/" + name; }

    static std::string slurp(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    static std::string stored_project() { return f_SaveRec_TEDaten(EDaten); }

    // The messages shown (recorded) and the one prepared and still pending.
    static std::vector<TMeldShown> melds()
    {
        std::vector<TMeldShown> out = gTexts.MeldLog;
        if (gTexts.MeldRec.pending)
            out.push_back({gTexts.MeldRec.kind, gTexts.MeldRec.title, gTexts.MeldRec.text, {}, false, 0});
        return out;
    }
    static void clear_melds()
    {
        gTexts.MeldLog.clear();
        gTexts.MeldRec = TMeldRec{};
    }
    // Their ids ("M<id>"), in order.
    static std::vector<std::string> meld_heads()
    {
        std::vector<std::string> out;
        for (const auto& m : melds()) out.push_back(m.text.substr(0, m.text.find(' ')));
        return out;
    }
};

} // namespace vx::testing
