// make_samples FOLDER: writes the bundled sample resources (data/samples) into FOLDER.
#include <iostream>

#include "make_samples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_samples FOLDER\n";
    return 1;
  }
  if (!kestrane::samples::WriteSamples(argv[1])) {
    std::cerr << "error: the sample resources could not be written\n";
    return 1;
  }
  return 0;
}
