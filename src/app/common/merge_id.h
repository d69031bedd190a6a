#pragma once
// The merge ids of every editor's undo commands, in one list so that no two kinds of command
// share an id by accident. Commands of one id fold into one undo step when their mergeWith
// agrees (typing into the same entry); a command with no id (-1, QUndoCommand's default)
// never merges.

namespace kestrane {

enum class MergeId {
  TextEntryText = 1,  // typing into the text box of one text entry
  TextEntryName,      // typing into the Name field of one text entry
};

}  // namespace kestrane
