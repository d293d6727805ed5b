JOBS ?= $(shell nproc)

.PHONY: play test bench measure clean deps release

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

bench: release
	bash scripts/install-deps.sh --measure
	build/release/tablorix_bench
	python3 scripts/figures.py headless
	xvfb-run -a -s "-screen 0 1280x1024x24" python3 scripts/figures.py window

measure:
	bash scripts/measure-desktop.sh

clean:
	rm -rf build
