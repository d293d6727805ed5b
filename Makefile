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
	build/release/tablorix_bench --benchmark_filter='-Desktop'

measure:
	bash scripts/measure-desktop.sh

clean:
	rm -rf build
