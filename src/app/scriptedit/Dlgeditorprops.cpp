/*
 * Builds the script editor's properties dialog and hands the chosen settings and highlighter
 * attributes back to the caller. The General page is seeded from the given settings and read back
 * by settings(). That method starts from the stored copy m_start, so fields the dialog has no
 * control for pass through unchanged. The Colours page edits the attribute list held in
 * m_sampleSyn, replacing the whole list on each change, and the read-only sample editor's lexer is
 * built on that same highlighter. After the dialog is accepted, the caller reads settings() and
 * attributes().
 */
#include "app/scriptedit/Dlgeditorprops.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "app/common/sci_lexer.h"
#include "app/common/user_prompts.h"

namespace kestrane {

namespace {

// Label and bit for each option check box. optionBoxes is filled in this same order, and
// settings() pairs the two by index.
const std::array<std::pair<const char*, uint32_t>, 9> kOptions = {{
    {"Auto indent", ScriptOption::AutoIndent},
    {"Smart tabs", ScriptOption::SmartTabs},
    {"Smart tab delete", ScriptOption::SmartTabDelete},
    {"Tabs to spaces", ScriptOption::TabsToSpaces},
    {"Trim trailing spaces", ScriptOption::TrimTrailingSpaces},
    {"Group undo", ScriptOption::GroupUndo},
    {"Drag and drop editing", ScriptOption::DragDropEditing},
    {"Scroll past end of file", ScriptOption::ScrollPastEof},
    {"No caret", ScriptOption::NoCaret},
}};

QSpinBox* SpinBox(QWidget* parent, const char* name, int low, int high, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& text, bool checked) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

}  // namespace

TDlgEditorProps::TDlgEditorProps(QWidget* parent, UserPrompts& prompts, const ScriptEditorSettings& settings,
                                 const SciAttributes& attributes)
    : QDialog(parent), m_prompts(prompts), m_start(settings) {
  setObjectName("TDlgEditorProps");
  setWindowTitle("Properties");
  m_sampleSyn.setAttributes(attributes);
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("PageControl1");
  tabs->addTab(buildGeneral(settings), "General");
  tabs->addTab(buildColours(), "Colours");
  layout->addWidget(tabs);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("btnOK");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("btnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QWidget* TDlgEditorProps::buildGeneral(const ScriptEditorSettings& s) {
  auto* page = new QWidget(this);
  auto* layout = new QGridLayout(page);
  auto* fontBox = new QGroupBox("Font", page);
  auto* fontLayout = new QFormLayout(fontBox);
  cbFont = new QFontComboBox(fontBox);
  cbFont->setObjectName("cbFont");
  cbFont->setCurrentFont(s.font);
  // A font with no point size (pointSize is -1 for pixel-sized fonts) shows 10 in the size box.
  sbFontSize = SpinBox(fontBox, "sbFontSize", 6, 30, s.font.pointSize() > 0 ? s.font.pointSize() : 10);
  fontLayout->addRow("Name:", cbFont);
  fontLayout->addRow("Size:", sbFontSize);
  auto* gutter = new QGroupBox("Gutter", page);
  auto* gutterLayout = new QFormLayout(gutter);
  cbGutterVisible = CheckBox(gutter, "cbGutterVisible", "Visible", s.gutterVisible);
  cbLineNumbers = CheckBox(gutter, "cbLineNumbers", "Line numbers", s.lineNumbers);
  sbGutterWidth = SpinBox(gutter, "sbGutterWidth", 3, 60, s.gutterWidth);
  gutterLayout->addRow(cbGutterVisible);
  gutterLayout->addRow(cbLineNumbers);
  gutterLayout->addRow("Width:", sbGutterWidth);
  auto* options = new QGroupBox("Options", page);
  auto* optionsLayout = new QVBoxLayout(options);
  for (const auto& [name, bit] : kOptions) {
    // Every option box shares the name "cbOption". Each starts checked when its bit is set and is
    // told apart only by its place in optionBoxes.
    optionBoxes << CheckBox(options, "cbOption", name, s.options & bit);
    optionsLayout->addWidget(optionBoxes.back());
  }
  auto* spacing = new QFormLayout;
  sbTabSize = SpinBox(page, "sbTabSize", 0, 30, s.tabWidth);
  sbExtraLineSpacing = SpinBox(page, "sbExtraLineSpacing", 0, 20, s.extraLineSpacing);
  spacing->addRow("Tab size:", sbTabSize);
  spacing->addRow("Extra line spacing:", sbExtraLineSpacing);
  layout->addWidget(fontBox, 0, 0);
  layout->addWidget(gutter, 1, 0);
  layout->addLayout(spacing, 2, 0);
  // The options group spans all three rows of the second column.
  layout->addWidget(options, 0, 1, 3, 1);
  return page;
}

QWidget* TDlgEditorProps::buildColours() {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  lbAttributes = new QListWidget(page);
  lbAttributes->setObjectName("lbAttributes");
  // Rows follow the order of the attribute list, so a row number indexes attributes() directly.
  for (const SynAttribute& a : m_sampleSyn.attributes()) lbAttributes->addItem(a.name);
  left->addWidget(lbAttributes);
  btnForeground = new QPushButton("Foreground...", page);
  btnForeground->setObjectName("btnForeground");
  btnBackground = new QPushButton("Background...", page);
  btnBackground->setObjectName("btnBackground");
  cbBold = CheckBox(page, "cbBold", "Bold", false);
  cbItalic = CheckBox(page, "cbItalic", "Italic", false);
  cbUnderline = CheckBox(page, "cbUnderline", "Underlined", false);
  for (QWidget* w : std::initializer_list<QWidget*>{btnForeground, btnBackground, cbBold, cbItalic, cbUnderline})
    left->addWidget(w);
  layout->addLayout(left);
  edSample = new QsciScintilla(page);
  edSample->setObjectName("edSample");
  // The lexer is given the sample highlighter and the starting font, not the font chosen on the
  // General page.
  edSample->setLexer(new SciLexer(m_sampleSyn, m_start.font, edSample));
  edSample->setText(SampleText());
  edSample->setReadOnly(true);
  layout->addWidget(edSample, 1);

  connect(lbAttributes, &QListWidget::currentRowChanged, this, &TDlgEditorProps::showAttribute);
  connect(btnForeground, &QPushButton::clicked, this, [this] { chooseColour(true); });
  connect(btnBackground, &QPushButton::clicked, this, [this] { chooseColour(false); });
  connect(cbBold, &QCheckBox::toggled, this, [this](bool on) { editAttribute([on](SynAttribute& a) { a.bold = on; }); });
  connect(cbItalic, &QCheckBox::toggled, this,
          [this](bool on) { editAttribute([on](SynAttribute& a) { a.italic = on; }); });
  connect(cbUnderline, &QCheckBox::toggled, this,
          [this](bool on) { editAttribute([on](SynAttribute& a) { a.underline = on; }); });
  // Set after the connections, so showAttribute fills the style boxes for the first attribute when
  // the list has one.
  lbAttributes->setCurrentRow(0);
  return page;
}

QString TDlgEditorProps::SampleText() {
  return "// This is a comment\n"
         "(instance public Hello of Game\n"
         "\t(properties\n"
         "\t\tscript 0\n"
         "\t)\n"
         "\t(method (init)\n"
         "\t\t(var SomeVar)\n"
         "\t\tPrint(\"Hello World!\")\n"
         "\t\t= SomeVar (* 20 30)\n"
         "\t)\n"
         ")\n";
}

void TDlgEditorProps::showAttribute() {
  const int row = lbAttributes->currentRow();
  // currentRow is -1 when nothing is selected.
  if (row < 0) return;
  const SynAttribute& a = m_sampleSyn.attributes()[size_t(row)];
  // Signals are blocked so that showing an attribute does not fire toggled and write the same
  // values back through editAttribute.
  for (auto [box, on] : {std::pair{cbBold, a.bold}, {cbItalic, a.italic}, {cbUnderline, a.underline}}) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
  }
}

template <class Edit>
void TDlgEditorProps::editAttribute(Edit edit) {
  const int row = lbAttributes->currentRow();
  if (row < 0) return;
  // Edits a copy of the list and sets the whole list back, so the highlighter always receives a
  // complete list.
  SciAttributes attributes = m_sampleSyn.attributes();
  edit(attributes[size_t(row)]);
  m_sampleSyn.setAttributes(attributes);
}

void TDlgEditorProps::chooseColour(bool foreground) {
  const int row = lbAttributes->currentRow();
  if (row < 0) return;
  const SynAttribute& a = m_sampleSyn.attributes()[size_t(row)];
  // The colour dialog opens on the attribute's current colour; cancelling leaves the attribute
  // unchanged.
  QColorDialog dialog(foreground ? a.foreground : a.background, this);
  dialog.setObjectName("dlgColour");
  if (m_prompts.runModal(dialog) != QDialog::Accepted) return;
  const QColor chosen = dialog.selectedColor();
  editAttribute([foreground, chosen](SynAttribute& edited) { (foreground ? edited.foreground : edited.background) = chosen; });
}

ScriptEditorSettings TDlgEditorProps::settings() const {
  ScriptEditorSettings s = m_start;
  s.font = cbFont->currentFont();
  // The size box overrides whatever point size the chosen font carries.
  s.font.setPointSize(sbFontSize->value());
  s.gutterVisible = cbGutterVisible->isChecked();
  s.lineNumbers = cbLineNumbers->isChecked();
  s.gutterWidth = sbGutterWidth->value();
  s.tabWidth = sbTabSize->value();
  s.extraLineSpacing = sbExtraLineSpacing->value();
  // Bits the dialog does not show are kept as they were.
  for (size_t i = 0; i < kOptions.size(); ++i) {
    // Each shown bit is cleared and then set again only if its box is checked.
    s.options &= ~kOptions[i].second;
    if (optionBoxes[qsizetype(i)]->isChecked()) s.options |= kOptions[i].second;
  }
  return s;
}

}  // namespace kestrane
