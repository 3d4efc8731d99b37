#!/bin/sh
# Strips an installed program the way Debian strips its own packages: the symbols, and the
# compiler's .comment and .note sections too. `make package` gives it to CMake as its strip.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
