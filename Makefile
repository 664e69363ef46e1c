# Thin wrapper over the CMake presets. `make run` plays, `make test` checks.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: setup configure build run test bench format asan tsan golden fuzz soak clean web web-serve web-unit web-test report

setup:
	@scripts/setup

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD_DIR)/juggle-runner $(RUN_ARGS)

test: build
	@ctest --preset $(PRESET)

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# The font-baking threads under the thread sanitizer (the render suite's font tests).
tsan:
	@cmake --preset tsan >/dev/null
	@cmake --build build/tsan -j $(JOBS) --target tests_platform_render
	@ctest --preset tsan

# Every benchmark, the level drawn in software GL, start-up and memory runs: one report. The
# browser's part adds the page's size, its logic against native and its memory over five levels.
BENCH_CPUS ?= 0,1
bench: build
	@scripts/bench-report $(BUILD_DIR) build/bench-report.md
	@if scripts/have-web-toolchain; then \
	  $(MAKE) --no-print-directory web && echo "== bench/browser.mjs" && node bench/browser.mjs && \
	  node bench/page-size.mjs build/web >> build/bench-report.md && \
	  echo "== bench/logic-ratio.mjs" && taskset -c $(BENCH_CPUS) node bench/logic-ratio.mjs && \
	  echo "== bench/browser-memory.mjs" && node bench/browser-memory.mjs; \
	else echo "== browser bench skipped: no web toolchain (scripts/setup web installs it)"; fi

# The browser build: the page, its script, the wasm and the preloaded data in build/web.
web:
	@scripts/setup web
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

# Serves build/web on 127.0.0.1 (WEB_PORT, default 8080) and prints the address.
WEB_PORT ?= 8080
web-serve: web
	@scripts/serve-web build/web $(WEB_PORT)

# Not part of CI: each libFuzzer target runs FUZZ_SECONDS (default a minute) on its corpus.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/setup fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	@scripts/fuzz $(FUZZ_SECONDS)

# Not part of CI: the kill test at 50 rounds, 500 sanitized levels and a million frames.
soak: build
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j $(JOBS) --target juggle-runner
	@scripts/soak

# The browser build's unit suites that run under node (tests/CMakeLists.txt picks them), built
# into build/web beside the page.
web-unit:
	@scripts/setup web
	@cmake --preset web -DJR_BUILD_TESTS=ON >/dev/null
	@cmake --build --preset web -j $(JOBS)
	@ctest --test-dir build/web --output-on-failure -j $(JOBS) --timeout 600

# The browser tests: headless Chromium against build/web, the native build beside it. One file
# at a time: the software renderer shares the cores.
web-test: build web
	@node --test --test-concurrency=1 tests/report/ tests/browser/

# Not part of CI: the designer's report, build/report/index.html. Plays every stage and levels
# 1-20 with each player model; LOGS="a/events.jsonl ..." adds players' logs.
LOGS ?=
report: build
	@test -d node_modules/vega-lite || npm ci --no-audit --no-fund --ignore-scripts
	@node scripts/report/run.mjs $(LOGS)

# Stores the bot's end state per stage as the expected one (tests/app/golden/bot-stages.json),
# after a change to gameplay made on purpose. Commit the file with the change.
golden: build
	@JR_UPDATE_GOLDEN=1 $(BUILD_DIR)/tests/tests_app --gtest_filter='EachStage/BotStages.*' --gtest_brief=1
	@git --no-pager diff --stat -- tests/app/golden

format:
	@find app src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf build
