# Entry points for a new user: `make run` opens the calculator, `make test`
# builds it and runs every test. Both install missing Debian and npm packages
# first.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run web screenshot windows clean

all: build

deps:
	@tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/window/kvgcalc

# The web page: open build/web/index.html in a browser, from disk or any host.
web: configure
	cmake --build $(BUILD) -j $(JOBS) --target kvg_web

# Rewrites docs/screenshot.png from the window as it opens, drawn offscreen.
screenshot: configure
	cmake --build $(BUILD) -j $(JOBS) --target screenshot

# kvgsize for 64-bit Windows, linked statically: build-windows/kvgsize-VERSION-windows-x86_64.zip.
windows:
	@tools/install-deps.sh tools/windows-packages.txt
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

clean:
	rm -rf $(BUILD)
