# The two commands: `make run` and `make test`. SAN=1 builds with the
# address and undefined-behaviour sanitizers into build-san/.
SAN ?= 0
JOBS ?= $(shell nproc)
ifeq ($(SAN),1)
BUILD_DIR ?= build-san
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON
else
BUILD_DIR ?= build
# Line tables only (file and line of every address, enough for a
# backtrace): a quarter less compile time and much smaller objects than
# full debug information. DEBUG_INFO=full for a debugger.
DEBUG_INFO ?= lines
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_DEBUG_INFO=$(DEBUG_INFO)
endif
# CI builds also at optimisation level 1 (VX_OPT_LEVEL): the results are the
# same, the build stays fast on small machines.
# The benchmarks are built, not run, there: as one program in batches.
# The test and benchmark programs carry no debug information there.
# And with clang where it is installed (tools/install-deps.sh brings it
# there): it compiles the code base in about two thirds of g++'s time, and
# takes the library's precompiled standard headers, which g++ 12 cannot
# (VX_PCH in CMakeLists.txt). The program a user builds stays a g++ build.
ifdef CI
CMAKE_FLAGS += -DVX_WERROR=ON -DVX_DEBUG_INFO=lines -DVX_OPT_LEVEL=1 -DVX_BENCH_BATCHED=ON -DVX_TEST_DEBUG_INFO=OFF
CI_CXX = clang++-16
endif

.PHONY: all deps configure build run test bench package clean

all: build

deps:
	@tools/install-deps.sh

# A build folder already set up with the same settings is left as it is:
# its build reruns CMake by itself when a CMakeLists.txt changes, and
# `make run` and `make package` after `make test` need no second set-up.
configure: deps
	@cxx=""; if [ -n "$(CI_CXX)" ] && command -v $(CI_CXX) > /dev/null; then cxx="-DCMAKE_CXX_COMPILER=$(CI_CXX) -DVX_PCH=ON"; fi; \
	args="-G Ninja $(CMAKE_FLAGS) $$cxx"; stamp="$(BUILD_DIR)/vx-configure-args"; \
	if [ -f "$(BUILD_DIR)/build.ninja" ] && [ "$$(cat "$$stamp" 2>/dev/null)" = "$$args" ]; then exit 0; fi; \
	rm -f "$$stamp"; cmake -S . -B $(BUILD_DIR) $$args > /dev/null && echo "$$args" > "$$stamp"

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Opens the bundled example project: in its window on a desktop, without a
# display (no DISPLAY or WAYLAND_DISPLAY) computed on the terminal.
run: build
	@$(BUILD_DIR)/prog/vorbex $(BUILD_DIR)/prog/Beispielprojekt.vbq

# Three entries more than cores: the window tests spend most of their time
# waiting for the program's windows.
test: build
	@cd $(BUILD_DIR) && ctest -j $$(( $(JOBS) + 3 )) --output-on-failure --timeout 600

# The Debian package vorbex_<version>_amd64.deb in this folder (CPack; the
# same files as `cmake --install`, below /usr).
# Its files carry the time of the last commit (SOURCE_DATE_EPOCH, unless
# the caller sets it), so that the same sources give the same package.
package: build
	@epoch="$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct 2>/dev/null)}"; \
	cd $(BUILD_DIR) && SOURCE_DATE_EPOCH="$$epoch" cpack -G DEB > /dev/null && cp vorbex_*.deb $(CURDIR)/

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

clean:
	rm -rf build build-san
