#include "tools/replay/key_script.h"

#include <array>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace brenmoor::replay {

namespace {

constexpr long long kMaxSpan = 1'000'000'000;

constexpr std::array<std::pair<std::string_view, int>, 15> kNamedKeys = {{
    {"BACKSPACE", 8},
    {"TAB", 9},
    {"ENTER", 13},
    {"SHIFT", 16},
    {"CONTROL", vk::kControl},
    {"ALT", 18},
    {"ESCAPE", vk::kEscape},
    {"SPACE", vk::kSpace},
    {"PAGEUP", 33},
    {"PAGEDOWN", 34},
    {"LEFT", vk::kLeft},
    {"UP", vk::kUp},
    {"RIGHT", vk::kRight},
    {"DOWN", vk::kDown},
    {"DELETE", 46},
}};

bool ParseNumber(std::string_view text, long long& value) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
  if (name.size() < 2 || name[0] != 'F' || !ParseNumber(name.substr(1), number)) return -1;
  return number >= 1 && number <= 12 ? 111 + int(number) : -1;
}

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

std::vector<int> ParseKeys(std::string_view field, const std::string& where) {
  std::vector<int> keys;
  if (field == "-") return keys;
  for (std::string_view name : Split(field, '+')) {
    int key = VirtualKeyFromName(name);
    if (key < 0) throw ScriptError(where + ": unknown key '" + std::string(name) + "'");
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

int VirtualKeyFromName(std::string_view name) {
  std::string upper = Upper(name);
  // One character names its own key; digit and letter codes equal their ASCII.
  if (upper.size() == 1 &&
      ((upper[0] >= 'A' && upper[0] <= 'Z') || (upper[0] >= '0' && upper[0] <= '9'))) {
    return upper[0];
  }
  long long code = 0;
  if (ParseNumber(name, code)) return code >= 0 && code <= 255 ? int(code) : -1;
  for (const auto& [known, key] : kNamedKeys) {
    if (known == upper) return key;
  }
  return FunctionKey(upper);
}

KeyScript KeyScript::Parse(std::istream& in, const std::string& source_name) {
  KeyScript script;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string where = source_name + ":" + std::to_string(number);
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string count_text;
    std::string keys_text;
    std::string extra;
    if (!(fields >> count_text)) continue;
    KeySpan span;
    if (!ParseNumber(count_text, span.frames) || span.frames < 1 || span.frames > kMaxSpan) {
      throw ScriptError(where + ": bad frame count '" + count_text + "'");
    }
    if (!(fields >> keys_text)) throw ScriptError(where + ": missing keys (use - for none)");
    if (fields >> extra) throw ScriptError(where + ": unexpected '" + extra + "'");
    span.keys = ParseKeys(keys_text, where);
    script.spans_.push_back(std::move(span));
  }
  return script;
}

KeyScript KeyScript::Load(const std::string& path) {
  if (path.empty()) return KeyScript{};
  if (path == "-") return Parse(std::cin, "<stdin>");
  std::ifstream file(path);
  if (!file) throw ScriptError(path + ": cannot open the key script");
  return Parse(file, path);
}

KeyState KeyScript::KeysAt(long long frame) const {
  KeyState state{};
  long long first = 1;
  for (const KeySpan& span : spans_) {
    if (frame < first + span.frames) {
      for (int key : span.keys) state[std::size_t(key)] = kKeyDownBit;
      break;
    }
    first += span.frames;
  }
  return state;
}

}  // namespace brenmoor::replay
