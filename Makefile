# The project's commands; see README.md.
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=

FUZZ_SECONDS ?= 60
FUZZ_TARGETS := map_file block_set_file save_archive

.PHONY: web-deps web-libs web-test web web-bench web-node-modules serve-web test-web test-browser deps build run test check-layers check-format test-plain test-clang test-asan test-tsan test-fuzz fuzz fuzz-build bench soak clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/voxisle $(ARGS)

test: deps check-layers check-format test-plain test-clang test-asan test-tsan test-fuzz test-web

check-layers:
	scripts/check-layers

check-format:
	scripts/check-format

test-plain:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The plain suite again, built with clang (phones build with it).
test-clang:
	CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOXISLE_BENCH=OFF
	cmake --build build-clang -j $(JOBS)
	ctest --test-dir build-clang --output-on-failure -j $(JOBS)

# The leak check walks no dynamic TLS: the GL driver unloads with stale blocks of it that crash
# the walk at exit in the offscreen render tests, depending on how the program is laid out.
test-asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVOXISLE_SANITIZE=address -DVOXISLE_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --test-dir build-asan --output-on-failure -j $(JOBS)

test-tsan:
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOXISLE_SANITIZE=thread -DVOXISLE_BENCH=OFF
	cmake --build build-tsan -j $(JOBS) --target concurrency_tests
	TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -L concurrency

# libFuzzer targets (clang) for the save readers, each run for FUZZ_SECONDS over its seed corpus
# in fuzz/corpus (new inputs go to build-fuzz/corpus, never into the repository).
fuzz-build:
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVOXISLE_FUZZ=ON -DVOXISLE_TESTS=OFF -DVOXISLE_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target $(addsuffix _fuzzer,$(FUZZ_TARGETS))

fuzz: fuzz-build
	scripts/run-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# A short bounded run of each target, as part of make test.
test-fuzz:
	$(MAKE) fuzz FUZZ_SECONDS=8

# The web build (emscripten): the wasm libraries, built once into WEB_LIBS from Debian's sources,
# then the unit suites under node. Emscripten's own tools want Debian's node modules.
WEB_LIBS ?= build-web/libs
WEB_EMULATOR := node;--no-experimental-fetch
web-libs web-test web web-bench: export NODE_PATH = /usr/share/nodejs
# Configures the web build tree $(1) with the further CMake options $(2).
web_configure = emcmake cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=Release -DVOXISLE_BENCH=OFF \
	-DVOXISLE_WEB_PREFIX=$$(scripts/web-libs $(WEB_LIBS)) \
	"-DCMAKE_CROSSCOMPILING_EMULATOR=$(WEB_EMULATOR)" $(2)

web-deps:
	@scripts/install-deps web

web-libs: web-deps
	JOBS=$(JOBS) scripts/web-libs $(WEB_LIBS) >/dev/null

web-test: web-libs
	$(call web_configure,build-web-tests)
	cmake --build build-web-tests -j $(JOBS) --target unit_tests
	ctest --test-dir build-web-tests --output-on-failure -j $(JOBS)

# The game as static files for a web server (build-web/voxisle.html, .js, .wasm, .worker.js and
# .data, the packed assets).
web: web-libs
	$(call web_configure,build-web,-DVOXISLE_TESTS=OFF)
	cmake --build build-web -j $(JOBS) --target voxisle

# The Google Benchmark programs WEB_BENCHES built to wasm (build-web-bench/bench/) and for the
# desktop (Release, build-rel/bench/), run in WEB_BENCH_ROUNDS alternating rounds with each row's
# medians beside each other (scripts/web-bench); BENCH_ARGS go to every run, e.g.
# make web-bench WEB_BENCHES=lighting BENCH_ARGS=--benchmark_filter=BM_ComputeLight
WEB_BENCHES ?= generation lighting meshing
WEB_BENCH_ROUNDS ?= 2
BENCH_ARGS ?=
web-bench: web-libs
	$(call web_configure,build-web-bench,-DVOXISLE_TESTS=OFF -DVOXISLE_BENCH=ON)
	cmake --build build-web-bench -j $(JOBS) --target $(WEB_BENCHES)
	cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release
	cmake --build build-rel -j $(JOBS) --target $(WEB_BENCHES)
	scripts/web-bench --native build-rel/bench --wasm build-web-bench/bench \
		--rounds $(WEB_BENCH_ROUNDS) $(WEB_BENCHES) -- $(BENCH_ARGS)

# Serves build-web/ as a web host must (scripts/serve-web): make serve-web WEB_HOST=0.0.0.0 WEB_PORT=9000
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
serve-web: web
	scripts/serve-web --root build-web --host $(WEB_HOST) --port $(WEB_PORT)

# The web side as make test runs it: the unit suites under node, the game linked for the browser,
# the tests of the server and the picture reader, and what a browser can do to the page (no
# WebGL 2, no isolation, a lost context, storage refused or full, a reload during a save) in
# headless chromium (tests/web, playwright-core from its lock file; CHROMIUM names another browser
# than the one on PATH). `make test-browser` adds the tours, not yet in make test: on two cores
# they take far too long.
WEB_NODE_TESTS := tests/web/serve_web.test.mjs tests/web/pictures.test.mjs tests/web/page_faults.test.mjs

web-node-modules:
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error

test-web: web-test web web-node-modules
	node --test --test-concurrency=1 $(WEB_NODE_TESTS)

test-browser: web web-node-modules
	node --test --test-concurrency=1 tests/web/

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

# The resident size over 40 saves, 30 new games from the menu and a 20 000-frame walk in a 1024
# world (tests/app/memory_soak.cmake); ctest runs a short form of it. Some 15 minutes.
soak: build
	cmake -DVOXISLE=$(BUILD)/voxisle -DWORK_DIR=$(BUILD)/memory_soak -P tests/app/memory_soak.cmake

clean:
	rm -rf build build-clang build-asan build-tsan build-fuzz build-web build-web-tests \
		build-web-bench build-rel
