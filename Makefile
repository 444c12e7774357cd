# Solnea — build and test entry points. See README.md for what each target does.
SHELL := /bin/bash
JOBS ?= 2
CMAKE_FLAGS := -G Ninja -DSOLNEA_WERROR=ON

.PHONY: run test deps engine sanitize wasm engine-test sanitize-test web-test differential bench clean

run: deps engine wasm
	@echo "engine: build/bin/solnea-engine, module: build/wasm/timetable_core.wasm"

test: deps engine-test sanitize-test wasm web-test

deps:
	@scripts/install-deps

engine:
	@cmake -S . -B build/native $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/native -j$(JOBS)

sanitize:
	@cmake -S . -B build/sanitize $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLNEA_SANITIZE=ON >/dev/null
	@cmake --build build/sanitize -j$(JOBS) --target engine_tests

wasm:
	@cmake -S . -B build/wasm-build $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake >/dev/null
	@cmake --build build/wasm-build -j$(JOBS)

engine-test: engine
	@cd build/native && ctest --output-on-failure

sanitize-test: sanitize
	@build/sanitize/engine_tests --gtest_brief=1

# The web unit tests; those comparing with the engine must not skip when it is missing.
web-test: engine wasm
	@cd web && SOLNEA_REQUIRE_ENGINE=1 npm test

differential: engine wasm
	@node engine/tests/differential/run.mjs

bench: engine
	@build/bin/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

clean:
	rm -rf build web/dist
