#pragma once
// The class system as the script editor's code reference lists it: every class in the tree's
// order, with the property and method names the compiler sees in the template game's object
// files.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace kestrane {

struct ClassReference {
  std::string name;
  std::vector<std::string> properties;  // beyond the four every object has, in object-file order
  std::vector<std::string> methods;
};

inline constexpr int kClassReferenceCount = 63;

// The class names in the reference tree's order.
std::span<const char* const> ClassReferenceNames();

// Every class of the tree, its members read from the object files (*.sco) in `sourceFolder`
// with the selector names of the game in `gameFolder`. A class no object file defines, and
// every class when the files cannot be read, has no members.
std::vector<ClassReference> ReadClassReference(const std::filesystem::path& gameFolder,
                                               const std::filesystem::path& sourceFolder);

}  // namespace kestrane
