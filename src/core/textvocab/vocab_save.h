#pragma once
// Saving the words vocabulary: which layout to write, the questions and notices on the way, and
// the body that results. The editor runs the dialogs (Save As) and writes the result into the
// game or a file.
#include <cstdint>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/host.h"
#include "core/textvocab/vocabulary.h"
#include "core/textvocab/words_layout.h"

namespace kestrane {

enum class VocabTarget { Game, File };

struct VocabSaveRequest {
  WordsLayout loaded = WordsLayout::Sci0;  // the layout the vocabulary was loaded in
  VocabTarget target = VocabTarget::Game;
  bool hasFileName = false;                // the file target's name is set
  uint16_t gameVocabFormat = 1;            // the game generation's vocabFormat: 1, 2 or none
};

struct VocabSaveOutcome {
  enum Kind {
    Cancelled,   // the user said No, or the body could not be built (reported)
    NeedSaveAs,  // the target is now a file without a name: run Save As, then save again
    WriteToGame, // add `body` to the game as Vocab `resourceNumber`
    WriteToFile, // write `fileBytes()` to the file target
  };
  Kind kind = Cancelled;
  WordsLayout layout = WordsLayout::Sci0;  // the layout written; becomes the loaded layout
  int resourceNumber = 0;                  // 0 for SCI0, 900 for SCI1
  Bytes body;
  // The stand-alone file: 0x86, 0x00, then the body.
  Bytes fileBytes() const;
};

// Runs the save up to the point where bytes are written:
//  - a file target without a name needs Save As;
//  - to a game whose generation has no words vocab: the question "The game you are saving the
//    words vocab to does not support words vocabs. ..."; No cancels, Yes needs Save As;
//  - to a game of the other layout: the notice "The game you are saving the words vocab to is a
//    different version ..." and the body is converted to the game's layout;
//  - SCI0 with a character above 127: the question "The words file you are trying to save uses
//    over 127 chars. ..."; No cancels, Yes saves to a file in the SCI1 layout, which holds
//    such characters (saving again as SCI0 would only ask again);
//  - words held by several groups are reported once as a warning (only the lowest is kept);
//  - a body over 64000 bytes, or an SCI1 word holding a zero byte or beginning with byte 255,
//    is refused.
VocabSaveOutcome PlanVocabSave(const Vocabulary& vocabulary, const VocabSaveRequest& request, Host& host);

// Save As: the layout named by the chosen file's extension, whose first three characters must
// be digits ("0.." SCI0, any other number SCI1); otherwise reports "You must select the
// specific vocab type to save it as (vocab.000 or vocab.900)." and returns nothing.
std::optional<WordsLayout> LayoutFromFileName(const std::string& fileName, Host& host);

// The Save As dialog's default extension: "000" or "900".
const char* VocabDefaultExtension(WordsLayout layout);

}  // namespace kestrane
