#pragma once
// The editor kinds of the application, registered with a main window where the program starts
// (and by the window tests, which start the same application).
namespace kestrane {

class TWndMain;

void AddEditorKinds(TWndMain& window);

}  // namespace kestrane
