# make run    builds the program (Release) and starts it
# make test   builds and runs every test, and the unit tests again under the sanitizers
# make web    builds the browser edition: build-web/transport.html, one self-contained page
# make install installs the program, its manual pages, the page (when built) and the documents
#             under PREFIX (default /usr/local) and DESTDIR
# make package builds the Debian package build/transport_VERSION_ARCH.deb
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build
SANITIZE_BUILD := build-sanitize
WEB_BUILD := build-web
# The program's own build needs the JSON library (header only) besides the compiler.
BUILD_PACKAGES := cmake g++ make nlohmann-json3-dev
WEB_PACKAGES := cmake make emscripten nlohmann-json3-dev
PACKAGE_PACKAGES := $(BUILD_PACKAGES) dpkg-dev file
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev tmux liblemon-dev locales $(WEB_PACKAGES) \
  chromium chromium-driver python3-selenium poppler-utils \
  $(PACKAGE_PACKAGES) lintian desktop-file-utils man-db \
  libxml2-utils nodejs unzip python3-jsonschema jq

FUZZ_BUILD := build-fuzz
BENCH_BUILD := build-bench
FUZZ_SECONDS ?= 60

.PHONY: run build web test test-deps fuzz bench bench-web install package clean

run: build
	./$(BUILD)/transport

# The program alone needs no test libraries; make test turns the tests on in the same build.
# The browser edition's page is installed with it once make web has built it.
build:
	@scripts/need-packages.sh $(BUILD_PACKAGES)
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTRANSPORT_TESTS=OFF \
	  -DTRANSPORT_INSTALL_PAGE=$(CURDIR)/$(WEB_BUILD)/transport.html >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The browser edition, compiled by Emscripten; its JavaScript optimiser needs the Node modules
# that Debian keeps under /usr/share/nodejs.
web:
	@scripts/need-packages.sh $(WEB_PACKAGES)
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DTRANSPORT_TESTS=OFF >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# npm (for the SCORM run-time of the package's test) comes with some builds of nodejs and is
# Debian's own package npm with Debian's.
test-deps:
	@scripts/need-packages.sh $(TEST_PACKAGES)
	@command -v npm >/dev/null || scripts/need-packages.sh npm

# Both suites run even when the first fails; each ends with one summary line, and make fails
# at the end if either did. The release suite runs the browser tests (label web) on the page
# that make web builds. The builds' own lines go to their logs, shown only when a build fails.
test: test-deps
	@mkdir -p $(WEB_BUILD); echo "web: building $(WEB_BUILD) (log: $(WEB_BUILD)/make.log)"; \
	$(MAKE) --no-print-directory web >$(WEB_BUILD)/make.log 2>&1 || \
	  { cat $(WEB_BUILD)/make.log; echo "web: FAILED, the build failed"; exit 1; }
	@status=0; \
	scripts/run-suite.sh release $(BUILD) $(JOBS) $(BUILD)/suite.summary \
	  -DCMAKE_BUILD_TYPE=Release -DTRANSPORT_TESTS=ON \
	  -DTRANSPORT_WEB_PAGE=$(CURDIR)/$(WEB_BUILD)/transport.html || status=1; \
	scripts/run-suite.sh sanitizer $(SANITIZE_BUILD) $(JOBS) $(SANITIZE_BUILD)/suite.summary \
	  -DCMAKE_BUILD_TYPE=Debug -DTRANSPORT_SANITIZE=ON -DTRANSPORT_SYSTEM_TESTS=OFF || status=1; \
	echo; cat $(BUILD)/suite.summary $(SANITIZE_BUILD)/suite.summary; \
	exit $$status

# Each fuzzer runs for FUZZ_SECONDS from its seed corpus; new inputs go to build-fuzz/corpus,
# an input that fails to build-fuzz/artifacts, and the target fails.
fuzz:
	@scripts/need-packages.sh cmake make clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTRANSPORT_FUZZ=ON -DTRANSPORT_TESTS=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The benchmarks (not part of make test); the figures are in the README.
bench:
	@scripts/need-packages.sh libbenchmark-dev liblemon-dev libglpk-dev libncurses-dev valgrind gnuplot-nox
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTRANSPORT_BENCH=ON -DTRANSPORT_TESTS=OFF >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	scripts/run-benchmarks.sh $(BENCH_BUILD)
	scripts/run-large-benchmarks.sh $(BENCH_BUILD)
	scripts/run-end-to-end-benchmarks.sh $(BENCH_BUILD)

# The page's size and its time from navigation to the first prompt in headless Chromium.
bench-web: web
	@scripts/need-packages.sh chromium chromium-driver python3-selenium
	/usr/bin/python3 bench/web_page_load.py $(WEB_BUILD)/transport.html 100

# Under the GNU directories of PREFIX (or prefix), inside DESTDIR when it is given.
PREFIX ?= $(prefix)
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# The .deb of what make install installs, with the browser edition's page, under /usr; its
# dependencies found by dpkg-shlibdeps.
package: web build
	@scripts/need-packages.sh $(PACKAGE_PACKAGES)
	cpack --config $(BUILD)/CPackConfig.cmake -B $(CURDIR)/$(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(WEB_BUILD)
