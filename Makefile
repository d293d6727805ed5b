JOBS ?= $(shell nproc)

.PHONY: play test bench measure clean deps release web play-web web-test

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
	$(MAKE) web-test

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

bench: release
	build/release/tablorix_bench --benchmark_filter='-Desktop'

measure:
	bash scripts/measure-desktop.sh

clean:
	rm -rf build
