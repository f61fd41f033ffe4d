#pragma once
// A program folder of its own (the data-file tests' fixture) with compiled
// info files and the synthetic text table.
#include "core/datafiles/compiler.h"
#include "core/datafiles/datafiles_fixture.h"
#include "shell/editions/editions.h"
#include "texts/testing/synthetic_texts.h"

#include <string>

class InfoFolder : public DataFilesTest {
protected:
    void SetUp() override
    {
        DataFilesTest::SetUp();
        // The address block an info text embeds is the edition's: every test
        // starts from the standard edition, whatever ran before it.
        vx::reset_edition_state();
        vx::install_synthetic_texts();
    }
    void compile(int row, const std::string& name, const std::string& source)
    {
        write(name + ".RTF", source);
        std::string msg;
        P_CompileDataFiles(row, name, dir.string(), dir.string(), msg);
        ASSERT_TRUE(f_OpenDataFile(row)) << msg;
    }
};
