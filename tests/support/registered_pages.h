#pragma once
// The page builders of the program, registered with the page table as the
// start-up registers them (app/program_pages.h), so that the tests that run
// all pages (the pool guard) reach every builder.
#include "app/program_pages.h"

namespace vx::test {
using vx::register_program_pages;
} // namespace vx::test
