# Short names for the CMake presets. Every target first installs the Debian packages it lacks.

TOOLS := g++ cmake ninja-build
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

# $(call build,PRESET[,TARGET])
build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) $(if $(2),--target $(2))

.PHONY: test test-sanitize test-windows bench format check-format clean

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

format:
	@tools/install-packages clang-format
	@clang-format -i $(wildcard $(SOURCES))

check-format:
	@tools/install-packages clang-format
	@test -n "$(SOURCES)"
	@clang-format --dry-run --Werror $(wildcard $(SOURCES))

clean:
	rm -rf build
