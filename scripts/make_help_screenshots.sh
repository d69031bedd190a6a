#!/usr/bin/env bash
# Makes the manual's screenshots on a virtual X display (xvfb-run): the Game Explorer on the
# demo game and the help window that F1 opens over it, then the editors and the tutorial's
# steps (scripts/help_editor_screenshots.sh). Usage:
#   scripts/make_help_screenshots.sh [BUILD_DIR] [GAME]
# The pictures go to data/help/images/ and data/help/tutorial/; commit them with the pages.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
game=${2:-data/demo}
command -v xdotool >/dev/null || { echo "error: needs xdotool" >&2; exit 1; }
tools/make_screenshot.sh "$build" data/help/images/explorer.png "$game"
tools/make_screenshot.sh "$build" data/help/images/help.png "$game" F1
scripts/help_editor_screenshots.sh "$build"
