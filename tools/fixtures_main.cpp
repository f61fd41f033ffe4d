// Writes the project fixtures of the tests (tests/fixtures/projects/): each
// project built as the tests build it and saved through the program's own
// save routine. Usage: vx_fixtures <folder>. Run it after a builder of a
// fixture changed and commit the files it writes; the fixtures test fails
// until the committed files equal its output.
#include "core/environment/folders.h"
#include "shell/project/project_index.h"
#include "texts/messages/messages.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include "support/fixtures_x99a.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vx_fixtures <folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // The run never writes the user's settings: its registry store lies in
    // the output folder and is removed again.
    const std::filesystem::path registry = out / "registry.ini";
    ::setenv("VX_REGISTRY_FILE", registry.c_str(), 1);
    int failed = 0;
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) {
        vx::test::reset_engine_project();
        P_SetProgramFolder();
        const std::string path = (out / f.file).string();
        if (!vx::test::write_project_fixture(f, path)) {
            std::fprintf(stderr, "Saving %s failed\n", path.c_str());
            ++failed;
        }
    }
    // Saving keeps the folder's project index up to date; the fixtures
    // folder has none.
    std::filesystem::remove(registry);
    std::filesystem::remove(out / kProjectIndexName);
    return failed == 0 ? 0 : 1;
}
