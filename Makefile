# Short names for the CMake presets. Every target first installs the Debian packages it lacks.

TOOLS := g++ cmake ninja-build
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

# $(call build,PRESET[,TARGET])
build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) $(if $(2),--target $(2))

# The file, or the parameter string, that `make run` shows.
FILE = examples/weather.csv

.DEFAULT_GOAL := test
.PHONY: run test test-sanitize test-windows bench fuzz format check-format clean

run: export RVLHOST_ARGUMENT := $(value FILE)
run:
	@tools/install-packages $(TOOLS) googletest
	@mkdir -p build
	@test -x build/linux/rvlhost || echo "Building; this takes a minute or two." >&2
	@($(call build,linux,rvlhost)) >build/run.log 2>&1 || { cat build/run.log >&2; exit 1; }
	@build/linux/rvlhost "$$RVLHOST_ARGUMENT"

test:
	@tools/install-packages $(TOOLS) googletest
	$(call build,linux)
	ctest --preset linux

test-sanitize:
	@tools/install-packages $(TOOLS) googletest
	$(call build,sanitize)
	ctest --preset sanitize

test-windows:
	@tools/install-packages $(TOOLS) googletest g++-mingw-w64-x86-64-posix wine wine64
	$(call build,windows)
	tools/with-wine ctest --preset windows

# Some of the jobs only: make bench BENCH_FLAGS=--benchmark_filter=column
bench:
	@tools/install-packages $(TOOLS) libbenchmark-dev
	$(call build,bench,rvlcsv_bench)
	build/bench/rvlcsv_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving $(BENCH_FLAGS)

# Ends at the first finding, which it keeps in build/fuzz/findings/. To see one again:
# build/fuzz/rvlcsv_fuzz FILE. The corpus grows from run to run.
FUZZ_SECONDS = 600
FUZZ_JOBS = $(shell nproc)
fuzz: export ASAN_OPTIONS = malloc_context_size=2:quarantine_size_mb=32
fuzz:
	@tools/install-packages $(TOOLS) clang libclang-rt-14-dev llvm
	$(call build,fuzz,rvlcsv_fuzz)
	@rm -rf build/fuzz/tmp && mkdir -p $(addprefix build/fuzz/,corpus findings tmp)
	TMPDIR=build/fuzz/tmp build/fuzz/rvlcsv_fuzz -fork=$(FUZZ_JOBS) -max_total_time=$(FUZZ_SECONDS) \
	  -max_len=4096 -timeout=30 -ignore_timeouts=0 -ignore_ooms=0 -dict=fuzz/csv.dict \
	  -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus fuzz/seeds

format:
	@tools/install-packages clang-format
	@clang-format -i $(wildcard $(SOURCES))

check-format:
	@tools/install-packages clang-format
	@test -n "$(SOURCES)"
	@clang-format --dry-run --Werror $(wildcard $(SOURCES))

clean:
	rm -rf build
