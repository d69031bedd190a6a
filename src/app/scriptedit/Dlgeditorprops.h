#pragma once
// TDlgEditorProps: the script editor's options: font, gutter, editing options, tab size and
// line spacing on "General", the highlighter's colours and styles on "Colours", with a sample
// editor that shows their effect.
#include <QDialog>

#include "app/common/Synhighlightersci.h"
#include "app/scriptedit/script_editor_settings.h"

class QCheckBox;
class QFontComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QsciScintilla;

namespace kestrane {

class UserPrompts;

class TDlgEditorProps : public QDialog {
  Q_OBJECT
 public:
  // Starts from `settings` and a copy of `attributes`; the colour dialogs run through `prompts`.
  TDlgEditorProps(QWidget* parent, UserPrompts& prompts, const ScriptEditorSettings& settings,
                  const SciAttributes& attributes);
  // The choices, as OK leaves them.
  ScriptEditorSettings settings() const;
  const SciAttributes& attributes() const { return m_sampleSyn.attributes(); }
  // The sample lines the colour tab shows.
  static QString SampleText();

  QFontComboBox* cbFont;
  QSpinBox* sbFontSize;
  QCheckBox* cbGutterVisible;
  QCheckBox* cbLineNumbers;
  QSpinBox* sbGutterWidth;
  QSpinBox* sbTabSize;
  QSpinBox* sbExtraLineSpacing;
  QList<QCheckBox*> optionBoxes;  // in the order of kOptionNames
  QListWidget* lbAttributes;
  QPushButton* btnForeground;
  QPushButton* btnBackground;
  QCheckBox* cbBold;
  QCheckBox* cbItalic;
  QCheckBox* cbUnderline;
  QsciScintilla* edSample;

 private:
  QWidget* buildGeneral(const ScriptEditorSettings& settings);
  QWidget* buildColours();
  void showAttribute();
  // Changes the selected attribute by `edit` and redraws the sample.
  template <class Edit>
  void editAttribute(Edit edit);
  void chooseColour(bool foreground);

  UserPrompts& m_prompts;
  ScriptEditorSettings m_start;
  TSynSCISyn m_sampleSyn;
};

}  // namespace kestrane
