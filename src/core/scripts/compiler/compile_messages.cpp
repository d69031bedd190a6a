/*
 * Builds the compiler's message lines from a fixed table of 75 numbered texts, a small printf-like
 * formatter and the CompileMessages list. Numbered looks up its text and passes it to ErrorAt.
 * ErrorAt formats the text through FormatMessage and prefixes the file and line. PlainError and
 * FollowUpError use the bare "[Error]: " prefix instead. The m_failed flag, checked in
 * AcceptError, lets only the first error from Numbered, ErrorAt or PlainError into the list.
 * FollowUpError always adds its line and sets the flag, warnings and status lines are never
 * filtered, and Continue extends whatever line was added last.
 */
#include "core/scripts/compiler/compile_messages.h"

#include <array>
#include <charconv>

namespace kestrane {
namespace {

// Positions that no rule raises are empty.
constexpr std::array<std::string_view, kCompileMessageCount> kTable = {
    "In bracket ('(') expected.",                                              // 1
    "Segment name expected.",                                                  // 2
    "Out bracket (')') expected.",                                             // 3
    "In or out bracket ('(' or ')') expected.",                                // 4
    "Script number already defined. It can only be defined once per script.",  // 5
    "",                                                                        // 6
    "String segment already defined. It can only be defined once per script.",  // 7
    "",                                                                          // 8
    "Local segment already defined. It can only be defined once per script.",   // 9
    "Script number not specified.",                                              // 10
    "Integer expected.",                                                         // 11
    "Quote ('\"') expected.",                                                    // 12
    "Invalid header segment.",                                                   // 13
    "Variable name expected.",                                                   // 14
    "Variable name \"%s\" already defined. You must use another.",               // 15
    "",                                                                          // 16
    "Class name expected.",                                                      // 17
    "Superclass name expected.",                                                 // 18
    "'properties' or 'method' expected.",                                        // 19
    "Property name expected.",                                                   // 20
    "",                                                                          // 21
    "",                                                                          // 22
    "Method name expected.",                                                     // 23
    "Cannot have a class of same class.",                                        // 24
    "Instance name expected.",                                                   // 25
    "Procedure name expected.",                                                  // 26
    "",                                                                          // 27
    "Equal operator ('=') expected.",                                            // 28
    "",                                                                          // 29
    "",                                                                          // 30
    "",                                                                          // 31
    "",                                                                          // 32
    "While (\"while\") keyword expected.",                                       // 33
    "",                                                                          // 34
    "",                                                                          // 35
    "Case (\"case\") keyword expected.",                                         // 36
    "Invalid argument initalization.",                                           // 37
    "Undefined symbol \"%s\".",                                                  // 38
    "String name expected.",                                                     // 39
    "",                                                                          // 40
    "Array end bracket (']') expected.",                                         // 41
    "Variable name or out bracket (')') expected.",                              // 42
    "Array size (%d) invalid. It must be greater than zero.",                    // 43
    "Array size (%d) less than string length (%d)",                              // 44
    "Quote ('\"') or integer expected.",                                         // 45
    "Array size (%d) less than total number of entries (%d)",                    // 46
    "Local variable name expected",                                              // 47
    "",                                                                          // 48
    "Invalid said string",                                                       // 49
    "Word (\"%s\") is not in the game's vocabulary.",                            // 50
    "Paramater variable expected.",                                              // 51
    "",                                                                          // 52
    "Class (\"%s\") has no SuperClass.",                                         // 53
    "Property (\"%s\") not member of SuperClass (\"%s\").",                      // 54
    "",                                                                          // 55
    "Unable to add selector (\"%s\").",                                          // 56
    "Selector name expected.",                                                   // 57
    "Adresses cannot be obtained from properties.",                              // 58
    "Unable to get the property's index in the instance.",                       // 59
    "'break' statements can only be used within loops.",                         // 60
    "Expected a class name. Got an instance name.",                              // 61
    "Colon (\":\") expected for send instruction.",                              // 62
    "Bad syntax. Format: (<varname><:>...).",                                    // 63
    "Bad syntax. Format: (preload text).",                                       // 64
    "Bad script number! It must be between 0 and 999",                           // 65
    "Single quote ( ' ) expected!",                                              // 66
    "String expected!",                                                          // 67
    "\"%s\" is not a valid SCI opcode!",                                         // 68
    "Kernel name expected in argument #%d!",                                     // 69
    "Label name (\"%s\") too long!",                                             // 70
    "Maximum labels reached (%d)!",                                              // 71
    "Label name (\"%s\") already defined!",                                      // 72
    "Label name (\"%s\") not defined!",                                          // 73
    "Label name (\"%s\") over used!",                                            // 74
    "Not all publics prototyped!",                                               // 75
};

// Writes value in decimal, zero-padded so that sign and digits together fill at least width
// characters. For example, -5 with width 3 becomes "-05", and 42 with width 0 stays "42".
void AppendInt(std::string& out, int value, int width) {
  char buf[16];
  // Sixteen bytes are more than the longest 32-bit int needs, which is eleven characters with its
  // sign.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;
  std::string digits(buf, end);
  // The sign is split off so that padding zeros go between the sign and the digits rather than
  // before the sign.
  bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  // The sign counts toward the width: with width 3, "-5" has size 1 plus 1 for the sign, so it
  // gets one zero.
  if (int(digits.size()) + int(negative) < width) digits.insert(0, size_t(width - int(digits.size()) - int(negative)), '0');
  if (negative) out.push_back('-');
  out += digits;
}

}  // namespace

// Copies the format, replacing each conversion with the next argument in turn. For example, "Array
// size (%d) less than string length (%d)" with {3, 5} gives "Array size (3) less than string
// length (5)".
std::string FormatMessage(std::string_view format, const std::vector<MessageArg>& args) {
  std::string out;
  // Index of the next argument to use; it advances on every conversion, including ones that print
  // nothing.
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // A '%' that is the format's last character is copied as is.
    if (c != '%' || i + 1 >= format.size()) {
      out.push_back(c);
      continue;
    }
    size_t j = i + 1;
    // "%%" prints one '%' and uses no argument.
    if (format[j] == '%') {
      out.push_back('%');
      i = j;
      continue;
    }
    int width = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') width = width * 10 + (format[j++] - '0');
    // A format that ends inside a conversion, such as a trailing "%12", drops that tail and stops.
    if (j >= format.size()) break;
    // Past the end of the argument list the argument is null, and the conversion prints nothing.
    const MessageArg* arg = next < args.size() ? &args[next] : nullptr;
    ++next;
    if (format[j] == 's') {
      // An argument of the other type also prints nothing, so %s given an int leaves a gap.
      if (arg && std::holds_alternative<std::string>(*arg)) out += std::get<std::string>(*arg);
    } else if (format[j] == 'd') {
      if (arg && std::holds_alternative<int>(*arg)) AppendInt(out, std::get<int>(*arg), width);
    } else {
      // Any other letter is copied back with its width, so "%5x" stays "%5x", although it has
      // still used up an argument.
      out.append(format.substr(i, j + 1 - i));
    }
    // Resumes after the conversion letter; the loop's ++i then moves past it.
    i = j;
  }
  return out;
}

// Message n sits at table index n - 1, so 38 gives Undefined symbol "%s". Numbers outside 1 to 75
// give an empty view.
std::string_view CompileMessageText(int number) {
  if (number < 1 || number > kCompileMessageCount) return {};
  return kTable[size_t(number - 1)];
}

// Lets only the first error through: it sets the shared flag and answers true once, then false on
// every later call.
bool CompileMessages::AcceptError() {
  if (m_failed) return false;
  m_failed = true;
  return true;
}

// Uses the table text as the format and reports it through ErrorAt, so it follows the one-error
// rule; an unused number yields the prefix alone.
void CompileMessages::Numbered(int number, const std::string& file, int line, const std::vector<MessageArg>& args) {
  ErrorAt(file, line, CompileMessageText(number), args);
}

void CompileMessages::ErrorAt(const std::string& file, int line, std::string_view format,
                              const std::vector<MessageArg>& args) {
  if (!AcceptError()) return;
  std::string text = "[Error]: " + file + "(" + std::to_string(line) + "): " + FormatMessage(format, args);
  // Stored with its file and line so a caller can lead back to the source; ErrorAt's own texts are
  // tagged NumberedError as well.
  m_lines.push_back({CompileMessageKind::NumberedError, std::move(text), file, line});
}

void CompileMessages::PlainError(std::string_view format, const std::vector<MessageArg>& args) {
  if (!AcceptError()) return;
  // Follows the same one-error rule but has no location: file stays empty and line stays 0.
  m_lines.push_back({CompileMessageKind::PlainError, "[Error]: " + FormatMessage(format, args), {}, 0});
}

// Bypasses AcceptError, so the line is added even after the first error, and the compile is marked
// failed when this line comes first.
void CompileMessages::FollowUpError(std::string_view format, const std::vector<MessageArg>& args) {
  m_failed = true;
  m_lines.push_back({CompileMessageKind::PlainError, "[Error]: " + FormatMessage(format, args), {}, 0});
}

// Warnings and status lines never touch the failed flag; they are added whether or not an error
// has been recorded.
void CompileMessages::Warning(std::string_view text) {
  m_lines.push_back({CompileMessageKind::Warning, "[Warning]: " + std::string(text), {}, 0});
}

void CompileMessages::Status(std::string_view text) {
  m_lines.push_back({CompileMessageKind::Status, "[Compile]: " + std::string(text), {}, 0});
}

// Extends the last line of any kind, so a line can be built in several pieces; on an empty list
// the text is discarded.
void CompileMessages::Continue(std::string_view text) {
  if (!m_lines.empty()) m_lines.back().text += text;
}

}  // namespace kestrane
