# The project's front door. Every target installs what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD  ?= build-web
HOST       ?= 127.0.0.1
PORT       ?= 8000
FUZZ_BUILD ?= build-fuzz
TSAN_BUILD ?= build-tsan
# The engine tests whose code runs on worker threads (the services' file work).
TSAN_TESTS ?= CloudFolder|PhotoGallery|Advert|BackgroundWorker|AnswerQueue
FUZZ_SECONDS ?= 60
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
                UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

.PHONY: deps build test test-release test-asan test-tsan test-web web serve run bench bench-web screenshots docs-pictures clean fuzz install

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# Every test, once in an optimised build and once under the sanitizers (the threaded ones
# also under ThreadSanitizer), then the browser build played in headless Chromium.
test: test-release test-asan test-tsan test-web

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DGRIDLO_SANITIZE=ON -DGRIDLO_BENCHMARKS=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The game, its resources, a desktop entry and an icon under PREFIX (DESTDIR honoured).
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DGRIDLO_TSAN=ON -DGRIDLO_BENCHMARKS=OFF
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target engine_tests
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ALSOFT_DRIVERS=null \
	  ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

# The browser build (emscripten, from Debian) in $(WEB_BUILD)/, and a server for it: give
# HOST=0.0.0.0 to let a phone on the same network open it.
web: build
	bash scripts/build-web.sh $(BUILD) $(WEB_BUILD) $(JOBS)

serve: web
	/usr/bin/python3 tools/web/serve.py --dir $(WEB_BUILD) --host $(HOST) --port $(PORT)

test-web: web
	/usr/bin/python3 tests/web/browser_test.py --dir $(WEB_BUILD)

run: build
	./$(BUILD)/launcher/gridlo --resources $(BUILD)/resources

# Every fuzz target for FUZZ_SECONDS each (FUZZ_TARGETS="font wav" for some); crashing
# inputs are kept in tests/fuzz/crashes/.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDLO_FUZZ=ON -DGRIDLO_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# A first visit to the browser build on a slow phone (4x CPU slowdown, throttled network):
# bytes and seconds until the opening page takes a touch.
bench-web: web
	/usr/bin/python3 bench/web_first_visit.py --dir $(WEB_BUILD)

# Every page and popup in three languages at 540x960, 720x1280 and 1080x2340.
screenshots: build
	bash scripts/screenshots.sh $(BUILD)
	-bash scripts/docs-pictures.sh $(BUILD) --check

# The README's pictures (docs/pictures/), made as make screenshots makes its own.
docs-pictures: build
	bash scripts/docs-pictures.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(FUZZ_BUILD) $(TSAN_BUILD)
