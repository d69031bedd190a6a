// Every numbered message of the declarations, with the file and line it is reported against.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "core/archive/resource_types.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;

// One row of the message table: `name` becomes the generated test's name, so each must be unique
// and made only of letters, digits and underscores; `source` goes to the passes as test.sc;
// `message` is the whole expected line, usually built with E.
struct MessageCase {
  const char* name;
  std::string source;
  std::string message;
};

// Builds the line a reported error is compared against. For example, E(2, "Integer expected.")
// gives "[Error]: test.sc(2): Integer expected.". Lines count from 1, one per "\n" in the source,
// so the number is the line holding the form the compiler stopped on.
std::string E(int line, const std::string& text) { return "[Error]: test.sc(" + std::to_string(line) + "): " + text; }

// Parameterized over MessageCase; every row of the instantiation below runs the one TEST_P.
class DeclarationMessages : public ::testing::TestWithParam<MessageCase> {};

// ElementsAre with one element fails both when the compile reports nothing and when an error is
// followed by a second message, so each row pins down exactly one message.
TEST_P(DeclarationMessages, ReportsTheOneErrorWithFileAndLine) {
  test::CompilerGame game;
  // `ok` starts true so the EXPECT_FALSE below only holds if Passes really wrote false into it.
  bool ok = true;
  // `c` is read after a failed compile, so Passes must hand back its state even when the passes
  // stop on an error.
  auto c = game.Passes(GetParam().source, &ok);
  EXPECT_FALSE(ok);
  EXPECT_THAT(test::Texts(c->messages.lines()), ElementsAre(GetParam().message));
}

const char* kClassA = "(script 1)\n(class A (properties x 0))\n";

// Each generated test takes its row's name, prefixed with the number of the message it expects, so
// a failing row is identified by name alone.
INSTANTIATE_TEST_SUITE_P(
    Compiler, DeclarationMessages,
    ::testing::Values(
        MessageCase{"M1TopLevelToken", "(script 1)\nfoo", E(2, "In bracket ('(') expected.")},
        MessageCase{"M1MethodWithoutBracket", "(script 1)\n(class A\n(method x))", E(3, "In bracket ('(') expected.")},
        MessageCase{"M1ProcedureWithoutBracket", "(script 1)\n(procedure x)", E(2, "In bracket ('(') expected.")},
        MessageCase{"M2UnknownForm", "(script 1)\n\n(bogus)", E(3, "Segment name expected.")},
        MessageCase{"M3ScriptForm", "(script 1\n(local a)", E(2, "Out bracket (')') expected.")},
        MessageCase{"M3DefineForm", "(define A 1 2)", E(1, "Out bracket (')') expected.")},
        MessageCase{"M3UnclosedClass", "(script 1)\n(class A\n", E(3, "Out bracket (')') expected.")},
        MessageCase{"M3PreloadWithoutClose", "(script 1)\n(preload text", E(2, "Out bracket (')') expected.")},
        MessageCase{"M3Publics", "(script 1)\n(publics a b", E(2, "Out bracket (')') expected.")},
        MessageCase{"M4ClassPart", "(script 1)\n(class A\n x)", E(3, "In or out bracket ('(' or ')') expected.")},
        MessageCase{"M5ScriptTwice", "(script 1)\n(script 2)", E(2, "Script number already defined. It can only be defined once per script.")},
        MessageCase{"M7StringTwice", "(script 1)\n(string)\n(string)", E(3, "String segment already defined. It can only be defined once per script.")},
        MessageCase{"M9LocalTwice", "(script 1)\n(local)\n(local)", E(3, "Local segment already defined. It can only be defined once per script.")},
        MessageCase{"M10NoScriptForm", "(local a)\n(procedure (p))", E(1, "Script number not specified.")},
        MessageCase{"M10ScriptNumberWord", "(script scriptNumber)", E(1, "Script number not specified.")},
        MessageCase{"M11ScriptNotANumber", "\n(script x)", E(2, "Integer expected.")},
        MessageCase{"M11DefineNotYetActive", "(script 1)\n(define MAX 10)\n(local a[MAX])", E(3, "Integer expected.")},
        MessageCase{"M11LocalValue", "(script 1)\n(local a = x)", E(2, "Integer expected.")},
        MessageCase{"M11PropertyValue", "(script 1)\n(class A (properties x y))", E(2, "Integer expected.")},
        MessageCase{"M12Include", "(include foo)", E(1, "Quote ('\"') expected.")},
        MessageCase{"M12Use", "(script 1)\n(use foo)", E(2, "Quote ('\"') expected.")},
        MessageCase{"M14LocalName", "(script 1)\n(local 5)", E(2, "Variable name expected.")},
        MessageCase{"M15LocalTwice", "(script 1)\n(local a\n a)", E(3, "Variable name \"a\" already defined. You must use another.")},
        MessageCase{"M15StringNamesALocal", "(script 1)\n(local a)\n(string a)", E(3, "Variable name \"a\" already defined. You must use another.")},
        MessageCase{"M15ParamNamesALocal", "(script 1)\n(local a)\n(procedure (p b a))", E(3, "Variable name \"a\" already defined. You must use another.")},
        MessageCase{"M15ReservedName", "(script 1)\n(local paramTotal)", E(2, "Variable name \"paramTotal\" already defined. You must use another.")},
        MessageCase{"M17ClassName", "(script 1)\n(class 5)", E(2, "Class name expected.")},
        MessageCase{"M17InstanceName", "(script 1)\n(instance public 5 of A)", E(2, "Class name expected.")},
        MessageCase{"M18UnknownSuperclass", "(script 1)\n(class A of Nope)", E(2, "Superclass name expected.")},
        MessageCase{"M18InstanceWithoutOf", "(script 1)\n(instance a)", E(2, "Superclass name expected.")},
        MessageCase{"M18InstanceOfInstance", "(script 1)\n(class A)\n(instance a of A)\n(instance b of a)", E(4, "Superclass name expected.")},
        MessageCase{"M18ProcedureOfNothing", "(script 1)\n(procedure (p) of Nope)", E(2, "Superclass name expected.")},
        MessageCase{"M19ClassPart", "(script 1)\n(class A (foo))", E(2, "'properties' or 'method' expected.")},
        MessageCase{"M20PropertyName", "(script 1)\n(class A (properties\n 5 1))", E(3, "Property name expected.")},
        MessageCase{"M23MethodName", "(script 1)\n(class A (method (5)))", E(2, "Method name expected.")},
        MessageCase{"M24OwnSuperclass", "(script 1)\n(class A of A)", E(2, "Cannot have a class of same class.")},
        MessageCase{"M26ProcedureName", "(script 1)\n(procedure public (5))", E(2, "Procedure name expected.")},
        MessageCase{"M28SynonymWithoutEqual", "(script 1)\n(synonyms 'look' 'get')", E(2, "Equal operator ('=') expected.")},
        MessageCase{"M37ParameterName", "(script 1)\n(procedure (p a 5))", E(2, "Invalid argument initalization.")},
        MessageCase{"M39StringName", "(script 1)\n(string 5)", E(2, "String name expected.")},
        MessageCase{"M41LocalArrayEnd", "(script 1)\n(local a[3 x)", E(2, "Array end bracket (']') expected.")},
        MessageCase{"M42AfterLocalValue", "(script 1)\n(local a = 1 5)", E(2, "Variable name or out bracket (')') expected.")},
        MessageCase{"M43StringSize", "(script 1)\n(string s[0])", E(2, "Array size (0) invalid. It must be greater than zero.")},
        MessageCase{"M43LocalSize", "(script 1)\n(local a[-2])", E(2, "Array size (-2) invalid. It must be greater than zero.")},
        MessageCase{"M44StringTooLong", "(script 1)\n(string s[2] = \"abc\")", E(2, "Array size (2) less than string length (3)")},
        MessageCase{"M45StringItem", "(script 1)\n(string s = (\"a\" x))", E(2, "Quote ('\"') or integer expected.")},
        MessageCase{"M46LocalValues", "(script 1)\n(local a[3] = (1 2 3 4))", E(2, "Array size (3) less than total number of entries (4)")},
        MessageCase{"M46ScalarWithAList", "(script 1)\n(local a = (1 2))", E(2, "Array size (1) less than total number of entries (2)")},
        MessageCase{"M47AddressOfNoLocal", std::string(kClassA) + "(instance i of A (properties x @nope))", E(3, "Local variable name expected")},
        MessageCase{"M49EmptySaid", "(script 1)\n(class A (properties x ''))", E(2, "Invalid said string")},
        MessageCase{"M50SaidWord", "(script 1)\n(class A (properties x 'look/kick'))", E(2, "Word (\"kick\") is not in the game's vocabulary.")},
        MessageCase{"M50Synonym", "(script 1)\n(synonyms\n('look' = 'kick'))", E(3, "Word (\"kick\") is not in the game's vocabulary.")},
        MessageCase{"M54NotAClassProperty", "(script 1)\n(class Bar (properties y 1))\n(instance foo of Bar (properties x 5))", E(3, "Property (\"x\") not member of SuperClass (\"Bar\").")},
        MessageCase{"M61ProcedureOfInstance", std::string(kClassA) + "(instance i of A)\n(procedure (p) of i)", E(4, "Expected a class name. Got an instance name.")},
        MessageCase{"M64Preload", "(script 1)\n(preload words)", E(2, "Bad syntax. Format: (preload text).")},
        MessageCase{"M65ScriptNumber", "(script 1000)", E(1, "Bad script number! It must be between 0 and 999")},
        MessageCase{"M65NegativeScriptNumber", "(script -1)", E(1, "Bad script number! It must be between 0 and 999")},
        MessageCase{"M66SynonymQuote", "(script 1)\n(synonyms look = 'get')", E(2, "Single quote ( ' ) expected!")},
        MessageCase{"M66SecondSynonymQuote", "(script 1)\n(synonyms 'look' = get)", E(2, "Single quote ( ' ) expected!")},
        MessageCase{"M67Continuation", "(script 1)\n(string s = \"a\"+\n x)", E(3, "String expected!")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeclarationMessages, SelectorTableFullForAMethodNameIsMessage56) {
  test::CompilerGame game;
  std::string source = "(script 1)\n(class A (properties";
  for (int i = 0; i < 64; ++i) source += " p" + std::to_string(i) + " 0";
  source += ")\n(method (newName)))";
  EXPECT_THAT(game.Messages(source), ElementsAre(E(3, "Unable to add selector (\"newName\").")));
}

TEST(DeclarationMessages, SelectorTableFullForAPropertyNameIsMessage20) {
  test::CompilerGame game;
  std::string source = "(script 1)\n(class A (properties";
  for (int i = 0; i < 65; ++i) source += " p" + std::to_string(i) + " 0";
  source += "))";
  EXPECT_THAT(game.Messages(source), ElementsAre(E(2, "Property name expected.")));
}

TEST(DeclarationMessages, PropertyWhoseSelectorIsNotTheClassesIsMessage59) {
  // vocab.997 names "x" twice; the used class's property is the second one, so the name is
  // the class's but the number found for it is not in the class's list.
  test::GameBuilder b;
  // Vocab 997 lists "x" at both positions 4 and 5, so the name alone does not settle which
  // selector number it stands for.
  b.add(RtVocab, 900, test::Vocab900({{"look", 1}}), 0, 1)
      .add(RtVocab, 997, test::Vocab997({"species", "superClass", "-info-", "name", "x", "x"}), 0, 1)
      .add(RtVocab, 999, test::KernelTable({"Load"}), 0, 1);
  // Builds the game from this builder in place of the default vocab.
  test::CompilerGame game(b);
  // Script 20's class Thing, of species 3, has a single property with selector 5 (the second "x")
  // and value 0.
  game.WriteObject("things.sco", test::OneClassObject(20, "Thing", 3, {5}, {0}));
  EXPECT_THAT(game.Messages("(script 1)\n(use \"things\")\n(instance t of Thing (properties x 1))"),
              ElementsAre(E(3, "Unable to get the property's index in the instance.")));
}

}  // namespace
}  // namespace kestrane
