/*
 * Holds the program's settings in one process-wide table, where a declaration gives each its kind,
 * its limits and its first value. Declarations must come first, because Apply, for a file, and
 * Set, for a single text, refuse unknown keys. Both end in Store, which checks kind, choices and
 * host form before it replaces a value. The typed getters read through Lookup and answer empty,
 * false or zero when the key is unknown or the value is of another kind.
 */
#include "engine/core/settings.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Entry {
  Json value;
  // The declared value. Store never changes it, and it decides which kind of value is taken.
  Json fallback;
  std::vector<std::string> choices;
  bool secret = false;
  /// The value, or each item of a list, names a host: "a host with its port, and its scheme unless https".
  bool host = false;
  std::string about;
};

std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}

Result<Json> ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return Error{"settings '" + file.string() + "': cannot be read"};
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad text gives a discarded value, which the next test turns into an
  // error.
  Json json = Json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    return Error{"settings '" + file.string() + "': not a JSON object"};
  }
  return json;
}

// `a` is the declared value and `b` the new one, and the order matters: a declared 0.5 takes 2,
// but a declared 2 does not take 0.5. Integers get a test of their own because the library keeps
// signed and unsigned as separate types, so -1 and 5 would differ in type(). A list takes texts
// only, and may be empty.
bool SameKind(const Json& a, const Json& b) {
  if (a.is_number_integer() && b.is_number_integer()) return true;
  if (a.is_number_float() && b.is_number()) return true;
  if (a.is_array() && b.is_array()) {
    for (const Json& item : b) {
      if (!item.is_string()) return false;
    }
    return true;
  }
  return a.type() == b.type();
}

const char* KindName(const Json& value) {
  if (value.is_boolean()) return "true or false";
  if (value.is_number_integer()) return "a whole number";
  if (value.is_number()) return "a number";
  if (value.is_array()) return "texts separated by commas";
  return "text";
}

bool IsHostName(std::string_view name) {
  // An IPv6 address in brackets, such as [a::b]; without them its colons are refused below.
  if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
    return name.substr(1, name.size() - 2).find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
  }
  return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") ==
                              std::string_view::npos;
}

bool IsPort(std::string_view port) {
  // Five digits at most keeps stoi within int; 0 and 65536 then fail the range test.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const int number = std::stoi(std::string(port));
  return number > 0 && number <= 65535;
}

/// Whether `text` reads as [http:// or https://]name[:port][/path], the form of every host setting.
bool IsHost(std::string_view text) {
  if (const size_t scheme = text.find("://"); scheme != std::string_view::npos) {
    if (text.substr(0, scheme) != "http" && text.substr(0, scheme) != "https") return false;
    text.remove_prefix(scheme + 3);
  }
  const size_t slash = text.find('/');
  const std::string_view authority = text.substr(0, slash);
  if (slash != std::string_view::npos &&
      text.substr(slash).find_first_of(" \t\"'<>[]{}\\,") != std::string_view::npos) {
    return false;
  }
  // The last colon starts a port unless a bracket closes after it. In [a::b]:80 it is the one
  // before 80; in [a::b] it lies inside the address, so the whole is taken as a name.
  const size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    return IsHostName(authority.substr(0, colon)) && IsPort(authority.substr(colon + 1));
  }
  return IsHostName(authority);
}

Status CheckHosts(std::string_view key, const Json& value, const std::string& what) {
  const auto check = [&](const Json& item) -> Status {
    const std::string text = item.get<std::string>();
    // Empty text passes, so a host may be left unset.
    if (text.empty() || IsHost(text)) return {};
    return Error{what + ": setting '" + std::string(key) + "' takes hosts, as 127.0.0.1:8080 or http://cdn.example; '" +
                 text + "' is none"};
  };
  if (!value.is_array()) return check(value);
  for (const Json& item : value) {
    if (Status checked = check(item); !checked) return checked;
  }
  return {};
}

// The checks come before the write, so a refused value leaves the entry as it was.
Status Store(std::string_view key, Json value, const std::string& what) {
  auto& table = Table();
  auto found = table.find(key);
  if (found == table.end()) return Error{what + ": unknown setting '" + std::string(key) + "'"};
  Entry& entry = found->second;
  if (!SameKind(entry.fallback, value)) {
    return Error{what + ": setting '" + std::string(key) + "' takes " + KindName(entry.fallback)};
  }
  if (!entry.choices.empty()) {
    const std::string text = value.get<std::string>();
    bool allowed = false;
    for (const std::string& choice : entry.choices) allowed = allowed || choice == text;
    if (!allowed) {
      std::string list;
      for (const std::string& choice : entry.choices) list += (list.empty() ? "" : ", ") + choice;
      return Error{what + ": setting '" + std::string(key) + "' is one of " + list + ", not '" + text + "'"};
    }
  }
  if (entry.host) {
    if (Status checked = CheckHosts(key, value, what); !checked) return checked;
  }
  // A whole number given for a fractional setting, such as 2 where 0.5 was declared, is stored as
  // 2.0, so the value keeps the declared kind.
  if (entry.fallback.is_number_float()) value = value.get<double>();
  entry.value = std::move(value);
  return {};
}

const Entry& Lookup(std::string_view key) {
  const auto& table = Table();
  auto found = table.find(key);
  if (found == table.end()) {
    LogError("unknown setting '{}' read", key);
    // Static, so the returned reference stays valid; its null value makes the typed getters answer
    // empty, false or zero.
    static const Entry kNone{Json(), Json()};
    return kNone;
  }
  return found->second;
}

}  // namespace

Status Settings::Declare(const std::filesystem::path& file) {
  Result<Json> json = ReadJson(file);
  if (!json) return json.error();
  return DeclareText(json->dump(), file.string());
}

Status Settings::DeclareText(std::string_view text, const std::string& what) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return Error{what + ": not a JSON object"};
  for (const auto& [key, declaration] : json.items()) {
    if (!declaration.is_object() || !declaration.contains("value")) {
      return Error{what + ": setting '" + key + "' has no \"value\""};
    }
    Entry entry;
    // One value serves as both: the current value until something is stored, and the fallback that
    // fixes the kind.
    entry.fallback = entry.value = declaration["value"];
    entry.secret = declaration.value("secret", false);
    entry.about = declaration.value("about", "");
    entry.host = declaration.value("form", "") == "host";
    if (declaration.contains("choices")) {
      for (const Json& choice : declaration["choices"]) entry.choices.push_back(choice.get<std::string>());
    }
    // Declaring a key again replaces the whole entry, so a value stored earlier is lost.
    Table()[key] = std::move(entry);
  }
  return {};
}

Status Settings::Apply(const std::filesystem::path& file) {
  Result<Json> json = ReadJson(file);
  if (!json) return json.error();
  for (const auto& [key, value] : json->items()) {
    // The first refused key ends the work; those before it in the file stay applied, as
    // ordered_json keeps the file's order.
    if (Status stored = Store(key, value, "settings '" + file.string() + "'"); !stored) return stored;
  }
  return {};
}

Status Settings::Set(std::string_view key, std::string_view text) {
  const auto& table = Table();
  auto found = table.find(key);
  const std::string what = "--set " + std::string(key);
  if (found == table.end()) return Error{what + ": unknown setting '" + std::string(key) + "'"};
  // The declared kind decides how the text is read, so 12 given for a text setting stays the text
  // 12.
  const Json& kind = found->second.fallback;
  Json value;
  const std::string raw(text);
  if (kind.is_boolean()) {
    if (raw != "true" && raw != "false") return Error{what + ": takes true or false, not '" + raw + "'"};
    value = raw == "true";
  } else if (kind.is_number()) {
    value = Json::parse(raw, nullptr, false);
    if (value.is_discarded() || !value.is_number()) return Error{what + ": takes a number, not '" + raw + "'"};
  } else if (kind.is_array()) {
    if (raw.starts_with('[')) return Error{what + ": takes texts separated by commas, as a,b; not a JSON list"};
    value = Json::array();
    std::stringstream items(raw);
    for (std::string item; std::getline(items, item, ',');) {
      // Empty items are dropped: a,,b gives two items, and an empty text gives an empty list.
      if (!item.empty()) value.push_back(item);
    }
  } else {
    value = raw;
  }
  return Store(key, std::move(value), what);
}

bool Settings::Has(std::string_view key) { return Table().contains(key); }

std::string Settings::Text(std::string_view key) {
  const Json& value = Lookup(key).value;
  return value.is_string() ? value.get<std::string>() : std::string();
}

bool Settings::Bool(std::string_view key) {
  const Json& value = Lookup(key).value;
  return value.is_boolean() && value.get<bool>();
}

int64_t Settings::Int(std::string_view key) {
  const Json& value = Lookup(key).value;
  // A fractional value is cut toward zero: 2.9 reads as 2.
  return value.is_number() ? value.get<int64_t>() : 0;
}

double Settings::Number(std::string_view key) {
  const Json& value = Lookup(key).value;
  return value.is_number() ? value.get<double>() : 0.0;
}

std::vector<std::string> Settings::List(std::string_view key) {
  std::vector<std::string> list;
  const Json& value = Lookup(key).value;
  if (value.is_array()) {
    for (const Json& item : value) list.push_back(item.get<std::string>());
  }
  return list;
}

std::vector<std::string> Settings::Keys() {
  // The map keeps its keys sorted, so the answer is in key order, not in order of declaration.
  std::vector<std::string> keys;
  for (const auto& [key, entry] : Table()) keys.push_back(key);
  return keys;
}

std::string Settings::About(std::string_view key) {
  const Entry& entry = Lookup(key);
  std::string line = std::string(key) + " (" + KindName(entry.fallback);
  if (!entry.choices.empty()) {
    line += ": ";
    for (size_t i = 0; i < entry.choices.size(); ++i) line += (i ? "|" : "") + entry.choices[i];
  }
  line += ")";
  // Shows the declared value, not the current one, and leaves it out for a secret. A text setting
  // `mode` with choices a and b, declared as a, reads: mode (text: a|b) = "a".
  if (!entry.secret) line += " = " + entry.fallback.dump();
  if (!entry.about.empty()) line += "  " + entry.about;
  return line;
}

void Settings::Clear() { Table().clear(); }

}  // namespace engine
