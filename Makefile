# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `make run` and `make test` do the whole set-up: missing Debian packages,
# configuring into $(BUILD), building, then starting Tonvista or the tests.

BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test deb clean

all: build

deps:
	@sh scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/tonvista

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600

deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
