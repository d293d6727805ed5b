JOBS ?= $(shell nproc)
# How long each fuzz target runs within `make test`.
FUZZ_SECONDS ?= 5
FUZZ_TARGETS := preferences ads_settings url

.PHONY: play test fuzz fuzz-run bench measure clean deps release

deps:
	bash scripts/install-deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)

play: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS) --target tablorix
	build/release/tablorix

test: deps
	cmake --preset dev
	cmake --build --preset dev -j$(JOBS)
	ctest --preset dev -j$(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j$(JOBS)
	ctest --preset asan -j$(JOBS)
	$(MAKE) --no-print-directory fuzz-run

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j$(JOBS)

# Each target starts from its checked-in seeds (fuzz/corpus/NAME, never written to) and keeps what it
# finds under build/fuzz; a crash leaves its input in build/fuzz/artifacts and fails the run.
fuzz-run: fuzz
	@for t in $(FUZZ_TARGETS); do \
	    mkdir -p build/fuzz/corpus/$$t build/fuzz/artifacts; \
	    echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	    build/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=build/fuzz/artifacts/$$t- build/fuzz/corpus/$$t fuzz/corpus/$$t \
	        2> build/fuzz/$$t.log || { cat build/fuzz/$$t.log; exit 1; }; \
	    grep -E 'stat::number_of_executed_units' build/fuzz/$$t.log; \
	done

bench: release
	build/release/tablorix_bench --benchmark_filter='-Desktop'

measure:
	bash scripts/measure-desktop.sh

clean:
	rm -rf build
