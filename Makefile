# The two commands of a fresh machine: `make run` and `make test`. Both
# install the missing Debian packages first (tools/deps.sh).
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= 2
FUZZ_SECONDS ?= 600

.PHONY: run test deps build asan bench fuzz package windows windows-check aarch64-check clean

run: build
	@if [ -x $(BUILD_DIR)/app/zakresomat ]; then \
	  $(BUILD_DIR)/app/zakresomat; \
	else \
	  $(BUILD_DIR)/cli/zakresomat-calc; \
	fi

test: build
	ctest --preset $(PRESET)

deps:
	@sh tools/deps.sh

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	$(MAKE) test PRESET=asan

# The core's benchmarks, the batch tool's rate, and the program's start-up
# and memory beside a bare Qt window (bench/startup.sh). They report; they
# never fail a slow machine.
bench:
	@sh tools/deps.sh bench
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target zakresomat-bench zakresomat-calc \
	  zakresomat zakresomat-bare-qt
	build/release/bench/zakresomat-bench
	sh bench/batch_rate.sh build/release/cli/zakresomat-calc
	sh bench/batch_limits.sh build/release/cli/zakresomat-calc
	sh bench/startup.sh build/release

fuzz:
	@sh tools/deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build/fuzz/corpus build/fuzz/corpus_link
	build/fuzz/tests/fuzz/fuzz_gain -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  build/fuzz/corpus tests/fuzz/seeds
	build/fuzz/tests/fuzz/fuzz_link -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -dict=tests/fuzz/link.dict build/fuzz/corpus_link tests/fuzz/link_seeds docs/examples

# The Debian package, from an optimised build of the two programs alone
# (build/package), left in this folder: sudo apt install ./zakresomat_*.deb
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	cpack --preset package
	mv build/package/zakresomat_*.deb .

# By hand, not in CI: both programs for 64-bit Windows, cross-built with
# mingw-w64, and packed as build/windows/Zakresomat-<version>-win64.zip and
# -win64-setup.exe. GMP, MPFR and Qt for MinGW are built once from Debian's
# sources into ~/.cache/zakresomat (tools/windows/prefix.sh: the first run
# takes about an hour). A maker with a Qt for MinGW of their own skips that
# with `make windows QT_MINGW_PREFIX=<its prefix>`.
windows:
	@sh tools/deps.sh windows
	QT_MINGW_PREFIX="$(QT_MINGW_PREFIX)" sh tools/windows/prefix.sh
	cmake --preset windows $(if $(QT_MINGW_PREFIX),-DQT_MINGW_PREFIX="$(QT_MINGW_PREFIX)")
	cmake --build --preset windows -j $(JOBS)
	cpack --preset windows

# By hand: the Windows build under Wine, against the Linux build. The batch
# tool byte for byte (cli/windows_check.sh), then the installer and the
# window program, driven by keys on a virtual screen (tools/windows/check.sh).
windows-check: windows
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target zakresomat-calc
	sh cli/windows_check.sh build/release/cli/zakresomat-calc build/windows/cli/zakresomat-calc.exe
	sh tools/windows/check.sh build/release/cli/zakresomat-calc build/windows

# By hand: the batch tool cross-built for 64-bit ARM Linux, run by qemu-user
# against this machine's build, byte for byte (cli/aarch64_check.sh).
aarch64-check:
	@sh tools/deps.sh aarch64
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target zakresomat-calc
	cmake -S . -B build/aarch64 --toolchain cmake/aarch64-linux-gnu.cmake -DZAKRESOMAT_GUI=OFF \
	  -DBUILD_TESTING=OFF -DZAKRESOMAT_BENCH=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build build/aarch64 -j $(JOBS) --target zakresomat-calc
	sh cli/aarch64_check.sh build/release/cli/zakresomat-calc build/aarch64/cli/zakresomat-calc

clean:
	rm -rf build zakresomat_*.deb
