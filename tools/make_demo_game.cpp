// make_demo_game FOLDER: writes the bundled demo game (data/demo) into FOLDER.
#include <iostream>

#include "demo_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_demo_game FOLDER\n";
    return 1;
  }
  if (!kestrane::demo::WriteDemoGame(argv[1])) {
    std::cerr << "error: the demo game could not be written\n";
    return 1;
  }
  return 0;
}
