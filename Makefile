# The two commands of the README: `make play` and `make test`; and `make install`, `make package`.
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: play test deps build-release build-asan bench format install package

deps:
	@bash scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

play: build-release
	./build/release/pet $(ARGS)

# The release soak test runs the release executable, so the test run builds it too.
test: build-asan
	cmake --preset release
	cmake --build --preset release --target pet -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The release build installed under PREFIX (games/pet, share/pet, menu entry, icons, man page).
install: build-release
	cmake --install build/release --prefix $(PREFIX)

# The Debian package build/release/pet_<version>_<arch>.deb.
package: build-release
	cd build/release && cpack -G DEB

bench: build-release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

format:
	find engine game app tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
