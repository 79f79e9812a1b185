# Two commands matter: `make play` and `make test`. Both install what is missing first.
PACKAGES := cmake g++ make libgtest-dev libbenchmark-dev nlohmann-json3-dev libglfw3-dev libgles-dev libegl-dev libopenal-dev libstb-dev fonts-dejavu-core xvfb xdotool libgl1-mesa-dri xauth pkg-config chromium nodejs
# npm is a package of its own only beside Debian's node; a node that brings npm along conflicts with it.
PACKAGES += $(if $(shell command -v npm 2>/dev/null),,npm)
JOBS ?= $(shell nproc)

.PHONY: deps build play test asan-test clean

deps:
	@missing=""; for p in $(PACKAGES); do \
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
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

play: build
	./build/release/tanglefire

test: build
	ctest --preset release

asan-test: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

clean:
	rm -rf build
