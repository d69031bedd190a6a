#pragma once
// The compiler's message list: numbered errors with file and line, plain errors, warnings,
// status lines and continuations, collected for the caller (the script editor, the CLI).
// The first error ends a compile, so once an error is recorded further errors are dropped:
// callers may report freely on their way out without adding a second error.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrane {

enum class CompileMessageKind { NumberedError, PlainError, Warning, Status };

struct CompileMessageLine {
  CompileMessageKind kind;
  std::string text;  // the whole line as shown, prefix included
  std::string file;  // numbered errors: the file the line belongs to
  int line = 0;      // numbered errors: the line number in that file
};

// One argument of a message format (%s takes a string, %d an integer).
using MessageArg = std::variant<int, std::string>;

// Formats printf-style: %s, %d, %0Nd and %% are understood; arguments are taken in order and a
// missing or mismatched argument prints nothing, so a bad format never reads past its list.
std::string FormatMessage(std::string_view format, const std::vector<MessageArg>& args);

// The numbered message n (1 to 75) of the compiler's table; "" for the unused positions.
std::string_view CompileMessageText(int number);
inline constexpr int kCompileMessageCount = 75;

// The numbered errors the compiler raises; each value is the message's number (and the
// position of its text in the table).
enum class CompileError {
  InBracketExpected = 1,
  SegmentNameExpected = 2,
  OutBracketExpected = 3,
  BracketExpected = 4,
  ScriptNumberTwice = 5,
  StringSegmentTwice = 7,
  LocalSegmentTwice = 9,
  ScriptNumberMissing = 10,
  IntegerExpected = 11,
  QuoteExpected = 12,
  InvalidHeaderSegment = 13,
  VariableNameExpected = 14,
  NameInUse = 15,
  ClassNameExpected = 17,
  SuperclassNameExpected = 18,
  PropertiesOrMethodExpected = 19,
  PropertyNameExpected = 20,
  MethodNameExpected = 23,
  ClassOfItself = 24,
  InstanceNameExpected = 25,
  ProcedureNameExpected = 26,
  EqualExpected = 28,
  WhileExpected = 33,
  CaseExpected = 36,
  InvalidArgumentInitialisation = 37,
  UndefinedSymbol = 38,
  StringNameExpected = 39,
  ArrayEndExpected = 41,
  VariableOrOutBracketExpected = 42,
  ArraySizeNotPositive = 43,
  ArrayShorterThanString = 44,
  QuoteOrIntegerExpected = 45,
  ArrayShorterThanEntries = 46,
  LocalNameExpected = 47,
  InvalidSaid = 49,
  WordNotInVocabulary = 50,
  ParameterExpected = 51,
  NoSuperClass = 53,
  PropertyNotInSuperClass = 54,
  SelectorNotAdded = 56,
  SelectorNameExpected = 57,
  AddressOfProperty = 58,
  PropertyIndexUnknown = 59,
  BreakOutsideLoop = 60,
  ClassExpectedGotInstance = 61,
  SendColonExpected = 62,
  BadVariableSyntax = 63,
  BadPreloadSyntax = 64,
  ScriptNumberOutOfRange = 65,
  SingleQuoteExpected = 66,
  StringExpected = 67,
  NotAnOpcode = 68,
  KernelNameExpected = 69,
  LabelTooLong = 70,
  TooManyLabels = 71,
  LabelTwice = 72,
  LabelUndefined = 73,
  LabelOverused = 74,
  PublicsNotPrototyped = 75,
};

class CompileMessages {
 public:
  // "[Error]: FILE(LINE): " followed by message n formatted with the arguments.
  void Numbered(int number, const std::string& file, int line, const std::vector<MessageArg>& args = {});
  // The same prefix with a text of our own (limits the table has no message for).
  void ErrorAt(const std::string& file, int line, std::string_view format, const std::vector<MessageArg>& args = {});
  // "[Error]: " followed by the formatted text.
  void PlainError(std::string_view format, const std::vector<MessageArg>& args = {});
  // A second error line that belongs to the first (the object-version pair); always added.
  void FollowUpError(std::string_view format, const std::vector<MessageArg>& args = {});
  void Warning(std::string_view text);
  void Status(std::string_view text);
  // Appends the text to the most recently added line (nothing when the list is empty).
  void Continue(std::string_view text);

  bool failed() const { return m_failed; }
  const std::vector<CompileMessageLine>& lines() const { return m_lines; }
  // The index of the most recently added line, or -1.
  int lastIndex() const { return int(m_lines.size()) - 1; }

 private:
  bool AcceptError();
  std::vector<CompileMessageLine> m_lines;
  bool m_failed = false;
};

}  // namespace kestrane
