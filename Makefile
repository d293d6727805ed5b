JOBS ?= $(shell nproc)
# How long each fuzz target runs within `make test`.
FUZZ_SECONDS ?= 5
FUZZ_TARGETS := preferences ads_settings url saved_match

.PHONY: serve play test check tidy fuzz fuzz-run bench bench-players measure clean deps release web play-web web-test

deps:
	bash scripts/install-deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)

# The embedded match server on 127.0.0.1:8765, its rooms beside the preferences.
serve: release
	build/release/tablorix-server --listen 127.0.0.1:8765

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
	$(MAKE) --no-print-directory web-test

# The fast loop for daily work: the dev build and its tests only.
check: deps
	cmake --preset dev
	cmake --build --preset dev -j$(JOBS)
	ctest --preset dev -j$(JOBS)

# clang-tidy's fault-finding checks (.clang-tidy) over src/.
tidy: deps
	bash scripts/tidy.sh

# The browser build: SDL2 and its companions for WebAssembly are built once into build/web-deps.
web:
	bash scripts/install-deps.sh --web
	JOBS=$(JOBS) bash scripts/build-web-deps.sh build/web-deps
	cmake --preset web
	cmake --build --preset web -j$(JOBS)
	bash scripts/package-web.sh build/wasm build/web

play-web: web
	node web/serve.js build/web 8080

# The browser tests in Debian's Chromium, and the node build against the desktop one (build/dev).
web-test: web
	cmake --preset dev
	cmake --build --preset dev -j$(JOBS) --target tablorix
	npm ci --prefix web --no-audit --no-fund
	cd web && node --test --test-concurrency=1 tests/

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
	bash scripts/install-deps.sh --measure
	build/release/tablorix_bench
	python3 scripts/figures.py headless
	xvfb-run -a -s "-screen 0 1280x1024x24" python3 scripts/figures.py window

# Tournaments between the computer levels in the headless simulator (a benchmark, not a test).
bench-players: release
	python3 scripts/bench-players.py --jobs $(JOBS)
	build/release/tablorix_hard_timing
	@if [ -f build/wasm/tablorix_hard_timing.js ]; then node build/wasm/tablorix_hard_timing.js; \
	else echo "(make web first to time the move in WebAssembly too)"; fi

measure:
	bash scripts/measure-desktop.sh

clean:
	rm -rf build
