# Two commands matter: `make play` and `make test`. Both install what is missing first.
PACKAGES := cmake g++ make libgtest-dev libbenchmark-dev nlohmann-json3-dev libglfw3-dev libgles-dev libegl-dev libopenal-dev libstb-dev fonts-dejavu-core xvfb xdotool libgl1-mesa-dri xauth pkg-config
JOBS ?= $(shell nproc)
# The browser build's tools: em++, the font cutter and the compressor the size report uses.
WEB_PACKAGES := emscripten fonttools brotli fonts-dejavu-core python3
# The browser tests' browser and runtime; npm is a package of its own only beside Debian's node, and a
# node that brings npm along conflicts with it.
BROWSER_PACKAGES := chromium nodejs $(if $(shell command -v npm 2>/dev/null),,npm)
PORT ?= 8080
# The fuzz target's compiler and its libFuzzer runtime.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
FUZZ_SECONDS ?= 600
# WERROR=ON turns compiler warnings into errors, as CI builds.
WERROR ?= OFF

.PHONY: deps web-deps browser-deps fuzz-deps fuzz build play test asan-test web-build web web-test web-metrics bench clean

deps web-deps browser-deps fuzz-deps: LIST = $(if $(filter web-deps,$@),$(WEB_PACKAGES),$(if $(filter browser-deps,$@),$(BROWSER_PACKAGES),$(if $(filter fuzz-deps,$@),$(FUZZ_PACKAGES),$(PACKAGES))))
deps web-deps browser-deps fuzz-deps:
	@missing=""; for p in $(LIST); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run: sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake --preset release -DTF_WERROR=$(WERROR) >/dev/null
	cmake --build --preset release -j $(JOBS)

play: build
	./build/release/tanglefire

test: build
	ctest --preset release
	$(MAKE) web-test

asan-test: deps
	cmake --preset asan -DTF_WERROR=$(WERROR) >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The game for the browser in build-web/: tanglefire.js, tanglefire.wasm and our index.html.
web-build: web-deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DTF_WERROR=$(WERROR) >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(JOBS)

# Builds, then serves the page on http://127.0.0.1:$(PORT)/ until interrupted.
web: web-build
	@echo "Serving the game on http://127.0.0.1:$(PORT)/"
	cd build-web && python3 -m http.server --bind 127.0.0.1 $(PORT)

# Playwright for the browser tests and the web measurements, from web/package-lock.json.
WEB_NPM := web/node_modules/.package-lock.json
$(WEB_NPM): web/package-lock.json
	cd web && npm ci --no-audit --no-fund

# The web build played in headless chromium by mouse and by touch; screenshots in build-web/artifacts.
web-test: browser-deps web-build $(WEB_NPM)
	cd web && npm test

# What a browser downloads for the web build, how soon the first frame is up and how fast frames come
# in a battle; COMPARE_WEB=DIR measures another build beside it, alternately.
web-metrics: browser-deps web-build $(WEB_NPM)
	node bench/web_metrics.mjs --build build-web $(if $(COMPARE_WEB),--compare $(COMPARE_WEB))

# Every benchmark, the simulator over all missions, and the desktop and web measurements that can
# run here; then one table of each speed and size target beside its figure. Reports, never fails
# on a figure. COMPARE_GAME=PATH measures another build's battle beside this one's; COMPARE_SIM=PATH runs
# another simulator's seeded battle beside this one's; COMPARE_WEB=DIR another web build's loads and sizes.
bench: build
	python3 bench/report.py --build build/release $(if $(COMPARE_GAME),--compare-game $(COMPARE_GAME)) $(if $(COMPARE_SIM),--compare-sim $(COMPARE_SIM)) \
	  $(if $(COMPARE_WEB),--compare-web $(COMPARE_WEB))

# The preference file and checkpoint reader under libFuzzer with ASan and UBSan, for FUZZ_SECONDS,
# starting from a checkpoint of every mission; inputs it finds are kept in build/fuzz/corpus. Then
# the battle record reader for a quarter of that, from the catalogue of tests/records.
fuzz: deps fuzz-deps
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DTF_FUZZ=ON \
	  -DTF_BUILD_TESTS=OFF >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target tanglefire-store-fuzz tanglefire-record-fuzz tanglefire-fuzz-seeds
	build/fuzz/tanglefire-fuzz-seeds build/fuzz/seeds
	mkdir -p build/fuzz/corpus build/fuzz/record-corpus
	build/fuzz/tanglefire-store-fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build/fuzz/corpus build/fuzz/seeds
	build/fuzz/tanglefire-record-fuzz -max_total_time=$$(( $(FUZZ_SECONDS) / 4 + 1 )) -max_len=65536 -print_final_stats=1 \
	  build/fuzz/record-corpus tests/records

clean:
	rm -rf build build-web
