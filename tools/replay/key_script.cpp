// Reading a key script into the frames it holds keys for.
#include "tools/replay/key_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <utility>

#include "tools/replay/printable.h"

namespace brenmoor::replay {

namespace {

// Turns script text into spans of held keys and turns key states back into script lines. Load
// picks the source and Parse cuts it into lines, drops comments and blank lines, and has ParseSpan
// check each count and resolve each name through VirtualKeyFromName. Beside the spans, Parse keeps
// the running total of frames, so KeysAt can find a frame's span by binary search. Errors are
// thrown as ScriptError, and those from a line carry the source name and line number.
constexpr long long MAX_SPAN = 1'000'000'000;

constexpr std::array<std::pair<std::string_view, int>, 15> NAMED_KEYS = {{
    {"BACKSPACE", vk::BACKSPACE},
    {"TAB", vk::TAB},
    {"ENTER", vk::ENTER},
    {"SHIFT", vk::SHIFT},
    {"CONTROL", vk::CONTROL},
    {"ALT", vk::ALT},
    {"ESCAPE", vk::ESCAPE},
    {"SPACE", vk::SPACE},
    {"PAGEUP", vk::PAGE_UP},
    {"PAGEDOWN", vk::PAGE_DOWN},
    {"LEFT", vk::LEFT},
    {"UP", vk::UP},
    {"RIGHT", vk::RIGHT},
    {"DOWN", vk::DOWN},
    {"DELETE", vk::DEL},
}};

bool ParseNumber(std::string_view text, long long& value) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12x" yields 12 but stops at the x and is refused, as is a
  // number too large for long long.
  return error == std::errc() && end == text.data() + text.size();
}

std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return result;
}

int FunctionKey(std::string_view name) {
  long long number = 0;
  // The name must already be upper case, since only a capital F is accepted here.
  if (name.size() < 2 || name[0] != 'F' || !ParseNumber(name.substr(1), number)) return -1;
  // F12 gives number 12 and so F1 + 11, while F0 and F13 fall outside the range and give -1.
  return number >= 1 && number <= 12 ? vk::F1 + int(number) - 1 : -1;
}

// Empty pieces are kept, so "A++B" gives "A", "" and "B", and ParseKeys then refuses the empty
// name. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }

std::vector<int> ParseKeys(std::string_view field, const std::string& where) {
  std::vector<int> keys;
  // Only a lone "-" means no keys; in "A+-" it is looked up as a name and refused.
  if (field == "-") return keys;
  for (std::string_view name : Split(field, '+')) {
    int key = VirtualKeyFromName(name);
    if (key < 0) throw ScriptError(where + ": unknown key " + Quoted(name));
    keys.push_back(key);
  }
  return keys;
}

// `fields` holds at least the frame count.
KeySpan ParseSpan(const std::vector<std::string_view>& fields, const std::string& where) {
  KeySpan span;
  // At least one frame per span keeps the running totals strictly increasing, which the search in
  // KeysAt relies on. With the cap, the total could overflow only after more than nine billion
  // spans.
  if (!ParseNumber(fields[0], span.frames) || span.frames < 1 || span.frames > MAX_SPAN) {
    throw ScriptError(where + ": bad frame count " + Quoted(fields[0]));
  }
  if (fields.size() < 2) throw ScriptError(where + ": missing keys (use - for none)");
  if (fields.size() > 2) throw ScriptError(where + ": unexpected " + Quoted(fields[2]));
  span.keys = ParseKeys(fields[1], where);
  return span;
}

std::string ReadAll(std::istream& in) {
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<std::string_view> Words(std::string_view line) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  std::vector<std::string_view> words;
  for (std::size_t start = line.find_first_not_of(WHITE_SPACE); start != std::string_view::npos;) {
    // The last word has no white space after it, so the search gives npos; clamping to the line's
    // size makes the next search find nothing and end the loop.
    std::size_t end = std::min(line.find_first_of(WHITE_SPACE, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(WHITE_SPACE, end);
  }
  return words;
}

int VirtualKeyFromName(std::string_view name) {
  std::string upper = Upper(name);
  // One character names its own key; digit and letter codes equal their ASCII.
  if (upper.size() == 1 &&
      ((upper[0] >= 'A' && upper[0] <= 'Z') || (upper[0] >= '0' && upper[0] <= '9'))) {
    return upper[0];
  }
  long long code = 0;
  // A lone digit has already returned as a digit key, so "7" means the key 7 and code 7 has to be
  // written "07". Negative codes and those above 255 are refused.
  if (ParseNumber(name, code)) return code >= 0 && code <= 255 ? int(code) : -1;
  for (const auto& [known, key] : NAMED_KEYS) {
    if (known == upper) return key;
  }
  return FunctionKey(upper);
}

std::string KeyName(int virtual_key) {
  if ((virtual_key >= vk::A && virtual_key <= vk::Z) ||
      (virtual_key >= vk::DIGIT_0 && virtual_key <= vk::DIGIT_9)) {
    return std::string(1, char(virtual_key));
  }
  for (const auto& [name, key] : NAMED_KEYS) {
    if (key == virtual_key) return std::string(name);
  }
  if (virtual_key >= vk::F1 && virtual_key <= vk::F12) {
    return "F" + std::to_string(virtual_key - vk::F1 + 1);
  }
  std::string code = std::to_string(virtual_key);
  // Without the leading zero, a one-digit code would read back as a digit key.
  return code.size() < 2 ? "0" + code : code;
}

std::string KeyScriptLine(long long frames, const KeyState& keys) {
  std::string down;
  // Keys are written in ascending code order, so equal states give equal lines.
  for (int key = 0; key < int(keys.size()); ++key) {
    if (IsKeyDown(keys, key)) down += (down.empty() ? "" : "+") + KeyName(key);
  }
  return std::to_string(frames) + ' ' + (down.empty() ? "-" : down) + '\n';
}

KeyScript KeyScript::Parse(std::string_view text, const std::string& source_name) {
  KeyScript script;
  long long last_frame = 0;
  std::vector<std::string_view> lines = Split(text, '\n');
  if (!text.empty() && text.back() == '\n') lines.pop_back();
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    std::string_view line = lines[number - 1];
    // Without a "#" find gives npos and substr keeps the whole line. A carriage return left by a
    // CRLF ending counts as white space in Words.
    std::vector<std::string_view> fields = Words(line.substr(0, line.find('#')));
    if (fields.empty()) continue;
    KeySpan span = ParseSpan(fields, Printable(source_name) + ":" + std::to_string(number));
    // Spans of 3 and 2 frames store the last frames 3 and 5, at the same indexes as their spans.
    last_frame += span.frames;
    script.last_frames_.push_back(last_frame);
    script.spans_.push_back(std::move(span));
  }
  return script;
}

KeyScript KeyScript::Load(const std::string& path) {
  if (path.empty()) return KeyScript{};
  if (path == "-") return Parse(ReadAll(std::cin), "<stdin>");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScriptError(Printable(path) + ": cannot open the key script");
  // Parse keeps key codes and no views into the text, so this temporary string may go once it
  // returns.
  return Parse(ReadAll(file), path);
}

KeyState KeyScript::KeysAt(long long frame) const {
  KeyState state{};
  // Finds the first span that ends on or after `frame`: with last frames 3 and 5, frame 3 is in
  // the first span, frame 4 in the second, and frame 6 is past the end.
  auto span = std::lower_bound(last_frames_.begin(), last_frames_.end(), frame);
  if (span == last_frames_.end()) return state;
  for (int key : spans_[std::size_t(span - last_frames_.begin())].keys) {
    state[std::size_t(key)] = KEY_DOWN_BIT;
  }
  return state;
}

}  // namespace brenmoor::replay
