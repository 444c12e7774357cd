# Solnea — build and test entry points. See README.md for what each target does.
SHELL := /bin/bash
JOBS ?= 2
CMAKE_FLAGS := -G Ninja -DSOLNEA_WERROR=ON
FUZZ_SECONDS ?= 600

.PHONY: run test deps engine sanitize fuzz-build wasm web host engine-test sanitize-test fuzz fuzz-smoke differential limits web-test e2e host-test serve bench clean

run: deps engine web host
	@build/bin/solnea

# The engine tests run first: they are the quickest to fail.
test: deps engine-test sanitize-test fuzz-smoke differential web-test e2e host-test

deps:
	@scripts/install-deps

engine:
	@cmake -S . -B build/native $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/native -j$(JOBS)

sanitize:
	@cmake -S . -B build/sanitize $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLNEA_SANITIZE=ON -DSOLNEA_ASSERTS=ON >/dev/null
	@cmake --build build/sanitize -j$(JOBS) --target engine_tests

fuzz-build:
	@cmake -S . -B build/fuzz $(CMAKE_FLAGS) -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLNEA_SANITIZE=ON -DSOLNEA_ASSERTS=OFF -DSOLNEA_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j$(JOBS)

wasm:
	@cmake -S . -B build/wasm-build $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake >/dev/null
	@cmake --build build/wasm-build -j$(JOBS)

web: wasm
	@mkdir -p web/public/engine
	@cp build/wasm/timetable_core.wasm web/public/engine/
	@cd web && npm run build

host: web
	@cmake -S host -B build/host $(CMAKE_FLAGS) -DSOLNEA_WEB_DIST=$(CURDIR)/web/dist >/dev/null
	@cmake --build build/host -j$(JOBS)

engine-test: engine
	@cd build/native && ctest --output-on-failure

sanitize-test: sanitize
	@build/sanitize/engine_tests --gtest_brief=1

fuzz: fuzz-build
	@engine/fuzz/run $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	@engine/fuzz/run --smoke

differential: engine wasm
	@node engine/tests/differential/run.mjs

limits: engine wasm
	@node engine/tests/limits/run.mjs

web-test: engine wasm
	@cd web && SOLNEA_REQUIRE_ENGINE=1 npm test

e2e: web
	@cd web && npm run e2e

host-test: host
	@build/host/host_tests --gtest_brief=1
	@host/tests/run build/bin/solnea web/dist

serve: web
	@cd web && npm run serve

bench: engine
	@build/bin/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

clean:
	rm -rf build web/dist
