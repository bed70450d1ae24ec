/*
 * Turns script text into typed commands for the driver, and carries none of them out. ParseScript
 * reads a stream line by line and hands each line that is neither blank nor a comment to
 * ParseCommand, which splits off the verb and looks up its parser in one shared table. That parser
 * checks the arguments and returns either the command or an error saying what the verb takes. The
 * random play calls ParseCommand directly on the lines it prints, so what it prints and what is
 * accepted here must stay in step.
 */
#include "desktop/drive/script.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace desktop::drive {
namespace {

/// The command whose text is the player's own, spaces included.
constexpr const char* kTypeVerb = "type";

/// Splits off the first word; the rest keeps its inner spaces, for texts.
std::pair<std::string, std::string> FirstWord(const std::string& line) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  const size_t end = line.find_first_of(" \t", start);
  if (end == std::string::npos) return {line.substr(start), ""};
  // Only blanks after the verb leave nothing to find, and the tail is then empty, the same as for
  // a verb standing alone. Parsers can therefore test `rest.empty()` for a missing argument.
  const size_t rest = line.find_first_not_of(" \t", end);
  std::string tail = rest == std::string::npos ? "" : line.substr(rest);
  while (!tail.empty() && (tail.back() == ' ' || tail.back() == '\t' || tail.back() == '\r')) tail.pop_back();
  return {line.substr(start, end - start), tail};
}

/// What follows the first word and the one space or tab after it, as it stands but for the line's end: a text to be
/// typed keeps its leading and trailing spaces.
std::string VerbatimRest(const std::string& line) {
  // With "type  hi " the verb ends at index 4 and the text starts at index 5, giving " hi " with
  // one leading and one trailing space. FirstWord would give "hi".
  const size_t start = line.find_first_not_of(" \t");
  const size_t end = start == std::string::npos ? std::string::npos : line.find_first_of(" \t", start);
  if (end == std::string::npos) return {};
  std::string rest = line.substr(end + 1);
  if (!rest.empty() && rest.back() == '\r') rest.pop_back();
  return rest;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// True only when the whole word is one finite number. `from_chars` stops at the first character it
// cannot use, so "12px" leaves `at` short of `end` and is refused; it does read "inf" and "nan",
// which `isfinite` turns away. It ignores the locale, so the decimal sign is a point everywhere. A
// word that does not parse leaves `value` as it was.
bool Number(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  auto [at, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && at == end && std::isfinite(value);
}

/// Reads exactly `count` numbers.
engine::Result<std::vector<double>> Numbers(const std::string& verb, const std::string& rest, size_t count) {
  const std::vector<std::string> words = Words(rest);
  // A result without an error holds exactly `count` values, so the parsers index into it with no
  // further size check.
  if (words.size() != count) {
    return engine::Error{verb + " takes " + std::to_string(count) + " number" + (count == 1 ? "" : "s")};
  }
  std::vector<double> values(count);
  for (size_t i = 0; i < count; ++i) {
    if (!Number(words[i], values[i])) return engine::Error{verb + ": '" + words[i] + "' is not a number"};
  }
  return values;
}

engine::Result<Command> NoArguments(const std::string& verb, const std::string& rest, Command command) {
  if (!rest.empty()) return engine::Error{verb + " takes nothing"};
  return command;
}

engine::Result<Command> ParseCheckpoint(const std::string& verb, const std::string& rest) {
  const auto words = Words(rest);
  double seconds = kDefaultCheckpointSeconds;
  if (words.empty() || words.size() > 2) return engine::Error{verb + " takes FILE [SECONDS]"};
  // The default stands when no second word is given. Zero is refused here, though `wait-window`
  // accepts it.
  if (words.size() == 2 && (!Number(words[1], seconds) || seconds <= 0)) {
    return engine::Error{verb + ": '" + words[1] + "' is not a number of seconds"};
  }
  return Checkpoint{words[0], seconds};
}

using Parser = std::function<engine::Result<Command>(const std::string& verb, const std::string& rest)>;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays good. A new verb needs an entry here, and its parser may count on `rest` having no blanks
// at either end, `type` excepted.
const std::map<std::string, Parser>& Parsers() {
  static const std::map<std::string, Parser> parsers = {
      {"wait",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         auto n = Numbers(verb, rest, 1);
         if (!n) return n.error();
         if ((*n)[0] < 0) return engine::Error{"wait: seconds must not be negative"};
         return Wait{(*n)[0]};
       }},
      {"wait-window",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         const auto words = Words(rest);
         double seconds = kDefaultWindowWaitSeconds;
         if (words.empty() || words.size() > 2) return engine::Error{verb + " takes CLASS [SECONDS]"};
         if (words.size() == 2 && (!Number(words[1], seconds) || seconds < 0)) {
           return engine::Error{verb + ": '" + words[1] + "' is not a number of seconds"};
         }
         return WaitWindow{words[0], seconds};
       }},
      {"tap",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         // The whole rest is the name, so a node name or path with spaces inside works here.
         // `hold` splits its arguments into words and takes a name without spaces.
         if (rest.empty()) return engine::Error{verb + " takes a node name or path"};
         return Tap{rest};
       }},
      {"tap-text",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         if (rest.empty()) return engine::Error{verb + " takes a text"};
         return TapText{rest};
       }},
      {"tap-at",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         auto n = Numbers(verb, rest, 2);
         if (!n) return n.error();
         return TapAt{{(*n)[0], (*n)[1]}};
       }},
      {"hold",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         const auto words = Words(rest);
         double seconds = 0;
         if (words.size() != 2 || !Number(words[1], seconds) || seconds < 0) {
           return engine::Error{verb + " takes NODE SECONDS"};
         }
         return Hold{words[0], seconds};
       }},
      {"drag",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         auto n = Numbers(verb, rest, 4);
         if (!n) return n.error();
         return Drag{{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}};
       }},
      {"pinch",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         auto n = Numbers(verb, rest, 3);
         if (!n) return n.error();
         if ((*n)[2] <= 0) return engine::Error{"pinch: the factor must be above 0"};
         return Pinch{{(*n)[0], (*n)[1]}, static_cast<float>((*n)[2])};
       }},
      {"paint",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         if (rest == "all") return Paint{Paint::kAll};
         double count = 0;
         // The whole rest must be one number, so "3 4" fails at the space and "3.5" at the
         // comparison with its floor.
         if (!Number(rest, count) || count < 1 || count != std::floor(count)) {
           return engine::Error{verb + " takes a number of rooms or 'all'"};
         }
         return Paint{static_cast<int>(count)};
       }},
      {kTypeVerb,
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         // `rest` is verbatim here, so a text made of spaces alone passes: "type" followed by
         // three spaces types two of them.
         if (rest.empty()) return engine::Error{verb + " takes a text"};
         return Type{rest};
       }},
      {"open",
       [](const std::string&, const std::string& rest) -> engine::Result<Command> {
         // No name is allowed too: the empty string makes the driver pick the first free picture
         // not yet finished.
         if (Words(rest).size() > 1) return engine::Error{"open takes at most one picture name"};
         return Open{rest};
       }},
      {"dismiss", [](const std::string& verb, const std::string& rest) { return NoArguments(verb, rest, Dismiss{}); }},
      {"back", [](const std::string& verb, const std::string& rest) { return NoArguments(verb, rest, Back{}); }},
      {"pause", [](const std::string& verb, const std::string& rest) { return NoArguments(verb, rest, Pause{}); }},
      {"resume", [](const std::string& verb, const std::string& rest) { return NoArguments(verb, rest, Resume{}); }},
      {"windows", [](const std::string& verb, const std::string& rest) { return NoArguments(verb, rest, Windows{}); }},
      {"tree", [](const std::string& verb, const std::string& rest) { return NoArguments(verb, rest, Tree{}); }},
      {"sdk",
       [](const std::string& verb, const std::string& rest) -> engine::Result<Command> {
         // Splits a second time, so "sdk Foo a b" gives the message "Foo" and the text "a b". The
         // text may be empty.
         const auto [message, text] = FirstWord(rest);
         if (message.empty()) return engine::Error{verb + " takes MESSAGE [TEXT]"};
         return Sdk{message, text};
       }},
      {"network",
       [](const std::string& verb, const std::string& rest) -> engine::
                                                                Result<Command> {
                                                                  if (rest != "on" && rest != "off")
                                                                    return engine::Error{verb + " takes on or off"};
                                                                  return Network{rest == "on"};
                                                                }},
      {"checkpoint", ParseCheckpoint},
      {"monkey",
       [](const std::string& verb,
          const std::string& rest) -> engine::
                                       Result<Command> {
                                         auto n = Numbers(verb, rest, 2);
                                         if (!n) return n.error();
                                         const double seconds = (*n)[0], seed = (*n)[1];
                                         if (seconds <= 0) return engine::Error{"monkey: seconds must be above 0"};
                                         // A double holds every whole number of 32 bits exactly,
                                         // so the seed loses nothing on its way through Numbers.
                                         // The range is checked before the cast, which is
                                         // undefined for a value that does not fit.
                                         if (seed < 0 || seed > UINT32_MAX || seed != std::floor(seed)) {
                                           return engine::Error{
                                               "monkey: the seed is a whole number from 0 to 4294967295"};
                                         }
                                         return Monkey{seconds, static_cast<uint32_t>(seed)};
                                       }},
      {"shot",
       [](const std::string& verb, const std::string& rest) -> engine::
                                                                Result<Command> {
                                                                  // The length comes first: with fewer than four
                                                                  // characters the subtraction would wrap round and
                                                                  // `substr` would throw. Five is the least, so ".png"
                                                                  // without a name is refused. The ending is matched
                                                                  // in lower case.
                                                                  if (rest.size() < 5 ||
                                                                      rest.substr(rest.size() - 4) != ".png")
                                                                    return engine::Error{verb + " takes FILE.png"};
                                                                  return Shot{rest};
                                                                }},
  };
  return parsers;
}

}  // namespace

engine::Result<Command> ParseCommand(const std::string& line) {
  const auto [verb, rest] = FirstWord(line);
  const auto& parsers = Parsers();
  auto parser = parsers.find(verb);
  // A blank line ends up here as well, with an empty verb; ParseScript skips such lines
  // beforehand.
  if (parser == parsers.end()) return engine::Error{"unknown command '" + verb + "'"};
  return parser->second(verb, verb == kTypeVerb ? VerbatimRest(line) : rest);
}

// Stops at the first bad line and returns its error alone, without the lines already parsed.
engine::Result<std::vector<Line>> ParseScript(std::istream& in, const std::string& name) {
  std::vector<Line> lines;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Counted before anything is skipped, so the number matches the line in the file, starting
    // from 1.
    ++number;
    const auto [verb, rest] = FirstWord(text);
    // The '#' may follow blanks but must begin the first word; after a command it counts as part
    // of the arguments. The notes that the random play prints, such as "# shown:", are passed over
    // here when its output is replayed.
    if (verb.empty() || verb[0] == '#') continue;
    auto command = ParseCommand(text);
    if (!command) return engine::Error{name + ":" + std::to_string(number) + ": " + command.message()};
    lines.push_back({number, text, std::move(*command)});
  }
  return lines;
}

}  // namespace desktop::drive
