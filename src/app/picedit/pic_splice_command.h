#pragma once
// The picture editor's undo step: one splice of the command stream (an insertion, a deletion,
// a crop, a pattern argument replaced), applied through the core and undone by its inverse.
#include <QUndoCommand>
#include <functional>

#include "core/pictures/pic_edit.h"

namespace kestrane {

class PicSpliceCommand : public QUndoCommand {
 public:
  // `apply` makes a splice and shows the result; `undoing` is true for the inverse.
  using Apply = std::function<void(const PicSplice&, bool undoing)>;
  PicSpliceCommand(PicSplice splice, const QString& text, Apply apply)
      : QUndoCommand(text), m_splice(std::move(splice)), m_apply(std::move(apply)) {}

  void redo() override { m_apply(m_splice, false); }
  void undo() override { m_apply(m_splice.inverse(), true); }

 private:
  PicSplice m_splice;
  Apply m_apply;
};

}  // namespace kestrane
