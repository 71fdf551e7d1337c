# make        build everything into build/
# make run    build and start the calculator
# make test   build and run every test
# make bench  build and run the benchmarks
# make test-sanitize   the tests again, under AddressSanitizer and UBSan

BUILD      ?= build
SAN_BUILD  ?= build-sanitize
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure run test bench test-sanitize accuracy screenshot plots lint clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@sh tools/deps.sh

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

run: all
	$(BUILD)/pathcalc

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: all
	$(BUILD)/bench/model_bench
	$(BUILD)/bench/keypress_alloc_bench
	$(BUILD)/bench/keypress_bytes_bench
	$(BUILD)/bench/table_bench
	$(BUILD)/bench/p368_bench

# Compare the model with the ITU-R P.368 reference predictions; rewrites
# docs/accuracy.md, docs/accuracy.svg and the accuracy section of README.md.
# REFERENCE=path/to/file.csv compares with another copy of the reference.
accuracy: all
	$(BUILD)/tools/accuracy/accuracy $(if $(REFERENCE),--reference $(REFERENCE)) \
		--report docs/accuracy.md --svg docs/accuracy.svg --readme README.md

# The path table's examples in the README and their picture, made by the
# built program (tools/plots.sh).
plots: all
	sh tools/plots.sh $(BUILD)/pathcalc

# The picture of the calculation screen in the README, drawn from the cells
# of the real program's screen.
screenshot: all
	$(BUILD)/tools/screenshot/screenshot docs/calc-screen.svg

test-sanitize: deps
	@test -f $(SAN_BUILD)/CMakeCache.txt || cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPATHCALC_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=abort_on_error=0:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-fuzz

# Fuzz the number tokens, the key decoder and the P.368 method (clang,
# libFuzzer, ASan, UBSan).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
.PHONY: fuzz
fuzz:
	@sh tools/deps.sh --fuzz
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATHCALC_FUZZ=ON -DPATHCALC_SANITIZE=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	for t in tokens_fuzz keys_fuzz p368_fuzz; do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
		$(FUZZ_BUILD)/tests/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=5 \
			-max_len=256 -print_final_stats=1 $(FUZZ_BUILD)/corpus/$$t || exit 1; \
	done

# Style and static checks: clang-format on every source, clang-tidy with the
# project's checks on every file the build compiles.
.PHONY: lint
lint: all
	@sh tools/deps.sh --lint
	sh tools/check-layers.sh
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	git ls-files '*.cpp' | grep -v '^tests/fuzz/' | \
		xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD) --quiet
